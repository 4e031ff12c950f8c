// A run that is brought to its end, and the taps that lead on from there.
#pragma once

#include "game/saves/save_slot.h"
#include "game/ui/message.h"
#include "game/world/revival.h"
#include "tests/support/fixture.h"

// Brings a run to its death and taps on through what follows, for the tests built on it.
// begin_dying only starts the pages of the death, while die also reads them to their end;
// open_diary goes on from the game-over screen. The save row is judged by what the disk holds, not
// by the state in memory.
class Ending : public RunTest {
protected:
    static constexpr int death_of_thirst = 18;

    void save() {
        g.g_playerdata.savedataexist = true;
        saves::write_save(g, saves::SaveStatus::clean, {});
        settle();
    }

    void begin_dying() { ui::play_script(g, world::death_pages(g, death_of_thirst, Script().say("…"))); }

    void die() {
        begin_dying();
        read_messages();
    }

    // The dialogs on the way.
    std::vector<std::string> confirm_all() {
        std::vector<std::string> texts;
        for (settle(); can_tap("win_dialog.btn_decide") && !shell.has_quit; settle()) {
            texts.push_back(dialog());
            tap("win_dialog.btn_decide");
        }
        return texts;
    }

    std::vector<std::string> open_diary() {
        tap("win_main.mc_gameover.btn_gotoresult");
        return confirm_all();
    }

    std::string dialog() { return on_screen("win_dialog") ? text("win_dialog.tf_mes") : ""; }

    // The result comes through a callback, so the number is returned only after the wait; -1 means
    // that no result came in that time.
    int number_from(const std::string& select) {
        int number = -1;
        disk.execute({select}, [&](const platform::SqlResult& result) {
            number = result.rows.at(0).columns.at(0).second.as_int();
        });
        wait(50);
        return number;
    }

    int save_status() { return number_from("SELECT status FROM savedata"); }
};
