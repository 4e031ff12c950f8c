#include "game/ui/pictures.h"

#include "game/core/format.h"
#include "game/core/game_root.h"

namespace ui {
namespace {

constexpr int pictures_shown = 100;

// The tall pictures hang above the screen by as much as they scroll.
constexpr double opening_overhang = 200;
constexpr double ending_overhang = 141;

constexpr int small_window_pictures[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                         14, 15, 42, 24, 25, 26, 27, 28, 29, 30, 31, 39, 40};
constexpr int event_pictures[] = {18, 19, 20, 22, 23};

// The layout gives every clip a picture element of the right size.
stage::Element& hang(int picture, stage::Element& clip) {
    clip["picture"].set_picture("numbered/" + core::桁変換2(picture, 2));
    return clip;
}

// A place is drawn over a sky of its own by day, and over the one night sky.
void hang_background(GameRoot& g, int picture, int clip) {
    stage::Element& backdrop = hang(picture, g.win_main["mc_bkg"].numbered("mc", clip));
    backdrop["sky.day"].set_picture("sky/" + core::桁変換2(picture, 2));
}

}  // namespace

void default_画像生成(GameRoot& g) {
    hang_background(g, 34, 1);
    hang_background(g, 35, 3);
    hang_background(g, 36, 2);
    hang_background(g, 37, 4);
    hang_background(g, 38, 6);
    hang(16, g.win_main["mc_heart.mc_charabase1"]);
    hang(41, g.win_main["mc_heart.mc_charabase2"]);

    g.mc_oped.hide();
    hang(17, g.mc_oped["mc17"]).hide();
    hang(21, g.mc_oped["mc21"]).hide();
    g.mc_oped["mc17"].set_y(-opening_overhang);
    g.mc_oped["mc21"].set_y(-ending_overhang);

    hang(43, g.win_main["mc_gameover.mc43"]).hide();
    hang(44, g.win_main["mc_param.mc_pic"]);
}

void cg_画像生成(GameRoot& g) {
    for (const int picture : small_window_pictures)
        hang(picture, g.win_main["mc_c_win"].numbered("mc", picture));
    hang_background(g, 32, 5);
    hang_background(g, 33, 0);

    g.win_main["mc_ev_cg"].hide();
    for (const int picture : event_pictures)
        hang(picture, g.win_main["mc_ev_cg"].numbered("mc", picture)).hide();
}

bool pictures_on(const GameRoot& g) {
    return g.g_cg_vis == pictures_shown;
}

}  // namespace ui
