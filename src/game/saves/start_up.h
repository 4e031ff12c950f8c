// The start-up chain: storage permission, database key, database, the installation's row, the save
// row and the own best results, and then the "load" request. Each step starts when the one before
// has completed, and any failure ends in a dialog: a storage that is full or cannot be read says so
// and offers a way on (storage_errors.h).
#pragma once

struct GameRoot;

namespace saves {

void file_permission(GameRoot& g);

// The database of the game and the entry of its key in the key store.
inline constexpr const char* database_file = "jk.db";
inline constexpr const char* database_key_entry = "molvar2localDB";

// The chain from the database key on: after the permission, and again once an unreadable database has
// been set aside or room has been made in a full storage.
void open_local_database(GameRoot& g);

// Taking in an answer to what a closed game left unanswered could not be written: once room is made in a
// full storage the chain runs again from the database on, and sends it again; any other failure is a
// set-up error.
void show_kept_answer_not_taken(GameRoot& g);

}  // namespace saves
