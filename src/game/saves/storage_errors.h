// What the player is told when the device's storage fails the game: it is full, or what it holds cannot
// be read. Both say what happened, that nothing kept was lost, and offer a way on.
#pragma once

#include <functional>

struct GameRoot;

namespace saves {

// What the storage kept of the change that it had no room for.
enum class Kept {
    last_save,  // nothing: what it kept before is intact
    the_end,    // the end of a run, in the room held back for it (reserve.h)
};

// The storage had no room for a change. Once the player has made room, "retry" runs `again`; the other
// button quits.
void show_storage_full(GameRoot& g, std::function<void()> again, Kept kept = Kept::last_save);
void retry_after_room_is_made(GameRoot& g);

// The game's database cannot be read (a part of it is missing or damaged, or its key is gone). The player
// may set it aside, kept under another name in the same storage for a problem report, and start afresh;
// or quit, and come back later (a keyring that was only locked, say).
void show_unreadable_storage(GameRoot& g);
void set_aside_and_start_afresh(GameRoot& g);

}  // namespace saves
