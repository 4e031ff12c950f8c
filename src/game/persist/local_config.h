// The installation's row in the local database: the account's two ids, and the options and counters
// that outlive a launch.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct GameRoot;

namespace persist {

// Takes a stored option text into `g_gameinfo`. False when it is of an older form and needs rewriting.
bool read_local_config(GameRoot& g, std::string_view config);

// Stores the options as `g_gameinfo` holds them now. Nothing waits for it.
void write_local_config(GameRoot& g);

// Makes the account in memory the only one of this installation, with the default options.
void register_installation(GameRoot& g, bool drop_save, std::function<void(bool ok)> done);

// Gives the row another account's ids. Those in memory are the caller's to change, on success.
void move_installation(GameRoot& g, int usr_id, std::string device_id, std::function<void(bool ok)> done);

}  // namespace persist
