// A device with a run saved on it, and the moves that take that run to its end.
#pragma once

#include "game/ui/message.h"
#include "game/world/revival.h"
#include "tests/support/device.h"

inline void settle_and_tap(playtest::Driver& game, const char* path) {
    game.settle();
    game.tap(path);
    game.settle();
}

constexpr const char* and_quit = "win_dialog.btn_2";

inline void save(playtest::Driver& game, const char* choice) {
    settle_and_tap(game, "win_main.mc_cmdbtn1.btn_save");
    settle_and_tap(game, choice);
    settle_and_tap(game, "win_dialog.btn_decide");
}

// A device whose database holds a run saved on day 6, and the game at its title.
inline playtest::Driver& with_saved_run(Device& device) {
    playtest::Driver& first = device.to_title();
    playtest::start_run(first);
    first.g.日数 = 6;
    save(first, and_quit);
    return device.to_title();
}

inline void resume(playtest::Driver& game) {
    settle_and_tap(game, "win_title.mc_title.btn_start");
    playtest::read_messages(game);
}

// She dies; her death's pages are not yet read.
inline void begin_death(playtest::Driver& game) {
    ui::play_script(game.g, world::death_pages(game.g, 18, Script().say("…")));
}

inline void die(playtest::Driver& game) {
    begin_death(game);
    playtest::read_messages(game);
    game.settle();
}
