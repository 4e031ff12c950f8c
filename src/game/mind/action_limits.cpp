// What the wild, the apathetic and the confused heroine cannot do.
#include <algorithm>

#include "base/text.h"
#include "game/battle/fishing.h"
#include "game/body/slots.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/mind/emotion.h"
#include "game/turn/aftermath.h"
#include "game/turn/clock.h"
#include "game/turn/command_bar.h"
#include "game/turn/scene.h"
#include "game/turn/status.h"
#include "game/ui/message.h"
#include "game/world/exploration.h"

namespace mind {
namespace {

// The buttons of the bar's second page that an emotion may refuse.
enum Command { draw_water = 1, shout = 2, travel = 3, fish = 4, traps = 6 };

constexpr int normal_frame = 1;
constexpr int greyed_frame = 2;
constexpr double most_ache_when_wild = 20;
// Passed to core::chance each time a confused command is tried.
constexpr int fumble_chance = 40;

// The fifth button of the first page crafts, but on a journey it draws water.
void dress_fifth_button(GameRoot& g, bool greyed) {
    // The sparkle is hidden in both states, so greying and restoring go through the same call.
    stage::Element& button = g.win_main["mc_cmdbtn1.btn_5"];
    button["mc_btn"].go_to(greyed ? "downright_glay" : "downright");
    button["mc_btn.mc_kirakira"].hide();
}

// Sets all five listed buttons, not just the refused ones, so a command refused by an earlier
// emotion comes back. The fifth button of the first page is restored as well.
void grey_out(GameRoot& g, std::initializer_list<Command> refused) {
    dress_fifth_button(g, false);
    for (const Command command : {draw_water, shout, travel, fish, traps}) {
        stage::Element& face = g.win_main["mc_cmdbtn2"].numbered("btn_", command)["mc_btn"];
        face.go_to(base::contains(refused, command) ? greyed_frame : normal_frame);
    }
}

void limit_the_wild(GameRoot& g) {
    if (turn::is_travelling(g))
        dress_fifth_button(g, true);
    else
        grey_out(g, {draw_water, fish, traps});

    // Weapon and armour slots are emptied and the ache values capped, so 50 drops to 20 while 12
    // stays. The status effects are worked out last, from the changed values.
    body::empty_slot(g, Slot::weapon);
    body::empty_slot(g, Slot::armour);
    g.腹痛値 = std::min(g.腹痛値, most_ache_when_wild);
    g.腹痛確率 = std::min(g.腹痛確率, most_ache_when_wild);
    turn::ステータス影響算出(g);
}

// Unlike the wild, she may still fish, but can neither shout nor travel. Outside the main and
// travel scenes no button is touched.
void limit_the_apathetic(GameRoot& g) {
    if (g.scene == Scene::main) grey_out(g, {draw_water, shout, travel, traps});
    if (g.scene == Scene::travel) dress_fifth_button(g, true);
}

std::string_view failure_text(ConfusedCommand command) {
    switch (command) {
        case ConfusedCommand::製作:
        case ConfusedCommand::料理:
            return "うまく作れなかった。";
        case ConfusedCommand::水汲み:
            return "うまく水が汲めなかった。";
        case ConfusedCommand::叫ぶ:
            return "声が出なかった。";
        case ConfusedCommand::釣り:
            return "釣りがうまくできなかった。";
    }
    // Reached for a command without a text of its own; the message is then just its opening words.
    return {};
}

}  // namespace

void 感情効果行動制限表示(GameRoot& g) {
    // Runs before the early returns, so the icon covers are updated whatever the emotion.
    turn::アイコンカバーチェック更新(g, turn::CoverMode::感情更新);
    if (g.感情 == Emotion::野生化) return limit_the_wild(g);
    if (g.感情 == Emotion::無気力) return limit_the_apathetic(g);
    // An empty list refuses nothing and so lifts earlier limits.
    grey_out(g, {});
}

// True means the attempt was fumbled and has already cost time, exploration and stats. When she is
// not confused the dice are not rolled.
bool 錯乱チェック(GameRoot& g, ConfusedCommand command) {
    if (g.感情 != Emotion::錯乱 || !core::chance(g, fumble_chance)) return false;
    turn::時間加算(g, core::rnd(g, 30));
    world::探索度減算(g, 2);
    turn::ステ減少(g, turn::Exertion::錯乱);
    // A fumbled fishing attempt has to be closed as well, before the message is shown.
    if (command == ConfusedCommand::釣り) battle::釣り終了処理(g);

    g.g_表示mes.command("%p", "錯乱")
        .say(base::cat("混乱して", failure_text(command)))
        .command("fe", "_錯乱経過")
        .append(turn::aftermath_pages());
    // Called once all pages, the aftermath included, are queued.
    ui::mes表示準備(g);
    return true;
}

}  // namespace mind
