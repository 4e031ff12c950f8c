// A run's result stays in the local database from the moment that the run is marked as ended until its
// answer has been taken in, so that a game closed or killed in between sends it again at its next start
// instead of losing the run. It is written in the same transaction as the save's status, and forgotten in
// the same one as whatever takes the answer in, or gives the run back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/state/persist.h"
#include "game/persist/statements.h"

struct GameRoot;

namespace persist {

struct KeptResult {
    std::string form;        // the request as it was posted, signed
    bool ends_save = false;  // the save row holds this run, marked as ended with it
    bool ranked = false;     // it enters the own best results
    RankingRow row;          // its row there; the date comes with the answer
};

// Created with the other tables at start-up, which brings an older database up to date.
extern const char* const kept_result_table;

// Marks the save row as ended when the result says so.
void keep_result(GameRoot& g, const KeptResult& result, Done done);

platform::Statement forget_kept_result();

using KeptResultRead = std::function<void(bool ok, const std::optional<KeptResult>& result)>;
void read_kept_result(GameRoot& g, KeptResultRead done);

}  // namespace persist
