/*
 * Compares ids written into the rules with the items and animals that the island holds under them.
 * Two tables pair lists of ids with a predicate and the words for a complaint, and one loop runs
 * the items through them. Opponents take a separate path, which looks at where they can be met
 * and, for one of them, at what it drops. A failure adds a problem and the remaining ids are still
 * checked.
 */
#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "server/content/checks.h"
#include "server/content/fixed_ids.h"

namespace server::content {
namespace {

using Kind = Item::Kind;

// One row of the tables: `holds` must be true for every id in `ids`, and `what` completes the
// sentence that is reported otherwise. `holds` is a plain function pointer, so the lambdas in the
// tables cannot capture anything.
struct Expectation {
    std::vector<int> ids;
    std::string_view what;
    bool (*holds)(const Item&);
};

template <std::size_t count>
std::vector<int> list(const std::array<int, count>& ids) {
    return {ids.begin(), ids.end()};
}

std::vector<Expectation> kinds_expected() {
    return {
        {{14}, "a container", [](const Item& item) { return item.capacity > 0; }},
        {{86, 222, 248, 249, 250, 251, 259}, "a food", [](const Item& item) { return item.edible(); }},
        {{24, 34, 37, 246, 267, 280, 281, 282, 289, 292, 294, 296, 297, 298, 302, 304, 329, 382, 390},
         "a counted item",
         [](const Item& item) { return item.counted(); }},
        {{25, 27, 44, 101, 102, 103, 104, 121, 185, 188, 190, 191, 356},
         "a weapon that rivals may carry",
         [](const Item& item) { return item.kind == Kind::weapon && !item.gear.safety_only; }},
        {{124, 126, 127, 128, 129, 130, 195, 197, 200, 234, 373, 379},
         "an armour that rivals may wear",
         [](const Item& item) { return item.kind == Kind::armour && !item.gear.safety_only; }},
        {{134, 283, 284}, "a weapon", [](const Item& item) { return item.kind == Kind::weapon; }},
        {{fixed::crowbar},
         "a durable tool",
         [](const Item& item) { return item.kind == Kind::tool && item.durability > 0; }},
        {{135, 136, 252, 263, 264, 303},
         "a facility",
         [](const Item& item) { return item.kind == Kind::facility; }},
        {list(fixed::fires), "a fire",
         [](const Item& item) { return item.facility.kind == Facility::Kind::fire; }},
        {{293}, "a shelter", [](const Item& item) { return item.facility.kind == Facility::Kind::shelter; }},
        {{137, 300, 305, 306},
         "a way to escape",
         [](const Item& item) { return item.facility.kind == Facility::Kind::escape; }},
        {{348, 349, 420}, "a food or counted item", [](const Item& item) { return item.durability == 0; }},
    };
}

// An id may stand in several rows and must satisfy them all: 289 has to be a counted item in the
// table above and an event item in this one.
std::vector<Expectation> roles_expected() {
    return {
        {{138, 139, 276, 277, 279, 295, 384, 385, 386, 387},
         "a counted item that is crafted one at a time",
         [](const Item& item) { return item.counted() && item.crafted() && item.recipe->batch == 1; }},
        {{28, 29, 30, 31, 184, 238, 289, 294, 380, 381},
         "an event item",
         [](const Item& item) { return item.event; }},
        // Its story starts when it comes to mind, which a recipe known from the first day never does.
        {{fixed::raft},
         "a recipe that no club knows at the start",
         [](const Item& item) {
             // Without insights, a skill of exactly 45 is refused and 46 passes; with an insight,
             // the skill does not matter.
             constexpr int best_known_at_start = 45;
             return item.crafted() &&
                    (!item.recipe->insights.empty() || item.recipe->skill > best_known_at_start);
         }},
    };
}

void check_item_ids(const Island& island, const std::vector<Expectation>& expectations, Problems& problems) {
    for (const auto& [ids, what, holds] : expectations) {
        for (const int id : ids) {
            const auto found = island.items.find(id);
            // The test for a missing id comes first, since `holds` needs an item to look at.
            if (found != island.items.end() && holds(found->second)) continue;
            const Place place = found == island.items.end() ? Place{"items", 0} : found->second.place;
            problems.push_back({place, base::cat("the game needs item ", id, " to be ", what)});
        }
    }
}

void check_opponent(const Island& island, int id, bool may_roam, Problems& problems) {
    const auto found = island.animals.find(id);
    if (found == island.animals.end()) {
        problems.push_back({{"animals/story.toml", 0}, base::cat("the game needs animal ", id)});
        return;
    }
    const Animal& animal = found->second;
    // A class other than 0 by day, by night or in a swarm counts as roaming. A trap size above 0
    // is refused as well, since a trap would be another way to meet the animal.
    if (!may_roam && (animal.roams() || animal.trap > 0)) {
        problems.push_back({animal.place, base::cat(animal.name, " belongs to a story and must not roam")});
    }
    // For a drop, `amount` is a chance in percent, so 100 is what makes it certain.
    const auto is_crown = [](const Amount& drop) {
        return drop.item == fixed::gold_crown && drop.amount == 100;
    };
    // An animal without any drops is reported too, as no entry matches. The mummy is one of the
    // story opponents, so this is reached with `may_roam` false.
    if (id == fixed::mummy && base::none_of(animal.drops, is_crown)) {
        problems.push_back({animal.place, "the mummy must always drop the gold crown"});
    }
}

}  // namespace

void check_fixed_ids(const Island& island, Problems& problems) {
    check_item_ids(island, kinds_expected(), problems);
    check_item_ids(island, roles_expected(), problems);
    for (const int id : fixed::story_opponents) check_opponent(island, id, false, problems);
    for (const int id : fixed::roaming_opponents) check_opponent(island, id, true, problems);
}

}  // namespace server::content
