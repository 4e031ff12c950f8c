/*
 * Grows a set of item ids until it stops changing, then reports content that cannot be reached,
 * used or counted. Gathering starts from gifts, finds and drops and sweeps over the items, adding
 * what recipes, rods, traps and fires make available. first_lacking decides whether a recipe can
 * be made during the run, and afterwards names the missing item in a problem text. The three
 * checks only append to the list of problems, so none depends on what another found.
 */
#include "server/content/reach.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "server/content/checks.h"
#include "server/content/fixed_ids.h"

namespace server::content {
namespace {

using base::cat;

// These are indexes into the terrain dimension of a Habitat, because within hands its loop counter
// to source_lies_on.
constexpr int grassland = 1, forest = 2, mountain = 3, beach = 4;
// These are values of the near fields of items and animals. A near of 0 asks for no water source,
// and a code not listed here lies on no terrain.
constexpr int spring = 6, geyser = 7, lake = 8;

bool source_lies_on(int source, int terrain) {
    return (source == spring && (terrain == forest || terrain == mountain)) ||
           (source == geyser && terrain == mountain) ||
           (source == lake && (terrain == grassland || terrain == forest));
}

// True when one level below horizon.levels has a positive class on a terrain that passes both
// filters. With near 7 only terrain 3 is looked at, so a class on forest alone does not count.
// When only_terrain is set, a near other than 0 fails on every terrain.
bool within(const Habitat& habitat, int near, const Horizon& horizon) {
    for (std::size_t terrain = 0; terrain < terrain_count; ++terrain) {
        if (horizon.only_terrain && (near != 0 || terrain != *horizon.only_terrain)) continue;
        if (near != 0 && !source_lies_on(near, static_cast<int>(terrain))) continue;
        for (std::size_t level = 0; level < horizon.levels; ++level) {
            if (habitat[level][terrain] > 0) return true;
        }
    }
    return false;
}

// An empty list allows every terrain whatever excludes says, which matters because read_condition
// sets excludes when neither key is given. Otherwise listed and excludes must differ: codes {2} on
// terrain 2 pass when excludes is false and fail when it is true.
bool allows(const Horizon& horizon, const Condition& terrain) {
    if (!horizon.only_terrain) return true;
    const bool listed = base::count(terrain.codes, static_cast<int>(*horizon.only_terrain)) > 0;
    return terrain.codes.empty() || listed != terrain.excludes;
}

// The first thing that the recipe asks for and she lacks, or 0.
int first_lacking(const Recipe& recipe, const std::set<int>& owned) {
    const auto has = [&](int id) { return owned.contains(id); };
    // Amounts are ignored, since the set records only whether an item can be had at all.
    for (const Amount& need : recipe.needs) {
        if (!has(need.item)) return need.item;
    }
    for (const auto* uses : {&recipe.tools, &recipe.facilities}) {
        for (const Use& use : *uses) {
            // One member of the group is enough, and the first speaks for the group when all are
            // lacking. front() needs a non-empty list, which read_uses ensures by dropping empty
            // ones.
            if (base::none_of(use.any_of, has)) return use.any_of.front();
        }
    }
    for (const Insight& insight : recipe.insights) {
        using enum Insight::Kind;
        // Only these kinds keep an item id in subject. In the others it is a terrain, a share or a
        // number of times and must not be looked up as an item.
        const bool names_item = insight.kind == crafted || insight.kind == collected || insight.kind == held;
        if (names_item && !has(insight.subject)) return insight.subject;
    }
    return 0;
}

// Keeps references to the island and the horizon, so both must outlive it. obtainable_items builds
// it and runs it within one expression, which also covers a defaulted horizon.
class Gathering {
public:
    Gathering(const Island& island, const Horizon& horizon) : island_(island), horizon_(horizon) {}

    std::set<int> run() {
        if (!horizon_.only_terrain) owned_.insert(fixed::gifts.begin(), fixed::gifts.end());
        for (const auto& [id, item] : island_.items) {
            if (within(item.found, item.near, horizon_)) owned_.insert(id);
        }
        for (const auto& [id, animal] : island_.animals) {
            if (can_be_met(animal, horizon_)) take(animal.drops);
        }
        // The set never shrinks, so an unchanged size proves that a sweep added nothing. One sweep
        // may not do: an item visited before its ingredient has been made must wait for the next.
        for (std::size_t before = 0; before != owned_.size();) {
            before = owned_.size();
            for (const auto& [id, item] : island_.items) {
                if (item.recipe && !item.withdrawn) make(item, *item.recipe);
                // Stands after make so that an item made just now is put to use in the same sweep.
                // Repeating it in later sweeps does no harm, as a set ignores duplicates.
                if (owned_.contains(id)) use(item);
            }
        }
        return owned_;
    }

private:
    void take(const std::vector<Amount>& amounts) {
        for (const Amount& amount : amounts) owned_.insert(amount.item);
    }

    void make(const Item& item, const Recipe& recipe) {
        if (recipe.skill > horizon_.skill || !allows(horizon_, recipe.terrain)) return;
        if (first_lacking(recipe, owned_) != 0) return;
        owned_.insert(item.id);
        take(recipe.variants);
    }

    void use(const Item& item) {
        if (base::count(fixed::fires, item.id) > 0) owned_.insert(fixed::charcoal);
        if (item.id == fixed::mushroom_log) owned_.insert(fixed::mushrooms.begin(), fixed::mushrooms.end());
        // Without a terrain limit value_or yields beach and the test passes; with one, a rod helps
        // only on terrain 4.
        if (item.rod > 0 && horizon_.only_terrain.value_or(beach) == beach) {
            for (const auto& [id, fish] : island_.items) {
                // Rods count from 1, so rod 1 reads fished[0]. The test for rod > 0 keeps the
                // subtraction from wrapping round.
                if (fish.fished[static_cast<std::size_t>(item.rod) - 1] > 0) owned_.insert(id);
            }
        }
        if (item.facility.kind == Facility::Kind::trap) {
            // Levels 1, 2, 3 and 4 give sizes 1, 2, 1 and 2. An animal with trap 1 is caught by
            // either size, one with trap 2 only at even levels.
            const int size = item.facility.level % 2 == 1 ? 1 : 2;
            for (const auto& [id, animal] : island_.animals) {
                if (animal.trap <= size && within(animal.trapped, 0, horizon_)) take(animal.trap_drops);
            }
        }
    }

    const Island& island_;
    const Horizon& horizon_;
    std::set<int> owned_;
};

void check_sources(const Island& island, Problems& problems) {
    const std::set<int> owned = obtainable_items(island);
    for (const auto& [id, item] : island.items) {
        if (item.withdrawn) continue;
        // A recipe that lacks something is reported even if the item can also be found or dropped,
        // because ownership is asked about only in the other branch.
        if (const int lacking = item.recipe ? first_lacking(*item.recipe, owned) : 0) {
            problems.push_back({item.place, cat(item.name, " can never be made: ",
                                                island.items.at(lacking).name, " cannot be had")});
        } else if (!owned.contains(id)) {
            problems.push_back({item.place, cat(item.name, " has no source")});
        }
    }
    for (const auto& [id, animal] : island.animals) {
        // An animal that is only ever trapped cannot be met in a fight, yet it does live
        // somewhere, so a non-empty trapped habitat spares it.
        if (can_be_met(animal) || animal.trapped != Habitat{}) continue;
        problems.push_back({animal.place, cat(animal.name, " lives nowhere")});
    }
}

void check_uses(const Island& island, Problems& problems) {
    // Put in beforehand so that it is not reported when no recipe lists it.
    std::set<int> needed{fixed::dolphin_shell};
    for (const auto& [id, item] : island.items) {
        if (!item.recipe) continue;
        for (const Amount& need : item.recipe->needs) needed.insert(need.item);
    }
    for (const auto& [id, item] : island.items) {
        if (item.kind != Item::Kind::material || item.thrown || item.withdrawn || needed.contains(id))
            continue;
        problems.push_back({item.place, cat("no recipe needs ", item.name)});
    }
}

// The game counts neither the story's gifts nor what facilities produce, and only animals beaten.
void check_stickers(const Island& island, Problems& problems) {
    for (const Sticker& sticker : island.stickers) {
        bool countable = true;
        if (sticker.kind == Sticker::Kind::hunt) countable = can_be_met(island.animals.at(sticker.subject));
        if (sticker.kind == Sticker::Kind::collect) {
            countable = base::count(fixed::gifts, sticker.subject) == 0 &&
                        base::count(fixed::mushrooms, sticker.subject) == 0 &&
                        sticker.subject != fixed::charcoal;
        }
        if (!countable)
            problems.push_back({sticker.place, cat(sticker.name, " asks for what is never counted")});
    }
}

}  // namespace

// Swarms and the two lists of opponents are tied to no single terrain, so they count only when the
// horizon is not limited to one.
bool can_be_met(const Animal& animal, const Horizon& horizon) {
    if (within(animal.day, animal.near, horizon) || within(animal.night, animal.near, horizon)) return true;
    if (horizon.only_terrain) return false;
    return animal.swarm != TerrainClasses{} || base::count(fixed::story_opponents, animal.id) > 0 ||
           base::count(fixed::roaming_opponents, animal.id) > 0;
}

std::set<int> obtainable_items(const Island& island, const Horizon& horizon) {
    return Gathering(island, horizon).run();
}

void check_reach(const Island& island, Problems& problems) {
    check_sources(island, problems);
    check_uses(island, problems);
    check_stickers(island, problems);
}

}  // namespace server::content
