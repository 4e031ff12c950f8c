// What a night's sleep gives and takes: growth, stamina and sleep, moisture and hygiene, the wear of
// her armour, and the course of her illnesses.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace body {

// How the night goes, as it is settled when she lies down.
struct Night {
    int quality = 0;      // not yet held within 0 to 100
    int temperature = 0;  // at the place where she lies
    int extra_dirt = 0;   // from lying on the ground with nothing to protect her clothes
};

// Sets `睡眠の質` and `睡眠時間` of `g_object`, and returns what she has to say of the night on waking.
Script sleep_through(GameRoot& g, const Night& night);

}  // namespace body
