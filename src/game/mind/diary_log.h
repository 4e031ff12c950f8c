// The log of notable actions, from which at most twenty are chosen for the diary when the run ends.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/state/mind.h"

struct GameRoot;

namespace mind {

// Records one action, stamped with the clock unless a time is given: rec(g, "do_eat", {.id = food}).
void rec(GameRoot& g, std::string_view kind, const DiaryDetails& details = {},
         std::optional<TimeTriplet> 使用時間arr = std::nullopt);

// Gives each counted kind of everyday record its counter, at 0 where it has none yet.
void add_record_counters(std::map<std::string, int>& counts);

// Chooses the diary. It changes the log, so call it once.
std::vector<DiaryActionRecord> decide_rec(std::vector<DiaryActionRecord>& log);

}  // namespace mind
