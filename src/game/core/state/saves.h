// The state that saves/ owns: what the local database keeps apart from the save, and what the saving
// dialogs carry on to.
#pragma once

#include <functional>
#include <string>

struct SavesState {
    bool g_firstlaunch = false;  // the local database had no installation's row

    // What the dialog of a full storage does again once the player has made room.
    std::function<void()> after_room_is_made;

    // The run as the page left it when the phone put it away (saves/snapshot.h): the record and the
    // message on screen, as read at start-up until the launch takes them; and whether one is stored.
    std::string snapshot_record;
    std::string snapshot_message;
    bool snapshot_kept = false;
};

enum class AfterSave { go_on = 1, save_and_end_app = 2 };

struct SavesAction {
    AfterSave when_for_inad = AfterSave::go_on;
};
