/*
 * Plays the routine stretches with one loop that settles the game, asks a callback for the next
 * path and taps it until the callback gives null. Each routine supplies its own callback, and the
 * two that must arrive somewhere check for a button of the screen they expect. Message pages
 * gather in the driver's transcript, which reading them empties.
 */
#include "tools/playtest/moves.h"

#include <utility>

#include "base/text.h"

namespace playtest {
namespace {

// Bounds the loop, so that a screen which keeps offering a tap ends in an exception and not in a
// hang.
constexpr int most_taps = 2000;

// Settles and taps, again and again, until `next_path` has nothing more to tap.
void tap_through(Driver& driver, const std::function<const char*()>& next_path) {
    for (int taps = 0; taps < most_taps; ++taps) {
        driver.settle();
        const char* const path = next_path();
        if (!path) return;
        driver.tap(path);
    }
    throw std::runtime_error("tapping leads nowhere");
}

// The order of the paths is their priority: a dialog with both buttons is confirmed, not
// cancelled.
const char* first_tappable(Driver& driver, std::initializer_list<const char*> paths) {
    for (const char* const path : paths) {
        if (driver.can_tap(path)) return path;
    }
    return nullptr;
}

}  // namespace

void reach_title(Driver& driver) {
    driver.launch();
    tap_through(driver, [&] {
        return first_tappable(driver, {"win_dialog.btn_decide", "win_dialog.btn_cancel"});
    });
    if (!driver.can_tap("win_title.mc_title.btn_start")) {
        throw std::runtime_error("no title screen; the dialog says: " + driver.text("win_dialog.tf_mes"));
    }
}

std::string start_run(Driver& driver, ClubId club) {
    const std::string club_row =
        base::cat("win_title.mc_difficulty.mc_", club < 10 ? "0" : "", club, ".btn_tapable_b");
    driver.tap("win_title.mc_title.btn_start");
    tap_through(driver, [&] {
        // The row is tapped here and not returned, so that the same round can go on to the button
        // that confirms it.
        if (driver.can_tap(club_row)) driver.tap(club_row);
        return first_tappable(driver, {"win_dialog.btn_decide", "win_title.btn_next"});
    });
    std::string opening = read_messages(driver);
    if (!driver.can_tap("win_main.mc_cmdbtn1.btn_1")) throw std::runtime_error("the run did not start");
    return opening;
}

std::string read_messages(Driver& driver) {
    tap_through(driver, [&] {
        return driver.g.クリック有効 ? first_tappable(driver, {"win_main.btn_msg_next", "win_main.mc_msg"})
                                     : nullptr;
    });
    // Taking the transcript leaves it empty, so the next call gives later pages only.
    return base::join(std::exchange(driver.transcript, {}), "\n");
}

}  // namespace playtest
