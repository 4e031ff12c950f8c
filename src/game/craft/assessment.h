// Holds a recipe against the snapshot and her surroundings. The one assessment gives the list its
// verdicts, the recipe window its rows and the making its plan, so the three cannot disagree on what
// a requirement means. It changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/state/craft.h"
#include "game/core/state/ui.h"
#include "game/core/tables/names.h"

struct GameRoot;

namespace craft {

inline constexpr int greatest_quantity = 10;

struct RequirementRow {
    std::string label;
    std::string held;             // of a condition: the present state
    std::optional<int> needed{};  // a condition has no figure
    bool met = false;
};

struct Requirement {
    core::RequirementHeading heading;
    std::vector<RequirementRow> rows{};
    bool met = true;
};

struct Assessment {
    std::vector<Requirement> requirements;  // in the order of the recipe window
    ConsumptionPlan plan;                   // complete only when all are met
    bool met = true;
};

// Each row sees only what the rows before it have left.
Assessment assess(const GameRoot& g, const ItemMasterRecord& recipe, int quantity);

// The list's verdict on making one, which tests each row by itself. A verdict once given stands.
Feasibility 可否判定(GameRoot& g, const ItemMasterRecord& recipe, Feasibility verdict);

// The most that she can make at once with a complete plan; 0 unless the verdict is `feasible`.
int 可否判定_multi(GameRoot& g, const ItemMasterRecord& recipe, Feasibility verdict);

}  // namespace craft
