/*
 * Runs the quantity control inside the recipe window. Opening it stores the maximum, draws the
 * quantity and binds three handlers; each tap then goes through choose_quantity, which plans anew,
 * before show_quantity redraws. The quantity, maximum and arrow direction live in `g_object`, so
 * they last between taps.
 */
#include "game/craft/quantity_panel.h"

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/craft/recipe_window.h"
#include "game/craft/recipes.h"
#include "game/craft/window.h"
#include "game/ui/buttons.h"

namespace craft {
namespace {

stage::Element& panel(GameRoot& g) {
    return g.win_main["mc_mc_sw.mc_multi"];
}

// Shows the quantity and turns the arrow round at either end.
void show_quantity(GameRoot& g) {
    CraftAction& action = g.g_object;
    // With a maximum of 3 the taps give 1, 2, 3, 2, 1: the direction flips on reaching an end,
    // before the next tap uses it.
    if (action.makecook_num >= action.makecook_max) action.now_updown_stat = false;
    if (action.makecook_num <= 1) action.now_updown_stat = true;
    panel(g)["tf_num"].set_text(base::cat(action.makecook_num));
    panel(g)["btn_up"].set_visible(action.now_updown_stat);
    panel(g)["btn_down"].set_visible(!action.now_updown_stat);
}

void h_multi_updown(GameRoot& g, const stage::Event&) {
    choose_quantity(g, g.g_object.makecook_num + (g.g_object.now_updown_stat ? 1 : -1));
    show_quantity(g);
}

void h_multi_cancel(GameRoot& g, const stage::Event&) {
    panel(g).hide();
    複数製作料理決定時リスナ解除(g);
    make_back(g);
}

}  // namespace

// Expects makecook_num to be set already and a maximum above 1, as offer_decision arranges.
void open_quantity_panel(GameRoot& g, int maximum) {
    g.g_object.makecook_max = maximum;
    show_quantity(g);
    panel(g)["tf_max"].set_text(base::cat(maximum));
    panel(g)["btn_do.mc_title"].go_to(listed_kind(g) == RecipeKind::craft ? "make" : "cook");
    panel(g).show();

    ui::bind_button(g, panel(g)["btn_cancel"], h_multi_cancel);
    ui::bind_button(g, panel(g)["btn_do"], h_製作料理決定);
    ui::bind_tap_area(g, panel(g)["btn_tapable_m"], h_multi_updown);
}

// Must name the same elements and handlers as open_quantity_panel binds.
void 複数製作料理決定時リスナ解除(GameRoot& g) {
    ui::unbind_button(panel(g)["btn_cancel"], h_multi_cancel);
    ui::unbind_button(panel(g)["btn_do"], h_製作料理決定);
    ui::unbind_tap_area(panel(g)["btn_tapable_m"], h_multi_updown);
}

}  // namespace craft
