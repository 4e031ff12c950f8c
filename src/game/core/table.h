// A fixed table whose rows are found by a code or by a number that need not start at 0.
// A key outside the table throws std::out_of_range.
#pragma once

#include <array>
#include <cstddef>

#include "game/core/state/codes.h"

// Both bounds are inclusive and belong to the type, so tables with different bounds do not mix.
// The rows lie in key order with no keys stored beside them; an initializer shorter than the range
// leaves value-initialized rows at the end.
template <class Key, class Value, int first, int last>
struct Table {
    std::array<Value, last - first + 1> rows{};

    // Tests a key without touching the rows. Loops over consecutive keys use it as their end
    // condition, and callers need it for a key that may lie outside, since indexing throws.
    static constexpr bool has(Key key) {
        return static_cast<int>(key) >= first && static_cast<int>(key) <= last;
    }
    constexpr const Value& operator[](Key key) const { return rows.at(position(key)); }
    constexpr Value& operator[](Key key) { return rows.at(position(key)); }

    constexpr std::size_t size() const { return rows.size(); }
    constexpr auto begin() const { return rows.begin(); }
    constexpr auto end() const { return rows.end(); }
    constexpr auto begin() { return rows.begin(); }
    constexpr auto end() { return rows.end(); }

    bool operator==(const Table&) const = default;
    FIELDS(rows)

private:
    // With `first` 6, key 7 gives row 1. Key 5 gives -1, which wraps to a huge index, so `at`
    // rejects keys below the range as well as those above it.
    static constexpr std::size_t position(Key key) {
        return static_cast<std::size_t>(static_cast<int>(key) - first);
    }
};

template <class Value, int first, int last>
using Numbered = Table<int, Value, first, last>;

template <class Value>
using ByTerrain = Table<Terrain, Value, 0, 5>;
template <class Value>
using BySpecialTerrain = Table<SpecialTerrain, Value, 6, 8>;
template <class Value>
using ByWeather = Table<Weather, Value, 0, 3>;
template <class Value>
using ByDisaster = Table<Disaster, Value, 0, 6>;
template <class Value>
using ByTimeBand = Table<TimeBand, Value, 1, 2>;
template <class Value>
using ByClub = Table<ClubId, Value, 1, 10>;

namespace core {

inline constexpr std::array all_terrains{Terrain::landing,  Terrain::grassland, Terrain::forest,
                                         Terrain::mountain, Terrain::beach,     Terrain::ruins};

}  // namespace core
