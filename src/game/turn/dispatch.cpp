// Which command each button of the three bars gives.
#include <array>
#include <span>

#include "base/list.h"
#include "base/text.h"
#include "game/battle/belongings.h"
#include "game/battle/blows.h"
#include "game/battle/fishing.h"
#include "game/battle/flight.h"
#include "game/battle/shout.h"
#include "game/battle/throwing.h"
#include "game/battle/traps.h"
#include "game/body/eat_window.h"
#include "game/body/rest_window.h"
#include "game/body/toilet.h"
#include "game/body/water_window.h"
#include "game/core/game_root.h"
#include "game/craft/window.h"
#include "game/events/escape.h"
#include "game/turn/command_bar.h"
#include "game/ui/animations.h"
#include "game/ui/message.h"
#include "game/ui/trace.h"
#include "game/world/explore.h"
#include "game/world/map_screen.h"
#include "game/world/travel.h"

namespace turn {
namespace {

using Command = void (*)(GameRoot&);

// The old buttons go while `cmd_page` still names their page, and the new ones are drawn once it
// has changed. For page 2 `g_gamestatus` becomes "cmdbtn2".
void turn_to_page(GameRoot& g, int page) {
    コマンドボタン全消し(g);
    g.cmd_page = page;
    コマンドボタン表示(g);
    g.g_gamestatus = base::cat("cmdbtn", page);
}

void other_actions(GameRoot& g) {
    turn_to_page(g, 2);
}

void back_to_first_page(GameRoot& g) {
    turn_to_page(g, 1);
}

// Changing the scene is what gives the buttons their new meaning: the next press is looked up in
// `turning_back`. The journey itself is not touched until she answers.
void 戻る確認(GameRoot& g) {
    g.scene = Scene::confirm_return;
    g.g_表示mes.say("「移動を中断して元の地点に戻ろうかしら。」");
    ui::mes表示準備(g);
}

// Only restores the travel scene, so the next press is read from `travelling` again; she does not
// advance by this.
void 移動継続(GameRoot& g) {
    g.scene = Scene::travel;
    g.g_表示mes.say("「やっぱり移動を続けよう。」");
    ui::mes表示準備(g);
}

// Each bar's commands, in the order of its buttons.
constexpr std::array<Command, 5> first_page{world::探索, body::休憩コマンド表示, body::飲食コマンド表示,
                                            other_actions, craft::製作料理コマンド表示};
constexpr std::array<Command, 8> second_page{body::水汲みコマンド表示,
                                             battle::叫ぶ,
                                             world::マップ表示,
                                             battle::釣具リスト表示,
                                             events::cmd脱出_リスト表示準備,
                                             battle::罠リスト表示準備,
                                             back_to_first_page,
                                             battle::全持ち物表示};
// Buttons 2 and 3 match the first page, but 4 asks about turning back and 5 draws water, which
// otherwise sits on the second page.
constexpr std::array<Command, 5> travelling{world::進む, body::休憩コマンド表示, body::飲食コマンド表示,
                                            戻る確認, body::水汲みコマンド表示};
constexpr std::array<Command, 3> fighting{battle::戦闘, battle::逃げる, battle::投擲リスト表示準備};
constexpr std::array<Command, 2> turning_back{world::戻る, 移動継続};

void give(GameRoot& g, std::span<const Command> bar, int button) {
    // Buttons count from 1 and the table from 0. A number outside the bar is ignored: in battle
    // button 3 runs the last entry, and button 4 does nothing.
    if (base::has_index(bar, button - 1)) bar[button - 1](g);
}

void コマンド(GameRoot& g, int button) {
    ui::temp_tracehis(g, base::cat("f_cmdbtn x=", button));
    // A true answer uses up the press, and the chosen command is not run.
    if (body::自発的排泄チェック(g)) return;
    if (g.cmd_page == 1) {
        give(g, first_page, button);
    } else {
        give(g, second_page, button);
    }
}

}  // namespace

// The button's number comes from its name, and the scene decides which table it indexes, so the
// same button 1 explores, fights, moves on or turns back.
void h_cmd(GameRoot& g, const stage::Event& event) {
    const int button = event.current.name_number();
    ui::stop_small_window(g);
    // Has to come before the dispatch, because `コマンド` writes the first trace line of this press.
    ui::reset_temp_tracehis(g);
    switch (g.scene) {
        case Scene::main:
            コマンド(g, button);
            break;
        case Scene::battle:
            // Battle is the one scene whose bar is cleared here before the command runs. Like the
            // question about turning back, it skips 自発的排泄チェック.
            コマンドボタン全消し(g);
            give(g, fighting, button);
            break;
        case Scene::travel:
            // Made here because travel goes straight to `give` and bypasses the same check in
            // `コマンド`.
            if (!body::自発的排泄チェック(g)) give(g, travelling, button);
            break;
        case Scene::confirm_return:
            give(g, turning_back, button);
            break;
        case Scene::none:
            break;
    }
}

}  // namespace turn
