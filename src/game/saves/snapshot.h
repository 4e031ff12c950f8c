// A phone's browser may discard or kill a page that it has put away, and the player then expects her
// run as she left it, not at its last save. So while the page is hidden the game keeps a record of the
// run apart from the save slot, and drops it as soon as the page is seen again: the save, its status and
// all that reads them stay as they were, and a game killed while it is seen goes back to its save. A
// launch that finds such a record goes straight back into the run as it stood, and drops the record.
#pragma once

#include <string>

#include "game/saves/statements.h"

struct GameRoot;

namespace saves {

// Created with the other tables at start-up.
extern const char* const snapshot_table;

// Whether the run stands where it can be kept and come back as it was: between commands, at a cell,
// with the command bar up and neither a script nor a dialog under way, as where she could save.
bool can_keep_snapshot(const GameRoot& g);

// The page is put away: keeps the run, when it stands where it can be kept. The record is handed to the
// database within the call, so that a browser that stops the page at once still has it.
void keep_snapshot(GameRoot& g);

// The page is seen again: a record kept goes.
void drop_snapshot(GameRoot& g);
platform::Statement forget_snapshot();

// At start-up: reads a kept record, if any, for `restore_snapshot`.
void read_snapshot(GameRoot& g, Done done);

// Restores the kept run, if one was read and it can be restored, and gives whether it was; a record that
// cannot be restored is dropped and the launch goes on as without it.
bool restore_snapshot(GameRoot& g);

}  // namespace saves
