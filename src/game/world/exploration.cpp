/*
 * Adds to the degree of exploration of the current cell and acts on the thresholds it crosses.
 * `探索度加算` computes the gain and calls `raise_level`, which collects the pages to show, stores the
 * level in `g_探索lv`, rolls the encounter pools again and counts the rise towards the terrain's
 * proficiency. That proficiency sets `g_探索能力arr`, a factor of the next gain. The degree per cell
 * is the basis: `level_of` can derive a level from it at any time.
 */
#include "game/world/exploration.h"

#include <algorithm>

#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/craft/special_recipes.h"
#include "game/events/backlog.h"
#include "game/mind/diary_log.h"
#include "game/turn/disaster.h"
#include "game/world/encounters.h"
#include "game/world/facilities.h"
#include "game/world/island.h"

namespace world {
namespace {

constexpr int highest_level = 6;
constexpr int cells_for_next_stage = 2;

int lookout_bonus(const GameRoot& g) {
    return core::m_見晴obj.探索効率up量[level_in_use(g, FacilityKind::見晴台)];
}

double gain_before_weather(const GameRoot& g, int effort) {
    return g.g_感情効果obj.探索度 * effort * core::m_探索度補正_昼夜obj[g.g_時間帯] *
           g.g_探索能力arr[base::code(g.今の地形)] * core::g_strat_ef_arr[base::code(g.g_strat)].p_exp;
}

double weather_factor(const GameRoot& g) {
    // In rain only the storm matters, and in other weather only the swarm.
    if (g.天候 == Weather::rain) return turn::disaster_in_progress(g, Disaster::storm) ? 0.2 : 0.6;
    return turn::disaster_in_progress(g, Disaster::swarm) ? 0.2 : 1;
}

// At stage n a terrain counts the cells that first reach level n; the second opens the next stage.
void count_towards_proficiency(GameRoot& g, int level) {
    // Covers levels 1 to 3 only, so a caller must not pass a higher one.
    constexpr Numbered<int ProficiencyCounts::*, 1, 3> counters{
        {&ProficiencyCounts::lv1, &ProficiencyCounts::lv2, &ProficiencyCounts::lv3}};
    const int terrain = base::code(g.今の地形);
    if (g.g_探索lv解禁arr[terrain] != level) return;
    // Compared for equality, so the stage opens on the second cell exactly.
    if (++(g.g_探索lv実績arr[terrain].*counters[level]) != cells_for_next_stage) return;
    g.g_探索lv解禁arr[terrain] = level + 1;
    // Opening stage 2 and opening stage 3 both take entry 2; opening stage 4 takes entry 3.
    g.g_探索能力arr[terrain] = core::m_探索能力obj[std::max(level, 2)];
}

// A cell's first rise to a level is used up even when its terrain is at another stage.
void count_first_rise(GameRoot& g, int level) {
    int& counted = g.g_地点別探索実績[g.現在地x][g.現在地y];
    // Rises count in order and once: a cell that falls back to level 1 and climbs again has 2
    // recorded already and is not counted anew.
    if (counted != level - 1) return;
    counted = level;
    count_towards_proficiency(g, level);
}

Script announce_level(GameRoot& g, int level, bool first_time) {
    Script pages;
    if (level == 4) {
        const std::string remark = "「ふぅ。もうこの辺は探索し尽くしたかな。」";
        events::add_backlog(g, remark);
        pages.say({remark, "現在地の踏破率が【完】になりました。"});
    }
    // Levels 5 and 6 come out without any page.
    if (level >= 4) return pages;

    pages.command("探索", "lvup");
    // A repeated rise gets the short text and leaves the backlog and `現在地初` alone.
    if (!first_time) return pages.say("現在地の踏破率が上昇しました。");
    g.g_object.現在地初 = true;
    if (level == 3)
        return pages.say({"「まだ行ってないところ無いかしら。」", "現在地の踏破率が【高】になりました。"});

    const std::string hint = "踏破率が高くなると、取れるアイテムが変化したり、取得量が上がります。";
    events::add_backlog(g, hint);
    return pages.say({"「もう少し遠くに行ってみようかな。」", "現在地の踏破率が【中】になりました。", hint});
}

Script raise_level(GameRoot& g, int level) {
    int& announced = g.g_探索lvmes表示済obj[here_id(g)];
    // Must come before the update of `announced`, or no rise would ever look like the first.
    Script pages = announce_level(g, level, announced < level);
    announced = std::max(announced, level);
    // Has to be set before the pools are rolled, because the encounter tables choose their band by
    // it.
    g.g_探索lv = level;
    if (level > 3) {
        エンカウント更新(g, PoolTrigger::時間帯);
        return pages;
    }
    // Level 2 takes its new pools before the proficiency and the diary count the rise, level 3 after.
    if (level == 2) エンカウント更新(g, PoolTrigger::時間帯);
    count_first_rise(g, level);
    mind::rec(g, level == 2 ? "ex_lv2" : "ex_lv3");
    if (level == 3) エンカウント更新(g, PoolTrigger::時間帯);
    craft::特殊開示チェック_探索lv実績(g, level, g.今の地形);
    return pages;
}

}  // namespace

double degree_here(const GameRoot& g) {
    return g.g_地点別探索度[here_id(g)];
}

int level_threshold(Terrain terrain, int level) {
    return core::m_探索lv閾値[terrain][level];
}

int level_of(const GameRoot& g, Cell cell) {
    // Tries the highest level first and stops at the first threshold reached; level 1 needs none.
    int level = highest_level;
    while (level > 1 && g.g_地点別探索度[cell.id()] < level_threshold(terrain_at(g, cell), level)) --level;
    return level;
}

Script 探索度加算(GameRoot& g, int base) {
    int effort = base + lookout_bonus(g);
    if (g.g_strat == Strategy::surveying) effort += core::rnd(g, core::m_探索度関連単位.増加rnd幅);
    // The gain is rounded up before the weather is applied: 7.2 becomes 8, and in ordinary rain 8
    // * 0.6 = 4.8 becomes 5. In a storm a small gain can round to 0.
    const int gain = base::round_int(base::ceil_int(gain_before_weather(g, effort)) * weather_factor(g));
    // Kept from before the addition; the loop below needs both values to see which threshold was
    // crossed.
    g.g_前回探索度 = degree_here(g);
    g.g_地点別探索度[here_id(g)] += gain;

    Script pages;
    pages.page_break();
    // A gain that crosses two thresholds raises the level only to the lower.
    for (int level = 2; level <= highest_level; ++level) {
        const int threshold = level_threshold(g.今の地形, level);
        if (g.g_前回探索度 < threshold && degree_here(g) >= threshold)
            return pages.append(raise_level(g, level));
    }
    return pages;
}

void 探索度減算(GameRoot& g, double amount) {
    // The current cell pays too and gets the amount back on the next line. With an amount of 5, it
    // goes from 20 to 15 and back to 20, while another cell at 3 stops at 0.
    for (double& degree : g.g_地点別探索度) degree = std::max(degree - amount, 0.0);
    g.g_地点別探索度[here_id(g)] += amount;
}

int 探索lvチェック(const GameRoot& g) {
    return level_of(g, here(g));
}

void lv1探索能力更新チェック(GameRoot& g) {
    // Skips the record per cell that `count_first_rise` keeps, so each call counts one more cell
    // while the terrain is at stage 1.
    count_towards_proficiency(g, 1);
}

double 開拓効率算出(const GameRoot& g) {
    // Uses the factors of `探索度加算` with a fixed effort of 2 and the lookout bonus, without the
    // random extra for surveying, and changes no state.
    return core::sg2(core::sg2(gain_before_weather(g, 2 + lookout_bonus(g))) * weather_factor(g));
}

}  // namespace world
