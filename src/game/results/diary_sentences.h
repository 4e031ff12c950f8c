// Writes a diary out from its records: her own at the end of a run, or another player's.
#pragma once

#include <string>
#include <vector>

#include "game/core/state/mind.h"

struct GameRoot;

namespace results {

// One line a record, headed by its hour and, when that is new, its day.
std::string 日記作成(const GameRoot& g, const std::vector<DiaryActionRecord>& diary);

}  // namespace results
