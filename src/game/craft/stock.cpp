/*
 * Plans which units of one item a recipe uses up, taking single units from the back of the list.
 * The snapshot itself is untouched: the span and the two totals shrink here, so a later call sees
 * what earlier ones left.
 */
#include "game/craft/stock.h"

#include "base/list.h"

namespace craft {

Stock::Stock(const ResourceSnapshot& snapshot, const ItemMasterRecord& item) : item_(item) {
    if (!base::has_index(snapshot.資源, item.id)) return;
    units_ = snapshot.資源[item.id];
    count_ = snapshot.総個数[item.id];
    durability_ = snapshot.総耐久[item.id];
}

bool Stock::take(int units, std::vector<ConsumptionPlan::Material>& plan) {
    // Containers and traps are counted but cannot be given up.
    if (item_.容量 > 0 || item_.罠type > 0 || count_ < units) return false;

    if (!item_.飲食可否 && item_.耐久 == 0) {
        plan.push_back({.id = item_.id, .num = units});
        count_ -= units;
        return true;
    }
    // Tested before the first push, so a refusal leaves the plan as it was.
    if (base::count(units_) < units) return false;
    for (; units > 0; --units) plan.push_back({.id = item_.id, .pointer = use_up_last_unit()});
    return true;
}

bool Stock::wear(int durability, std::vector<ConsumptionPlan::Wear>& plan) {
    if (durability_ < durability) return false;

    // Last units of 5 and 8 with a need of 10: the 8 is deleted, then 2 come off the 5, leaving 3.
    // An exact match deletes the unit too.
    while (durability > 0 && last_unit_durability() <= durability) {
        durability -= last_unit_durability();
        plan.push_back({.id = item_.id, .pointer = use_up_last_unit(), .削除 = true});
    }
    if (durability > 0) {
        plan.push_back({.id = item_.id, .pointer = units_.back().pointer, .消費量 = durability});
        worn_ += durability;
        durability_ -= durability;
    }
    return true;
}

// Returns its pointer.
int Stock::use_up_last_unit() {
    const int pointer = units_.back().pointer;
    // Must precede the two resets below, because last_unit_durability() reads both.
    durability_ -= last_unit_durability();
    --count_;
    worn_ = 0;
    units_ = units_.first(units_.size() - 1);
    return pointer;
}

}  // namespace craft
