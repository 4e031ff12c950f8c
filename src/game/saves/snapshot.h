// A phone's browser may discard or kill a page that it has put away, and the player then expects her
// run as she left it, not at its last save. So while the page is hidden the game keeps a record of the
// run apart from the save slot, and drops it as soon as the page is seen again: the save, its status and
// all that reads them stay as they were, and a game killed while it is seen goes back to its save. A
// launch that finds such a record goes straight back into the run as it stood, and drops the record.
//
// Where the front end follows the player's inputs (`follow_inputs`), a page put away in the middle of a
// command comes back to that moment too: the record is then of the run as it last stood between
// commands, kept with the steps since (journal.h), which the launch hands to the game again at once.
#pragma once

#include <string>

#include "game/saves/statements.h"

struct GameRoot;

namespace platform {
class Steps;
}

namespace saves {

// Created with the other tables at start-up.
extern const char* const snapshot_table;

// Whether the run stands where it can be kept and come back as it was: between commands, at a cell,
// with the command bar up and neither a script nor a dialog under way, as where she could save.
bool can_keep_snapshot(const GameRoot& g);

// From now on, each input that the stage takes while the run stands where it can be kept marks the moment
// to come back to, and the steps after it are followed, on the clock of `steps`.
void follow_inputs(GameRoot& g, platform::Steps& steps);

// While the game stands still between commands: makes ready what the next input that leaves the command bar
// would make, so that it need not. The front end calls it once the game has been left alone a moment.
void ready_still_run(GameRoot& g);

// The page is put away: keeps the run, when it stands where it can be kept, or as it last stood so, with
// the steps since when they are whole. The record is handed to the database within the call, so that a
// browser that stops the page at once still has it.
void keep_snapshot(GameRoot& g);

// The page is seen again: a record kept goes.
void drop_snapshot(GameRoot& g);
platform::Statement forget_snapshot();

// At start-up: reads a kept record, if any, for `restore_snapshot`.
void read_snapshot(GameRoot& g, Done done);

// Restores the kept run, if one was read and it can be restored, and gives whether it was; a record that
// cannot be restored is dropped and the launch goes on as without it.
bool restore_snapshot(GameRoot& g);

// Once the restored run is on screen: hands it the steps kept with it, if any, at once. Gives whether the
// run came to the very state in which the page was put away.
bool replay_snapshot_steps(GameRoot& g);

}  // namespace saves
