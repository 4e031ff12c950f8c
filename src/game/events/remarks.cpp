/*
 * Picks the moments at which the heroine comments on her body and habits. Each check reads what
 * the last action left in the game state, works out whether its remark is due and passes that to
 * once, which marks the remark in e10 as spoken. Some checks first count an occasion through
 * tally, so they have to run once per action. The flag e10.f silences them all and stops the
 * counting.
 */
#include "game/events/remarks.h"

#include <utility>

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/events/judgements.h"
#include "game/events/prose/remarks.h"
#include "game/events/steps.h"
#include "game/ui/trace.h"

namespace events {
namespace {

// The flag is exchanged last, so it is set only for a remark that is due. Exchanged earlier, it
// would lose the remark for good.
Script once(GameRoot& g, bool& spoken, bool due, Passage words) {
    if (g.g_ev.e10.f || !due || std::exchange(spoken, true)) return {};
    return remark(g, words);
}

// Counts one more occasion for a remark that is still to come, and gives the count.
int tally(const GameRoot& g, bool spoken, int& count, bool occasion) {
    // Giving 0 instead of the old count means a threshold passed earlier cannot fire without a new
    // occasion.
    if (g.g_ev.e10.f || spoken || !occasion) return 0;
    return ++count;
}

Script strength_remark(GameRoot& g) {
    // The gain has to exceed 20: from a start of 30, a maximum of 51 is enough and 50 is not.
    return once(g, g.g_ev.e10.id2_f, g.最大腕力 - g.g_成長.初期st > 20, prose::stronger);
}

Script stamina_remark(GameRoot& g) {
    return once(g, g.g_ev.e10.id4_f, g.最大体力 - g.g_成長.初期hp > 40, prose::hardier);
}

// One flag serves both wordings, so speed is remarked on either in battle or in flight.
Script agility_remark(GameRoot& g, Passage words) {
    return once(g, g.g_ev.e10.id5_f, g.最大敏捷性 - g.g_成長.初期ag > 30, words);
}

// Fixes the wording, so that the function takes only the game state as the list in
// remark_on_victory requires.
Script quick_in_battle_remark(GameRoot& g) {
    return agility_remark(g, prose::quicker);
}

Script bare_hands_remark(GameRoot& g) {
    RemarkChain& e10 = g.g_ev.e10;
    return once(g, e10.id7_f, tally(g, e10.id7_f, e10.id7_num, g.g_object.素手攻撃) >= 20, prose::bare_hands);
}

Script good_sleep_remark(GameRoot& g) {
    RemarkChain& e10 = g.g_ev.e10;
    const int good_sleeps = tally(g, e10.id6_f, e10.id6_num, g.g_object.睡眠の質 >= 80);
    // Three good nights by day 4 are not enough: the count stands at 3, and the remark waits for
    // another good night from day 5 on.
    return once(g, e10.id6_f, good_sleeps >= 3 && g.日数 >= 5, prose::slept_well);
}

}  // namespace

Script hygiene_remark(GameRoot& g) {
    return once(g, g.g_ev.e10.id3_f, g.g_object.マイナス値 < 0, prose::unwashed);
}

Script remark_on_victory(GameRoot& g) {
    return first_to_speak(g, {strength_remark, stamina_remark, quick_in_battle_remark, bare_hands_remark});
}

Script remark_on_flight(GameRoot& g) {
    return agility_remark(g, prose::quicker_to_flee);
}

Script remark_on_shout(GameRoot& g) {
    RemarkChain& e10 = g.g_ev.e10;
    const bool wild = g.g_感情強度obj.野性 >= 15;
    // When `wild` holds, tally is skipped, which does no harm because the remark is due anyway.
    return once(g, e10.id11_f, wild || tally(g, e10.id11_f, e10.id11_num, true) >= 3, prose::like_a_beast);
}

Script ev判定_飲食時(GameRoot& g) {
    RemarkChain& e10 = g.g_ev.e10;
    ui::temp_tracehis(g, base::cat("func_ev_eat hukutu=", g.g_object.腹痛上昇値));
    const int bad_meals = tally(g, e10.id8_f, e10.id8_num, g.g_object.腹痛上昇値 > 0);
    return once(g, e10.id8_f, bad_meals >= 20, prose::bad_food);
}

Script ev判定_飲水時(GameRoot& g) {
    RemarkChain& e10 = g.g_ev.e10;
    ui::temp_tracehis(g, base::cat("func_ev_drink hukutu=", g.g_object.腹痛上昇値));
    const int bad_drinks = tally(g, e10.id9_f, e10.id9_num, g.g_object.腹痛上昇値 > 0);
    return once(g, e10.id9_f, bad_drinks >= 3, prose::bad_water);
}

Script ev判定_起床時(GameRoot& g) {
    ui::temp_tracehis(g, base::cat("func_ev_wakeup qu=", g.g_object.睡眠の質));
    // Leaves before good_sleep_remark runs, so a night that ends in illness is not counted however
    // well she slept.
    if (g.g_object.病気発生フラグarr) return {};
    return first_to_speak(g, {good_sleep_remark, stamina_remark, hygiene_remark});
}

Script ev判定_自動排泄時(GameRoot& g) {
    ui::temp_tracehis(g, "func_ev_auto_toilet");
    // Has no condition of its own, so the first such accident brings the remark.
    return once(g, g.g_ev.e10.id10_f, true, prose::go_early);
}

Script ev判定_排泄時(GameRoot& g) {
    ui::temp_tracehis(g, "func_ev_toilet");
    return hygiene_remark(g);
}

}  // namespace events
