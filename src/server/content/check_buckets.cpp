/*
 * Walks every combination of terrain and level, every terrain's swarm and every rod level, and
 * reports each draw that would find no candidate. Each probe builds a test for one rarity class or
 * range of classes and asks whether a single item or animal of the island passes it. Nothing stops
 * at the first gap, so one run lists them all.
 */
#include <algorithm>
#include <ranges>

#include "base/list.h"
#include "base/text.h"
#include "server/content/checks.h"
#include "server/content/reading.h"

namespace server::content {
namespace {

using base::cat;

// A gap is the absence of an entry, so there is no line to blame; these places point at the top of
// the file where such an entry would stand.
constexpr Place materials_file{"items/materials.toml", 1};
constexpr Place foods_file{"items/foods.toml", 1};
constexpr Place wildlife_file{"animals/wildlife.toml", 1};

// Every empty bucket falls back on the commonest, which must therefore never run out.
bool is_staple(const Item& item) {
    return item.limit == 0 && !item.event && item.near == 0;
}

template <class Entry, class Test>
bool any(const std::map<int, Entry>& entries, Test test) {
    return base::any_of(entries, test, [](const auto& entry) -> const Entry& { return entry.second; });
}

// A shout draws from class 2, or from the classes above it, with nothing to fall back on.
template <class ClassOf>
void check_animals(const Island& island, std::string_view where, ClassOf class_of, Problems& problems) {
    // Classes 1 and 2 must each be filled by themselves, while 3 to 5 count as one. With animals
    // of classes 1 and 3 only, the middle range alone is reported. Class 0 means never and lies
    // below every range.
    for (const auto& [low, high] : {Range{1, 1}, Range{2, 2}, Range{3, 5}}) {
        const auto fits = [&, low = low, high = high](const Animal& animal) {
            return animal.near == 0 && class_of(animal) >= low && class_of(animal) <= high;
        };
        if (any(island.animals, fits)) continue;
        const std::string classes = low == high ? cat(low) : cat(low, " to ", high);
        problems.push_back({wildlife_file, cat("no animal of class ", classes, ": ", where)});
    }
}

void check_cell(const Island& island, std::size_t terrain, std::size_t level, Problems& problems) {
    const std::string where = cat(place_words[terrain], ", level ", static_cast<int>(level) + 1);
    // Food and other finds are probed apart, so a food of class 1 does not make up for a missing
    // material.
    for (const bool edible : {false, true}) {
        const auto fits = [&](const Item& item) {
            return is_staple(item) && item.edible() == edible && item.found[level][terrain] == 1;
        };
        if (any(island.items, fits)) continue;
        problems.push_back(
            {edible ? foods_file : materials_file, cat("nothing of class 1 to find: ", where)});
    }
    check_animals(
        island, cat(where, ", day"), [&](const Animal& animal) { return animal.day[level][terrain]; },
        problems);
    check_animals(
        island, cat(where, ", night"), [&](const Animal& animal) { return animal.night[level][terrain]; },
        problems);
    // What a small trap holds, a large one holds too.
    if (!any(island.animals,
             [&](const Animal& a) { return a.trap == 1 && a.trapped[level][terrain] == 1; })) {
        problems.push_back({wildlife_file, cat("no animal of class 1 for a small trap: ", where)});
    }
}

}  // namespace

void check_buckets(const Island& island, Problems& problems) {
    for (std::size_t terrain = 0; terrain < terrain_count; ++terrain) {
        for (std::size_t level = 0; level < level_count; ++level)
            check_cell(island, terrain, level, problems);
        check_animals(
            island, cat(place_words[terrain], ", swarm"),
            [&](const Animal& animal) { return animal.swarm[terrain]; }, problems);
    }
    // Food and other items count alike here: one staple of class 1 for each rod level is enough.
    for (std::size_t rod = 0; rod < level_count; ++rod) {
        if (any(island.items, [&](const Item& item) { return is_staple(item) && item.fished[rod] == 1; }))
            continue;
        problems.push_back(
            {foods_file, cat("nothing of class 1 for a rod of level ", static_cast<int>(rod) + 1)});
    }
}

}  // namespace server::content
