// What is left of one item of the snapshot while a plan takes from it.
#pragma once

#include <span>
#include <vector>

#include "game/core/state/craft.h"

namespace craft {

class Stock {
public:
    Stock(const ResourceSnapshot& snapshot, const ItemMasterRecord& item);

    int count() const { return count_; }
    int durability() const { return durability_; }

    // Each plans the whole need and returns true, or plans nothing.
    bool take(int units, std::vector<ConsumptionPlan::Material>& plan);
    bool wear(int durability, std::vector<ConsumptionPlan::Wear>& plan);

private:
    int last_unit_durability() const { return units_.back().耐久 - worn_; }
    int use_up_last_unit();

    const ItemMasterRecord& item_;
    std::span<const ResourceUnit> units_;
    int count_ = 0;
    int durability_ = 0;
    int worn_ = 0;  // off the last unit
};

}  // namespace craft
