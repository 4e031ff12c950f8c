// The request that submits an ended run to the server.
#pragma once

#include "protocol/envelope.h"

struct GameRoot;

namespace results {

// Completes the diagnostic history of a high score, and empties that of any other.
void result_make_his_dat(GameRoot& g);

// The run must have been scored and entered into the lifetime record.
protocol::Request result_record(const GameRoot& g);

}  // namespace results
