/*
 * Builds the root object by looking up the top-level windows by name on the stage, and empties the
 * scratch data between actions.
 */
#include "game/core/game_root.h"

#include "stage/stage.h"

Screens::Screens(stage::Stage& display)
    : stage(display),
      win_back(display["win_back"]),
      mc_back(display["mc_back"]),
      win_title(display["win_title"]),
      win_main(display["win_main"]),
      mc_oped(display["mc_oped"]),
      win_oped_mes(display["win_oped_mes"]),
      mc_cover(display["mc_cover"]),
      mc_loading(display["mc_loading"]),
      win_dialog(display["win_dialog"]),
      win_critical_dialog(display["win_critical_dialog"]) {}

// Bases are built before members, and `followed` is declared before `platform`, which is made from
// its services. Swapping those two declarations would read `followed` before it exists.
GameRoot::GameRoot(stage::Stage& stage, const platform::Services& services)
    : Screens(stage), followed(services, following), platform(followed.services) {}

GameRoot::~GameRoot() = default;

// Assigning a fresh value returns each scratch field to its default, so nothing carries over from
// the previous action.
void core::begin_action(GameRoot& g) {
    g.g_object = {};
}
