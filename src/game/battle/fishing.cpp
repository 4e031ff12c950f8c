/*
 * Plays one outing with the rod already chosen. 釣具決定 pays the cost, wears the rod and settles
 * catches, items and ailments in `g` first, while the pages that tell of it are gathered in one
 * Script and played at the end. The rod's level picks the Outing that sets the odds, the number of
 * tries and the time. The results travel as a list of item ids, one a try, from cast to bring_home
 * and result_pages.
 */
#include "game/battle/fishing.h"

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/craft/tools.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/mind/emotion.h"
#include "game/mind/fired_up.h"
#include "game/turn/aftermath.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/ui/message.h"
#include "game/world/encounters.h"
#include "game/world/exploration.h"
#include "game/world/inventory.h"
#include "game/world/stamina.h"

namespace battle {
namespace {

// `chance` holds for each try, before the bonuses of catch_chance. `minutes` is both the time that
// passes and the measure of how far hallucinations ease.
struct Outing {
    int chance = 0;
    int tries = 0;
    int minutes = 0;
};

constexpr Numbered<Outing, 1, 3> outings{{{{60, 6, 60}, {75, 9, 80}, {90, 12, 100}}}};  // by the rod's level
// By the level of hallucination. A level outside 1 to 3 leaves the chance as it is.
constexpr Numbered<double, 1, 3> hallucination_factors{{0.9, 0.8, 0.5}};

// By a roll of 30; any other is only dots.
constexpr Numbered<const char*, 6, 9> musings{
    {"・・・ふぃっしん！", "・・・釣れるかな？", "・・・ふわぁぁ。。。", "・・・大物を狙うぞっ！"}};

// Id 0 marks a try that caught nothing, so the list of results needs no second field for it.
constexpr ItemId got_away = 0;
constexpr int results_per_page = 3;

// Returns whether that broke it. A rod that breaks still lasts this outing.
bool wear_rod(GameRoot& g, int pointer) {
    // The wear comes off before the test, so a rod with 耐久 1 breaks on this outing. After the
    // removal `pointer` no longer stands for this rod, and later steps use the id in the copied
    // row.
    if (--g.道具詳細.at(pointer).耐久 > 0) return false;
    craft::remove_tool(g, pointer);
    turn::ステータス表示更新(g, turn::Gauge::装備);
    return true;
}

Script waiting_pages(GameRoot& g) {
    Script script;
    script.page(base::cat(mind::is_fired_up(g) ? "気合を入れて" : "", "釣りを始めました。")).wait(1000);
    std::string line;
    for (const int wait_ms : {500, 500, 1000}) {
        const int roll = core::rnd(g, 30);
        line += musings.has(roll) ? musings[roll] : "・・・";
        script.page(line).wait(wait_ms);
    }
    return script;
}

// The bonuses are added before the hallucination factor. A level 2 rod at dawn while she is fired
// up has 75 + 10 + 20 = 105, and hallucination level 3 halves that to 52.5, floored to 52.
int catch_chance(const GameRoot& g, const Outing& outing) {
    int chance = outing.chance;
    if (mind::is_fired_up(g)) chance += 10;
    const bool dawn_or_dusk = base::is_one_of(g.時間, 5, 6, 7, 16, 17, 18);
    if (dawn_or_dusk) chance += 20;
    if (!g.幻覚フラグ || !hallucination_factors.has(g.g_幻覚lv)) return chance;
    return base::floor_int(chance * hallucination_factors[g.g_幻覚lv]);
}

// Resuming an old save over and over must not win the mermaid's scale.
bool lands(GameRoot& g, ItemId bite, int chance) {
    // While the counter is above 0, each bite of the scale uses up one and escapes without a roll.
    // The history line holds the count from before the decrement.
    if (bite == core::m_人魚の鱗id && g.g_中断調整 > 0) {
        g.g_his_dat_arr.push_back(base::cat("#rskip_turi=", g.g_中断調整));
        --g.g_中断調整;
        return false;
    }
    // The check on limited items is asked only about a bite that the roll has landed.
    return core::chance(g, chance) && world::有限アイテムチェック(g, bite);
}

// One result a try. The item pool holds fish until the pools are rolled again.
std::vector<ItemId> cast(GameRoot& g, ItemId rod, const Outing& outing) {
    const int chance = catch_chance(g, outing);
    g.g_object.id = rod;
    world::エンカウント更新(g, world::PoolTrigger::釣り);
    std::vector<ItemId> results;
    for (int attempt = 0; attempt < outing.tries; ++attempt) {
        // A pool shorter than the number of tries gives got_away for the rest, so there is still
        // one result for each try.
        const ItemId bite = base::has_index(g.g_get_encount, attempt) ? g.g_get_encount[attempt] : got_away;
        results.push_back(lands(g, bite, chance) ? bite : got_away);
    }
    return results;
}

// Each page adds one result to those on screen.
Script result_pages(const GameRoot& g, const std::vector<ItemId>& results) {
    Script script;
    std::vector<std::string> lines;
    for (const ItemId id : results) {
        // A fourth result starts again on an empty page: six tries show 1, 2, 3, 1, 2 and 3 lines.
        if (base::count(lines) == results_per_page) lines.clear();
        lines.push_back(id == got_away ? "・・・逃げられた。" : g.アイテムマスタ[id].name + "を釣った！");
        script.page(base::join(lines, "\n")).wait(700);
    }
    return script;
}

// Returns the story's pages for the last of its items among the catches.
Script bring_home(GameRoot& g, const std::vector<ItemId>& results) {
    Script story;
    for (const ItemId id : results) {
        if (id == got_away) continue;
        ++g.g_object.日記用加算時間;
        world::obtain_item(g, id);
        if (g.アイテムマスタ[id].evアイテム) story = events::ev判定_取得時(g, id);
    }
    return story;
}

// An outing of 80 minutes takes 8 off the hallucination values. Recovery is judged after that, so
// this outing's rest already counts.
void sit_by_the_sea(GameRoot& g, int minutes) {
    if (turn::風邪値増減(g, turn::Exposure::釣り)) turn::病気発生判定(g, Illness::cold);
    turn::毒回復判定(g);
    turn::幻覚増減(g, -(minutes / 10), -(minutes / 10));
    turn::幻覚回復判定(g);
}

}  // namespace

void 釣具決定(GameRoot& g, ListRow rod) {
    釣り終了処理(g);
    if (mind::錯乱チェック(g, mind::ConfusedCommand::釣り)) return;
    world::keep_vitals(g);
    turn::ステ減少(g, turn::Exertion::釣り);
    if (!world::残存体力チェック(g, world::Effort::fish)) return;

    mind::rec(g, "do_fish");
    const bool broke = wear_rod(g, rod.pointer);
    Script script = waiting_pages(g);
    // The level indexes a table from 1 to 3, so the row must come from a real rod.
    const Outing& outing = outings[rod.釣具lv];
    const std::vector<ItemId> results = cast(g, rod.id, outing);
    const Script story = bring_home(g, results);
    world::探索度減算(g, 5);
    sit_by_the_sea(g, outing.minutes);

    script.append(result_pages(g, results)).command("%p", "釣り").command("時間", outing.minutes);
    script.say("釣り終わりっ！");
    if (broke) script.say(g.アイテムマスタ[rod.id].name + "が折れました。");
    script.command("fe", "_釣り").append(turn::aftermath_pages()).append(story);
    ui::play_script(g, script);
    // Fishing filled the pool with its own bites. Without this roll the next encounter would draw
    // from them.
    world::エンカウント更新(g, world::PoolTrigger::時間帯);
}

}  // namespace battle
