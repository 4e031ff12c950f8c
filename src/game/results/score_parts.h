// The pieces that the interim score and the final score have in common. Each puts them together in
// an order of its own.
#pragma once

#include "game/core/state/results.h"

struct GameRoot;

namespace results {

// Something for each of the survival score and the heroine score.
struct ScorePair {
    int ss = 0;
    int jkp = 0;
};

constexpr int score_cap = 69000;        // of each of the two
constexpr int story_girl_bonus = 2500;  // to each of the two

// The running scores, raised by the server's adjustment when she has escaped. Notes it in the history.
ScorePair adjusted_scores(GameRoot& g);

// The harder clubs multiply a positive heroine score.
int with_club_factor(const GameRoot& g, int jkp);

// What her abilities have grown since the start.
ScorePair growth_bonus(const GameRoot& g);
// Strength gained counts against the heroine score. Each score cuts it to a whole number its own way.
double strength_penalty(const GameRoot& g);

int late_penalty(const GameRoot& g);
int after_wetting(const GameRoot& g, int jkp);

int cells_discovered(const GameRoot& g);  // beyond the two that every map starts with

// The bonuses for crafting, cooking and exploring with their shares, and for the gold crown.
BonusRecord achievements(const GameRoot& g);

}  // namespace results
