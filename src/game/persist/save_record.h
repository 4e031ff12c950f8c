// The save record: a snapshot of the run, made of the fields that each state struct lists in its
// FIELDS. A record is restored whole or not at all.
#pragma once

#include <string>
#include <string_view>

struct GameRoot;

namespace persist {

// The bytes to store; never empty.
std::string セーブデータ生成(GameRoot& g);

enum class Restore { no_save = 0, restored = 1, refused = 99 };

// Restores the saved fields only: the resume rebuilds what follows from them.
Restore read_savedata(GameRoot& g, std::string_view record);

}  // namespace persist
