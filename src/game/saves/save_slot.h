// The one save slot in the local database. Every change is one transaction, so the slot always
// holds either the old save or the new one.
#pragma once

#include "game/saves/statements.h"

struct GameRoot;

namespace saves {

enum class SaveStatus { played_on = 0, clean = 1, ended = 2 };

// A save written puts the run back in play, so a result or a restart kept of it is forgotten with it.
// `with` joins the same transaction.
void write_save(GameRoot& g, SaveStatus status, Done done, std::vector<platform::Statement> with = {});
// The statements of it, for a record that is not the game's own state.
std::vector<platform::Statement> save_statements(std::string record, SaveStatus status);
void set_save_status(GameRoot& g, SaveStatus status, Done done);
platform::Statement save_status_statement(SaveStatus status);

// Offers the ended run's last save again, as a clean one, and forgets its result.
void give_back_save(GameRoot& g, Done done);
void delete_save(GameRoot& g, Done done);

// Empties a record that was refused, so that the next start finds no save.
void blank_save(GameRoot& g, Done done);

// Takes the run back to its last save: `done(false)` when it cannot be read or restored. The caller first
// sets `when_restart` or `when_trans_err`.
void restore_save(GameRoot& g, Done done);
// And writes that back with the given status. When the save cannot be restored nothing is written.
void reload_save(GameRoot& g, SaveStatus status, Done done);

}  // namespace saves
