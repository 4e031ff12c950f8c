/*
 * Prepares the game before its first event: ad unit ids are copied from the settings, controls
 * bound and windows hidden, and only then is the start-up chain handed to saves::file_permission.
 */
#include "game/core/startup.h"

#include "game/core/bindings.h"
#include "game/core/game_root.h"
#include "game/saves/start_up.h"
#include "settings/settings.h"

namespace core {
namespace {

// Nothing but the cover shows until the start-up chain has ended.
void hide_windows(GameRoot& g) {
    for (stage::Element* window : {&g.win_dialog, &g.win_title, &g.mc_oped, &g.win_main, &g.mc_back})
        window->hide();
    // Hidden one by one, so showing the dialog does not bring them up.
    for (const char* extra : {"btn_tapable", "btn_1", "btn_2", "btn_3"}) g.win_dialog[extra].hide();
    g.win_title["mc_title.btn_lan"].hide();
    g.win_main["mc_heart.mc_heart"].go_to("初期位置");
}

}  // namespace

void start_up(GameRoot& g) {
    g.g_gameinfo.rewardID_title = g.platform.settings.title_ad_unit;
    g.g_gameinfo.rewardID_result = g.platform.settings.result_ad_unit;
    bind_controls(g);
    hide_windows(g);
    saves::file_permission(g);
}

}  // namespace core
