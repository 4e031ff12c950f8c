// A run's result stays in the local database from the moment that the run is marked as ended until its
// answer has been taken in, so that a game closed or killed in between sends it again at its next start
// instead of losing the run. It is written in the same transaction as the save's status, and forgotten in
// the same one as whatever takes the answer in, or gives the run back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/state/server_client.h"
#include "game/saves/statements.h"

struct GameRoot;

namespace saves {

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

// A paid restart stays here from before it is asked for until the save has been written back for it, so
// that a game killed once the server has taken it, and its price, asks again at its next start (which the
// server takes once) and plays the run on.
struct KeptRestart {
    std::string form;    // the request as it was posted, signed
    std::string record;  // the save that the restart writes back
    int own_result = 0;  // the ended run's place in the own best results, which goes with it; 0 for none
};

extern const char* const kept_restart_table;

// The result's answer has come before a restart is asked for, so a result still kept goes with this.
void keep_restart(GameRoot& g, const KeptRestart& restart, Done done);

platform::Statement forget_kept_restart();

using KeptRestartRead = std::function<void(bool ok, const std::optional<KeptRestart>& restart)>;
void read_kept_restart(GameRoot& g, KeptRestartRead done);

}  // namespace saves
