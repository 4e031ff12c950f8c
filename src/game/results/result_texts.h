// How a run's end, its title and a player's grades are put into words. The numbers may be another
// player's, so whatever cannot be looked up reads as `unknown`.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/results/end_code.h"

struct GameRoot;

namespace results {

constexpr std::string_view unknown = "？？？";

// For the ranking lists, and for the cover of her own diary. A few deaths read differently in the two.
std::string りざると変換(const GameRoot& g, int day, std::string_view end_code);
std::string own_result_text(const GameRoot& g, const EndCode& end);

std::string get_title(GameRoot& g, int title_number);

// Counts from grade S down, as "S-1,B-3"; "-" when there are none.
std::string grades_text(std::span<const int> counts);

// The row of a `Table` of names.
template <class Key, class Names>
std::string name_in(const Names& names, int number) {
    const auto key = static_cast<Key>(number);
    return std::string(names.has(key) ? names[key] : unknown);
}

std::string item_name(const GameRoot& g, int id);
std::string animal_name(const GameRoot& g, int id);
std::string story_girl_name(const GameRoot& g, int number);

}  // namespace results
