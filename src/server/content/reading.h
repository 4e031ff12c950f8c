// The readers of the content files, and the vocabulary that they share.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/content/island.h"
#include "server/content/source.h"

namespace server::content {

constexpr Range percent{0, 100};
constexpr Range positive{1, 9999};
constexpr Range non_negative{0, 9999};

// The six terrains, then the three water sources.
constexpr std::array<std::string_view, 9> place_words{"landing", "grassland", "forest", "mountain", "beach",
                                                      "ruins",   "spring",    "geyser", "lake"};

constexpr std::array<std::string_view, 17> weapon_words{
    "", "knife", "spear", "club", "sword", "bow",       "magic", "claw",  "umbrella",
    "", "saw",   "fists", "axe",  "whip",  "drumstick", "gun",   "cannon"};

// The names of one master and their ids.
class Names {
public:
    explicit Names(std::string_view what) : what_(what) {}

    // Enters the key of a table under its `id`. Gives 0, and says why, when either is taken.
    int declare(const Value& entry);

    // The id behind a reference, or 0 after a refusal.
    int by_key(const Value& value) const { return find(value.key(), value); }
    int by_text(const Value& value) const { return find(value.text(), value); }

private:
    int find(std::string_view name, const Value& where) const;

    std::string_view what_;
    std::map<std::string, int, std::less<>> ids_;
    std::map<int, std::string> names_;
};

// What the readers have learnt so far.
struct Reading {
    Island island;
    Names items{"item"};
    Names animals{"animal"};
    std::map<std::string, std::vector<int>, std::less<>> groups;
};

// { grassland = 1, forest = [0, 2, 1] }: a class for all exploration levels, or one for each.
Habitat read_habitat(const Value& table);
std::array<int, level_count> read_level_classes(const Value& value);
int read_water_source(const Value& value);
Affliction read_affliction(const Value& table);
BattleStats read_battle_stats(const Value& list);
std::vector<Amount> read_amounts(const Value& table, const Names& items, Range range);

// In this order: each may refer to what the earlier ones read.
void read_items(Source& source, Reading& reading);
void read_animals(Source& source, Reading& reading);
void read_balance(Source& source, Island& island);
void read_rewards(Source& source, Reading& reading);
void read_people(Source& source, Reading& reading);

// Part of reading the items, once all of them are known.
Recipe read_recipe(const Value& entry, const Item& item, const Reading& reading);

}  // namespace server::content
