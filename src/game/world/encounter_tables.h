// What goes into the pools: how likely each kind of encounter is just now, and which items and
// animals can turn up, by rarity.
#pragma once

#include <array>

#include "game/core/masters.h"
#include "game/core/state/world.h"

struct GameRoot;

namespace world {

// Percentages, indexed by the first five values of EncounterKind.
using KindWeights = std::array<double, 5>;

KindWeights change_enc(GameRoot& g);
RarityBuckets change_a_enc(GameRoot& g);

// For `material` or `food`. An insect swarm leaves no food.
RarityBuckets change_i_enc(GameRoot& g, EncounterKind kind);

RarityBuckets change_釣りenc(const GameRoot& g);

}  // namespace world
