/*
 * Opens the handbook screen and takes it down again. h_param binds its buttons according to
 * whether the strategy is unlocked, and h_param_cancel releases the common back button and leaves
 * the strategy part to param_close.
 */
#include "game/mind/handbook.h"

#include "game/core/game_root.h"
#include "game/mind/strategy.h"
#include "game/ui/buttons.h"
#include "game/ui/windows.h"

namespace mind {

void h_param(GameRoot& g, const stage::Event&) {
    g.g_gamestatus = "生徒手帳";
    stage::Element& handbook = g.win_main["mc_param"];
    handbook.show();
    // Without the strategy, the common bar's back button is the way out, and the two buttons below
    // stay unbound.
    if (!g.g_cmdopenチェック_obj.strat)
        return ui::bind_button(g, g.win_main["mc_common.btn_back2"], h_param_cancel);
    ui::bind_button(g, handbook["btn_cancel_s"], h_param_cancel);
    ui::bind_button(g, handbook["btn_strat"], h_param_strat);
}

void h_param_cancel(GameRoot& g, const stage::Event&) {
    ui::go_back(g);
    g.win_main["mc_common.mc_title"].show();
    ui::unbind_button(g.win_main["mc_common.btn_back2"], h_param_cancel);
    param_close(g);
    g.g_gamestatus = "cmdbtn1";
}

void param_close(GameRoot& g) {
    ui::unbind_button(g.win_main["mc_param.btn_strat"], h_param_strat);
    // The panel may not exist, so it is looked up by pointer and tested before removal.
    if (stage::Element* panel = g.win_main.find("mc_strat")) panel->remove();
}

}  // namespace mind
