// The title that the heroine earns when a run ends: an adjective for how she lived on the island.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct GameRoot;

namespace mind {

struct TitleCandidate {
    std::string c_id;         // the title's code
    int n = 0;                // its priority
    std::optional<double> d;  // growth per day, for the four growth titles
};

// Every title whose condition holds. It changes the title counters, so call it once.
std::vector<TitleCandidate> 性格候補選出(GameRoot& g);

// The code of the title that wins; "jk_no" when there is no candidate.
std::string decide_chara(GameRoot& g, std::vector<TitleCandidate> candidates);

}  // namespace mind
