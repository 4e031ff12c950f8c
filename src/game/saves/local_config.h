// The installation's row in the local database: the account's two ids, and the options and counters
// that outlive a launch.
#pragma once

#include <string>
#include <string_view>

#include "game/core/app_info.h"
#include "game/saves/statements.h"

struct GameRoot;

namespace saves {

// Takes the row's option text into `g_gameinfo`, and rewrites one of an older form before it is done.
void read_local_config(GameRoot& g, std::string_view config, Done done);

// Stores the options as `g_gameinfo` holds them now. Nothing waits for it.
void write_local_config(GameRoot& g);

std::string notice_history_text(const NoticeHistory& history);

// Makes the account in memory the only one of this installation, with the default options and no save.
void register_installation(GameRoot& g, Done done);

// Gives the row another account's ids. Those in memory are the caller's to change, on success.
void move_installation(GameRoot& g, int usr_id, std::string device_id, Done done);

}  // namespace saves
