/*
 * Closes the rest, then settles first whether she lives through the night. Only a survivor has the
 * night's changes applied, and these come before the choice of ending, so an ambush or a morning
 * starts from the state they leave. Whichever way it goes, the night's script is played once, as
 * the last step.
 */
#include "game/body/waking.h"

#include <cmath>
#include <utility>

#include "game/body/ambush.h"
#include "game/body/rest_window.h"
#include "game/body/risk.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/craft/special_recipes.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/mind/intensity.h"
#include "game/turn/aftermath.h"
#include "game/turn/disaster.h"
#include "game/ui/message.h"
#include "game/world/exploration.h"
#include "game/world/larder.h"
#include "game/world/revival.h"

namespace body {
namespace {

constexpr int died_in_her_sleep = 26;

// Poison or thirst can take the last of her stamina. A revival only gives it back when its page is
// read, so an attack in the same night still finds her with none.
bool lives_through_the_night(GameRoot& g, Script& script) {
    if (g.体力 > 0) return true;
    const Script collapse = Script{}.page_break().say("体力がなくなった。");
    // Starts as a copy of the collapse pages, so both texts open with the same page break and
    // line.
    const Script last_words = Script{collapse}.say(g.名前 + "は3000年の眠りについた。");
    return world::die_or_revive(g, script, died_in_her_sleep, last_words, collapse) == world::Fate::revived;
}

void let_the_night_pass(GameRoot& g) {
    // Rounded up: a draw of 10 counts as 1, a draw of 11 as 2.
    world::探索度減算(g, std::ceil(core::rnd(g, g.g_object.睡眠の質) / 10.0));
    mind::休憩時の野生化低下(g);
    mind::連続行動判定値リセット(g);
    world::calc_rat_dmg(g);
    turn::adjust_disaster_end(g, g.g_object.睡眠時間.value_or(0));
    craft::開示チェック_取得_睡眠時(g);
    const FacilitiesInUse& used = g.g_使用設備obj;
    mind::rec(g, "do_sl", {.bed_id = used.ベッド.id, .she_id = used.シェルター.id}, core::日時分算出(g, 1));
}

Script ordinary_morning(GameRoot& g, const Script& verdict) {
    リスク経験追加(g, RestKind::sleep, false);
    Script pages;
    pages.command("ef", "睡眠通常終了").append(verdict).append(g.g_object.壊れたmes);
    pages.command("fe", "_睡眠").command("回収").command("設消").append(turn::illness_pages());
    pages.append(events::ev判定_起床時(g)).page_break();
    // The rat text is fetched here, after let_the_night_pass has worked out the damage.
    return pages.append(world::return_rat_dmg_mes(g)).append(turn::disaster_pages());
}

Script ending(GameRoot& g, const Script& verdict) {
    // The order ranks the endings: a special disaster leaves no room for an ambush, and an ambush
    // replaces the whole morning, her verdict included.
    if (g.g_object.睡眠中特殊災害flag)
        return Script{}.command("ef", "睡眠異常終了").command("&d", "発生災害");
    if (const std::optional<Script> ambush = 休憩時襲撃処理(g, Ambushed::asleep)) return *ambush;
    return ordinary_morning(g, verdict);
}

}  // namespace

void h_起床(GameRoot& g, Script script, const Script& verdict) {
    休憩終了処理(g);
    if (lives_through_the_night(g, script)) {
        let_the_night_pass(g);
        script.append(ending(g, verdict));
    }
    ui::play_script(g, std::move(script));
}

}  // namespace body
