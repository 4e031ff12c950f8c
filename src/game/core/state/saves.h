// The state that saves/ owns: what the local database keeps apart from the save, and what the saving
// dialogs carry on to.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/saves/journal.h"

namespace platform {
class Steps;
}

struct SavesState {
    bool g_firstlaunch = false;  // the local database had no installation's row

    // What the dialog of a full storage does again once the player has made room.
    std::function<void()> after_room_is_made;

    // The run as the page left it when the phone put it away (saves/snapshot.h): the record and the
    // message on screen, as read at start-up until the launch takes them; and whether one is stored.
    std::string snapshot_record;
    std::string snapshot_message;
    bool snapshot_kept = false;
    // Kept with it when the page was put away in the middle of a command: the steps since the run stood so,
    // and the fingerprint of where they led.
    std::optional<saves::Journal> snapshot_steps;
    std::string snapshot_fingerprint;

    // Where the front end follows the inputs: the run as it last stood between commands, as a save's
    // record with the message on screen, when that was on `following_clock`, and the steps since.
    saves::Following following;
    platform::Steps* following_clock = nullptr;
    std::string still_record;
    std::string still_message;
    std::int64_t still_at = 0;
    // The record and the run in hand made ready while the run stood still, and the steps begun by then.
    std::string ready_record;
    std::string ready_in_hand;
    std::uint64_t ready_after = 0;
};

enum class AfterSave { go_on = 1, save_and_end_app = 2 };

struct SavesAction {
    AfterSave when_for_inad = AfterSave::go_on;
};
