/*
 * Decides how a fight goes on after each blow and at the end of each turn. Nothing here waits or
 * loops: the result is a script whose closing command or prompt leads to the next step. The state
 * between steps lies in g, above all the side, the turn number and the fight's scratch data, so
 * each function must run once for each step.
 */
#include "game/battle/turns.h"

#include <utility>

#include "base/text.h"
#include "game/battle/defeat.h"
#include "game/battle/setup.h"
#include "game/core/game_root.h"
#include "game/turn/aftermath.h"
#include "game/turn/illness.h"
#include "game/world/revival.h"

namespace battle {
namespace {

constexpr int caught_by_shark = 44;
constexpr double slowed_by_throw = 0.8;

bool shark_catches_up(GameRoot& g) {
    std::optional<int>& turns_left = g.g_object.サメ制限ターン数;
    // Without a counter there is no shark. Otherwise every call uses up a turn: a counter of 3
    // gives false, false and then true.
    return turns_left && --*turns_left <= 0;
}

Script shark_ending(GameRoot& g) {
    Script words;
    words.page("サメに追いつかれイルカが食べられてしまった！");
    words.page({"「きゃぁ！」", g.名前 + "は海に投げ出された！！"});
    return world::death_pages(g, caught_by_shark, words);
}

}  // namespace

Script 継続判定(GameRoot& g) {
    Script script;
    script.wait(800);
    const bool turn_is_over = g.turn_num >= 2;
    // Defeat is checked before the end of the turn, so a deadly second blow ends the fight instead
    // of opening another turn.
    if (g.turn == Side::heroine && g.g_object.e_hp <= 0) return script.command("&g", "戦闘終了");
    if (g.turn == Side::enemy && g.g_object.p_hp <= 0) {
        if (!survive_blow(g, script)) return script.command("&g", "戦闘終了");
        if (!turn_is_over) script.command("11");
    }
    if (turn_is_over) return script.command("&g", "戦闘継続");
    // Reached only after a first blow that both survive; the other side then strikes.
    g.turn = g.turn == Side::heroine ? Side::enemy : Side::heroine;
    return script.command("&g", "戦闘次ターン");
}

Script h_間(GameRoot& g) {
    ActionScratch& fight = g.g_object;
    Script script;
    script.command("00").command("%p", "4").command("時間", minutes_per_turn);
    // If she does not survive, the script ends here and nothing is prepared for another turn.
    if (!survive_turn(g, script)) return script;

    // Reads the flag and clears it in one step, so a throw gives 0.8 for the coming turn and the
    // next call sets 1 again.
    fight.投擲調整敏捷性 = std::exchange(fight.投げturn, false) ? slowed_by_throw : 1;
    fight.装備変更調整敏捷性 = 1;
    throw_button(g).hide();
    if (shark_catches_up(g)) return script.append(shark_ending(g));

    turn::毒回復判定(g);
    // The waiting pages are moved out and the store left empty, so they play only once.
    script.append(std::exchange(fight.cmdopen_mes_arr2, {})).append(turn::illness_pages());
    // A disaster can break a fight off, which would leave the story's fight unsettled for good.
    if (!fight.story_fight) script.append(turn::disaster_pages());
    return script.append(prompt_page(g));
}

Script prompt_page(const GameRoot& g) {
    return Script{}.page({base::cat("目の前に", g.g_object.e_name0, "がいる。"), "どうしよう。"});
}

}  // namespace battle
