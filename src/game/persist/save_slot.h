// The one save slot in the local database. Every change is one transaction, so the slot always
// holds either the old save or the new one.
#pragma once

#include "game/persist/statements.h"

struct GameRoot;

namespace persist {

enum class SaveStatus { played_on = 0, clean = 1, ended = 2 };

// A save written puts the run back in play, so a result kept of it is forgotten with it.
void write_save(GameRoot& g, SaveStatus status, Done done);
void set_save_status(GameRoot& g, SaveStatus status, Done done);
platform::Statement save_status_statement(SaveStatus status);

// Offers the ended run's last save again, as a clean one, and forgets its result.
void give_back_save(GameRoot& g, Done done);
void delete_save(GameRoot& g, Done done);

// Empties a record that was refused, so that the next start finds no save.
void blank_save(GameRoot& g, Done done);

// Takes the run back to its last save and writes that back with the given status. The caller first
// sets `when_restart` or `when_trans_err`. When the save cannot be restored nothing is written.
void reload_save(GameRoot& g, SaveStatus status, Done done);

}  // namespace persist
