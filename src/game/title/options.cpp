/*
 * Handles a click on one of the wizard's option boxes: the number in the box's name picks the
 * option, a toggle changes the flags in g_object, and draw_options shows them all again. Where
 * dropping the safety mode would strand items that need it, the toggle changes nothing and opens a
 * dialog instead. The two reset functions make the change that was held back.
 */
#include "game/title/options.h"

#include "game/core/game_root.h"
#include "game/title/check_box.h"
#include "game/title/starting_items.h"
#include "game/ui/dialog.h"

// The safety mode needs the live ranking off and excludes the hard mode; the hard mode excludes
// starting items; and some of those need the safety mode.
namespace title {
namespace {

// The numbers that end the names of the boxes.
enum class Option { safety = 1, no_live_ranking, only_normal_events, hard, no_pictures, rivals };

// Leaves every option as it is. The type is 1 when only the safety mode is to end, and 2 when the
// live ranking is to come back as well.
void ask_to_reset_items(GameRoot& g, int reset_type, std::string text) {
    g.g_object.item_reset_type = reset_type;
    ui::ダイアログ表示(
        g,
        {.mode = "アイテム選択リセット確認", .text = std::move(text), .cancel = "cancel", .decide = "reset"});
}

void toggle_safety_mode(GameRoot& g) {
    TitleAction& wizard = g.g_object;
    if (!wizard.op_nonscore) {
        wizard.op_nonscore = true;
        wizard.op_norealtimeranking = true;
        wizard.hard_mode = false;
    } else if (wizard.safety_only_item_selected) {
        ask_to_reset_items(
            g, 1, "セーフティモード専用アイテムが選択されています。アイテム選択をリセットしますか？");
    } else {
        // The live ranking stays off; it has a box of its own to bring it back.
        wizard.op_nonscore = false;
    }
}

void toggle_live_ranking(GameRoot& g) {
    TitleAction& wizard = g.g_object;
    if (!wizard.op_norealtimeranking) {
        wizard.op_norealtimeranking = true;
    } else if (wizard.op_nonscore && wizard.safety_only_item_selected) {
        ask_to_reset_items(
            g, 2, "セーフティモードも解除されます。セーフティモード専用アイテム選択をリセットしますか？");
    } else {
        // The safety mode can't stand with the live ranking on, so both flags fall together.
        wizard.op_norealtimeranking = false;
        wizard.op_nonscore = false;
    }
}

void toggle_hard_mode(GameRoot& g) {
    TitleAction& wizard = g.g_object;
    wizard.hard_mode = !wizard.hard_mode;
    if (!wizard.hard_mode) return;
    // Only a notice, with no cancel button: the items are cleared below in either case.
    if (wizard.use_jkp > 0) {
        ui::ダイアログ表示(
            g,
            {.mode = "アイテム選択リセット実行",
             .text =
                 "プロフェッショナルモードでは初期アイテムを持ち込むことができませんので、アイテム選択を解除します。",
             .decide = "check"});
    }
    clear_starting_items(g);
    wizard.op_nonscore = false;
}

}  // namespace

void draw_options(GameRoot& g) {
    const TitleAction& wizard = g.g_object;
    stage::Element& step = g.win_title["mc_d3"];
    set_ticked(step["cb_1"], wizard.op_nonscore);
    set_ticked(step["cb_2"], wizard.op_norealtimeranking);
    set_ticked(step["mc_op3.cb_3"], wizard.only_normal_ev);
    set_ticked(step["cb_4"], wizard.hard_mode);
    // The box says "no pictures", so its tick is the reverse of cg_on.
    set_ticked(step["mc_op3.cb_5"], !wizard.cg_on);
    set_ticked(step["mc_btr.cb_6"], wizard.btr);
    step["mc_additem.btn_additem"].go_to(wizard.hard_mode ? 2 : 1);
}

// A number outside 1 to 6 matches no case and only redraws.
void h_gametype(GameRoot& g, const stage::Event& event) {
    TitleAction& wizard = g.g_object;
    switch (static_cast<Option>(event.current.name_number())) {
        case Option::safety:
            toggle_safety_mode(g);
            break;
        case Option::no_live_ranking:
            toggle_live_ranking(g);
            break;
        case Option::only_normal_events:
            wizard.only_normal_ev = !wizard.only_normal_ev;
            break;
        case Option::hard:
            toggle_hard_mode(g);
            break;
        case Option::no_pictures:
            wizard.cg_on = !wizard.cg_on;
            break;
        case Option::rivals:
            wizard.btr = !wizard.btr;
            break;
    }
    // One click can move several ticks: turning the safety mode on also ticks cb_2 and unticks
    // cb_4.
    draw_options(g);
}

void 選択アイテムリセット1(GameRoot& g) {
    clear_starting_items(g);
    g.g_object.op_nonscore = false;
    draw_options(g);
}

void 選択アイテムリセット2(GameRoot& g) {
    // Set before the call, because that redraws the boxes.
    g.g_object.op_norealtimeranking = false;
    選択アイテムリセット1(g);
}

}  // namespace title
