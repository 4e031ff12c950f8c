/*
 * Gives the permanent controls of the dialog, title and main windows their handlers. Three
 * constant tables pair a path inside a window with a handler, a kind of feedback and a repeat
 * count. At start, `bind_controls` passes each table to `bind_window`, which expands numbered
 * paths and hands one element at a time to `bind_one`, where the kind decides how the element is
 * bound. The key handler, the club rows and the two shared back buttons are dealt with outside the
 * tables.
 */
#include "game/core/bindings.h"

#include <span>

#include "base/text.h"
#include "game/body/eat_window.h"
#include "game/body/eating.h"
#include "game/body/equipment.h"
#include "game/body/rest_window.h"
#include "game/body/water_window.h"
#include "game/core/binding.h"
#include "game/core/game_root.h"
#include "game/core/screen_reset.h"
#include "game/core/tables/names.h"
#include "game/craft/window.h"
#include "game/mind/handbook.h"
#include "game/mind/heart.h"
#include "game/results/collection_list.h"
#include "game/results/diary_book.h"
#include "game/results/ranking.h"
#include "game/results/records.h"
#include "game/results/stickers.h"
#include "game/results/transfer.h"
#include "game/reward/reward.h"
#include "game/saves/save_flow.h"
#include "game/title/credits.h"
#include "game/title/menu.h"
#include "game/title/options.h"
#include "game/title/starting_items.h"
#include "game/title/wizard.h"
#include "game/turn/command_bar.h"
#include "game/ui/back_key.h"
#include "game/ui/buttons.h"
#include "game/ui/dialog.h"
#include "game/ui/lists.h"
#include "game/ui/message.h"
#include "game/ui/music.h"
#include "game/world/map_screen.h"
#include "stage/stage.h"

namespace core {
namespace {

// The kind settles both the feedback and the moment of the action. `plain` keeps the default event
// of `bind`, the release, while `surface` asks for the press.
enum class Kind {
    button,    // darkens while it is pressed
    tap_area,  // invisible; darkens the control that it covers
    plain,     // gives no feedback
    surface,   // acts on the press, where the finger lands
};

// One table row, which may stand for several elements. A path with "#" needs its `count`, since
// the default of 1 would bind number 1 alone. A path without "#" should keep the default, because
// a larger count would name the same element again. The path is a view, which is sound here
// because the tables hold string literals.
struct Control {
    std::string_view path;  // "#" stands for each number from 1 to `count`
    Handler handler;
    Kind kind = Kind::button;
    int count = 1;
};

constexpr Control dialog_controls[] = {
    {"btn_cancel", ui::h_dialog_cancel},
    {"btn_decide", ui::h_dialog_decide},
};

// Paths start at the title window and must spell out the nesting, as with `cb_3` and `cb_5`, which
// sit inside `mc_op3`. The six check boxes share one handler. A handler is given just the root and
// the event, so the event is the one argument that can tell them apart.
constexpr Control title_controls[] = {
    {"mc_title.btn_start", title::h_start},
    {"mc_title.btn_record", results::h_records},
    {"mc_title.btn_ranking", results::h_title_ranking},
    {"mc_title.btn_delete", saves::h_delete_savedata},
    {"mc_title.btn_credit", title::h_credit_open, Kind::plain},
    {"mc_title.btn_vis_website", title::h_vis_website, Kind::plain},
    {"mc_title.btn_vis_twitter", title::h_vis_twitter, Kind::plain},
    {"mc_title.btn_reward_title", reward::h_reward_title, Kind::plain},

    {"btn_back", title::h_start_back},
    {"btn_next", title::h_start_next},
    {"mc_d3.cb_1", title::h_gametype},
    {"mc_d3.cb_2", title::h_gametype},
    {"mc_d3.mc_op3.cb_3", title::h_gametype},
    {"mc_d3.cb_4", title::h_gametype},
    {"mc_d3.mc_op3.cb_5", title::h_gametype},
    {"mc_d3.mc_btr.cb_6", title::h_gametype},
    {"mc_d3.mc_additem.btn_additem", title::h_title_additem},

    {"mc_record.btn_back", results::h_record_back},
    {"mc_record.btn_sticker", results::h_record_sticker},
    {"mc_record.btn_move", results::h_record_move},
    {"mc_record.btn_ic", results::h_record_ic},
    {"mc_record.btn_left3", results::h_record_prev, Kind::tap_area},
    {"mc_record.btn_right3", results::h_record_next, Kind::tap_area},
    {"mc_record.mc_p#.mc_tomei", results::h_record_petan, Kind::surface, 2},
    {"mc_move.mc_select.btn_cancel", results::h_move_cancel},
    {"mc_move.mc_pass.btn_decide", results::h_pass_decide},
    {"mc_move.mc_pass.btn_cancel", results::h_pass_cancel},
};

// Paths start at the main window. A numbered row covers a whole group: "mc_cmdbtn1.btn_#" with a
// count of 5 binds `btn_1` to `btn_5`, all to `turn::h_cmd`, which also serves the other two
// command bars. The list rows take their counts from `LIST_NUM_6` and `LIST_NUM_4`, so changing
// either constant also changes how many rows are bound here.
constexpr Control main_controls[] = {
    {"mc_msg", ui::h_クリック待ち_ev時, Kind::plain},
    {"btn_msg_next", ui::h_クリック待ち},

    {"mc_cmdbtn1.btn_#", turn::h_cmd, Kind::button, 5},
    {"mc_cmdbtn2.btn_#", turn::h_cmd, Kind::button, 8},
    {"mc_bat_cmdbtn.btn_#", turn::h_cmd, Kind::button, 3},
    {"mc_cmdbtn1.btn_save", saves::h_セーブボタン押下},
    {"mc_cmdbtn1.btn_param", mind::h_param},
    {"mc_cmdbtn1.btn_sound", ui::h_sound_btn},

    {"mc_mainstat.ic_feeling", mind::h_heart_open},
    {"mc_mainstat.btn_armo", body::h_装備コマンド表示},
    {"mc_mainstat.btn_defence", body::h_装備コマンド表示},
    {"mc_heart.mc_info.btn_tapable_up_h", mind::h_heart_up, Kind::tap_area},
    {"mc_heart.mc_info.btn_tapable_down_h", mind::h_heart_down, Kind::tap_area},
    {"mc_param.btn_cancel", mind::h_param_cancel},
    {"mc_param.btn_log", mind::h_param_log},

    {"mc_make.btn_#", craft::h_makecmd, Kind::button, 6},
    {"mc_mc_sw.btn_decide", craft::h_製作料理決定},
    {"mc_mc_sw.btn_cancel", craft::h_make_back},

    {"mc_eat.btn_#", body::h_eatcmd, Kind::button, 3},
    {"mc_eat_subwin.btn_decide", body::h_飲食決定},
    {"mc_eat_subwin.btn_cancel", body::h_eat_back},
    {"mc_eat_subwin.btn_tapable_up_e", body::h_増やす, Kind::tap_area},
    {"mc_eat_subwin.btn_tapable_down_e", body::h_減らす, Kind::tap_area},
    {"mc_water.btn_#", body::h_watercmd, Kind::button, 5},
    {"mc_getwaterlist.btn_decide", body::h_水汲み実行},
    {"mc_getwaterlist.btn_cancel", body::h_water_back},
    {"mc_rest.mc_sleep.btn_decide", body::h_rest},
    {"mc_rest.mc_shower.btn_decide", body::h_rest},
    {"mc_rest.mc_toilet.btn_decide", body::h_rest},
    {"mc_map.btn_back", world::h_移動キャンセル},

    {"mc_common.btn_right2", ui::h_next, Kind::tap_area},
    {"mc_common.btn_left2", ui::h_prev, Kind::tap_area},
    {"mc_common.btn_filter", ui::h_filter},
    {"mc_list.li_#.btn_decide", ui::h_サブウィンドウ表示, Kind::button, LIST_NUM_6},
    {"mc_d_list.li_#.btn_decide", ui::h_サブウィンドウ表示, Kind::button, LIST_NUM_4},
    {"mc_additem.li_#.cb", title::h_additem_check, Kind::button, LIST_NUM_4},

    {"mc_ranking.btn_#", results::h_ランキング表示, Kind::button, 6},
    {"mc_ranklist.li_#.btn_tapable_r", results::h_ランキング日記表示, Kind::tap_area, LIST_NUM_4},
    {"mc_diary.btn_title", results::h_diary_title},
    {"mc_diary.btn_ranking", results::h_diary_ranking},
    {"mc_diary.btn_reward", reward::h_diary_reward},
    {"mc_diary.btn_sticker", results::h_diary_sticker},
    {"mc_diary.btn_prev2", results::h_diary_prev, Kind::tap_area},
    {"mc_diary.btn_next2", results::h_diary_next, Kind::tap_area},
    {"mc_diary.mc_p#.mc_tomei", results::h_petan, Kind::surface, 3},
};

// Sends the element to the binder for its kind. Buttons and tap areas go through the `ui` helpers,
// which add the feedback, and the other two kinds go straight to `bind`. A new kind needs a case
// here, or its controls would stay without a handler.
void bind_one(GameRoot& g, stage::Element& element, const Control& control) {
    switch (control.kind) {
        case Kind::button:
            return ui::bind_button(g, element, control.handler);
        case Kind::tap_area:
            return ui::bind_tap_area(g, element, control.handler);
        case Kind::plain:
            return bind(g, element, control.handler);
        case Kind::surface:
            return bind(g, element, control.handler, stage::On::press);
    }
}

// Binds each row as often as its count says, numbering from 1. The window is the base for the
// paths, so a table works only with the window that it was written for.
void bind_window(GameRoot& g, stage::Element& window, std::span<const Control> controls) {
    for (const Control& control : controls) {
        for (int number = 1; number <= control.count; ++number) {
            // A path without "#" comes through the replacement unchanged, so single controls need
            // no branch of their own. For "mc_p#.mc_tomei" under `mc_diary`, the three passes name
            // `mc_p1`, `mc_p2` and `mc_p3`.
            bind_one(g, window[base::replace_all(control.path, "#", base::cat(number))], control);
        }
    }
}

}  // namespace

void bind_controls(GameRoot& g) {
    // Keys are listened for at the root of the stage, so the handler does not depend on which
    // window is open.
    bind(g, g.stage.root(), ui::h_key, stage::On::key);
    bind_window(g, g.win_dialog, dialog_controls);
    bind_window(g, g.win_title, title_controls);
    bind_window(g, g.win_main, main_controls);
    // Club rows are found through `club_row` and not by a path from a window, so they cannot stand
    // in the tables. Club ids start at 1 and include `club_count`.
    for (ClubId club = 1; club <= club_count; ++club) {
        ui::bind_tap_area(g, club_row(g, club)["btn_tapable_b"], title::h_bu);
    }
    // Each window that shows one of the shared back buttons gives it its action.
    ui::bind_press_tint(g, g.win_main["mc_common.btn_back"]);
    ui::bind_press_tint(g, g.win_main["mc_common.btn_back2"]);
}

}  // namespace core
