/*
 * Switches the pictures, sky and tints of the main window to match the game state. A background is
 * chosen by number, with the terrain's code as the number for places and one more picture for the
 * sea. Choosing one also sets the sky, while show_sky can change the sky alone.
 */
#include "game/world/scenery.h"

#include <array>
#include <string_view>

#include "base/number.h"
#include "game/core/game_root.h"
#include "game/core/table.h"
#include "game/core/tables/names.h"
#include "game/ui/message.h"
#include "game/ui/pictures.h"
#include "game/world/special_terrain.h"

namespace world {
namespace {

// Also the upper bound of the loops over the background pictures, so it has to stay the highest
// number among them.
constexpr int sea = 6;

constexpr std::array small_window_pictures{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 24, 25, 26, 27, 28, 29, 30, 31, 39, 40, 42};

struct PanelTint {
    const char* panel;
    stage::Color color;
    double amount;
};

constexpr std::array<PanelTint, 5> hard_mode_tints{{
    {"mc_param.mc_bkg", {0xFFD9F4}, 0.5},
    {"mc_param.mc_destroy", {0xFFD9F4}, 0.5},
    {"mc_param.mc_kosyo", {0xFFBBEB}, 0.6},
    {"mc_diary.mc_back", {0xFF00FF}, 0.05},
    {"mc_diary.mc_back.mc_kosyo", {0xFFCDFF}, 0.5},
}};
// The emblem's colour outside hard mode, where the other panels go without a tint.
constexpr stage::Color plain_diary_emblem{0xDDDDDD};

constexpr ByTimeBand<std::string_view> sky_frames{{"day", "night"}};

void show_background(GameRoot& g, int number) {
    stage::Element& background = g.win_main["mc_bkg"];
    for (int picture = 0; picture <= sea; ++picture)
        background.numbered("mc", picture).set_visible(picture == number);
    show_sky(g);
    background.show();
}

}  // namespace

void 背景表示(GameRoot& g, Terrain terrain) {
    if (!ui::pictures_on(g)) {
        // With pictures off, these two places borrow a plainer background. The parameter is a
        // copy, so the cell's terrain stays as it is.
        if (terrain == Terrain::landing) terrain = Terrain::beach;
        if (terrain == Terrain::ruins) terrain = Terrain::forest;
    }
    show_background(g, base::code(terrain));
}

void show_sea(GameRoot& g) {
    show_background(g, sea);
}

void show_sky(GameRoot& g) {
    stage::Element& background = g.win_main["mc_bkg"];
    // The sky is set in hidden pictures too, so whichever is shown next already matches the time
    // band.
    for (int picture = 0; picture <= sea; ++picture)
        background.numbered("mc", picture)["sky"].go_to(sky_frames[g.g_時間帯]);
}

void show_place(GameRoot& g) {
    背景表示(g, g.今の地形);
    // This leaves the second line alone when no source is found; clearing the line of an earlier
    // cell is up to hide_special_terrain.
    特殊地形表示(g);
    g.win_main["mc_mainstat.mc_geo.tf_geo"].set_text(std::string(core::地形データ[g.今の地形]));
}

void mc_c_win非表示(GameRoot& g) {
    stage::Element& window = g.win_main["mc_c_win"];
    window.hide();
    // The pictures are hidden one by one as well, so that reopening the window does not bring back
    // the old one.
    for (int picture : small_window_pictures) window.numbered("mc", picture).hide();
}

void evCG一括削除(GameRoot& g) {
    // With no event picture the message window keeps its place.
    if (!g.g_object.evcg_id) return;
    stage::Element& window = g.win_main["mc_ev_cg"];
    window.hide();
    window.numbered("mc", *g.g_object.evcg_id).hide();
    ui::place_message_window(g, ui::MessagePlace::usual);
}

void hardmode_vis(GameRoot& g, bool hard_mode) {
    for (const PanelTint& tint : hard_mode_tints) {
        g.win_main[tint.panel].set_tint(hard_mode ? stage::Tint::towards(tint.color, tint.amount)
                                                  : stage::Tint{});
    }
    // Has to follow the loop, which has just removed the emblem's tint along with the others.
    if (!hard_mode) g.win_main["mc_diary.mc_back.mc_kosyo"].set_tint(stage::Tint::solid(plain_diary_emblem));
}

}  // namespace world
