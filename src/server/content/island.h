// The content between reading and writing: every name resolved to its id, every word to its code.
// The checks judge this form, and wire.h turns it into the texts of the replies.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/content/problem.h"

namespace server::content {

constexpr std::size_t terrain_count = 6;
constexpr std::size_t level_count = 3;  // of exploration, and of fishing rods

// Rarity classes, from 1 (commonest) to 5; 0 is never.
using TerrainClasses = std::array<int, terrain_count>;
using Habitat = std::array<TerrainClasses, level_count>;

struct Amount {
    int item = 0;
    int amount = 0;  // a count, or a chance in percent
};

struct Affliction {
    int chance = 0;
    int level = 0;
};

// A tool or facility that a recipe wears down. Any one of the items will do.
struct Use {
    std::vector<int> any_of;
    int wear = 0;
};

struct Condition {
    bool excludes = false;
    std::vector<int> codes;  // empty: no condition
};

// Something that must happen before a special recipe can come to mind.
struct Insight {
    enum class Kind { map = 1, crafted, explored, ambushes, rotted, collected, rat_raids, held };
    static constexpr int any_terrain = -1;

    Kind kind = Kind::map;
    int subject = 0;  // a count, an item or a terrain
    int amount = 0;
};

struct Recipe {
    int skill = 0;
    int cooking_skill = 0;  // a craft's second requirement
    int minutes = 0;
    int effort = 0;
    int experience = 0;
    int batch = 1;
    int method = 0;  // of a dish
    std::vector<Amount> needs;
    std::vector<Use> tools;
    std::vector<Use> facilities;
    int water = 0;
    int water_quality = 1;  // the lowest accepted
    Condition terrain;
    Condition weather;
    Condition disaster;
    Condition time;
    std::vector<Insight> insights;
    std::vector<Amount> variants;
    bool secret = false;
    bool counts_for_bonus = true;
};

// The triple that the item master stores: what `first` and `second` mean depends on the kind.
struct FoodEffect {
    int kind = 0;
    int first = 0;
    int second = 0;
};

struct Food {
    int stamina = 0;
    int moisture = 0;
    int keeps = 0;
    int upset = 0;
    int served = 0;
    bool processed = false;
    bool rat_proof = false;
    Affliction poison;
    Affliction hallucination;
    int cures_cold = 0;
    int cures_poison = 0;
    int cures_hallucination = 0;
    int cures_stomach = 0;
    std::vector<FoodEffect> effects;
};

// The values of a weapon, an armour or a thing to throw.
struct Gear {
    int type = 0;
    int attack = 0;
    int defence = 0;
    int agility = 0;
    int rain = 0;
    bool wards_colds = false;
    int warmth = 0;
    int camouflage = 0;
    int shade = 0;
    int charm = 0;
    bool safety_only = false;
};

struct Facility {
    enum class Kind {
        none,
        trap,
        shelter,
        bed,
        object,
        fire,
        toilet,
        shower,
        lookout,
        water,
        escape,
        disaster,
        barrier,
        nest = 14,
        store
    };

    Kind kind = Kind::none;
    int level = 0;
    int disaster_rate = 0;
    int keeps_out = 0;
    int softens = 0;
    int stops_rats = 0;
    int keeps_fresh = 0;
};

struct Item {
    // One file of content/items/ each.
    enum class Kind { material, food, tool, missile, weapon, armour, facility, dish, story };

    int id = 0;
    Kind kind = Kind::material;
    Place place;
    std::string name;
    std::string text;
    std::string unit;
    int collection_type = 0;
    int collection_mask = 0;  // what the collection hides until it is found

    Habitat found{};
    int near = 0;  // the special terrain that it is bound to
    std::array<int, level_count> fished{};
    int limit = 0;
    bool event = false;

    int durability = 0;
    int capacity = 0;
    int rod = 0;
    int wayfinding = 0;
    bool is_tool = false;
    bool thrown = false;
    bool withdrawn = false;

    Gear gear;
    Food food;
    Facility facility;
    std::optional<Recipe> recipe;

    bool edible() const { return kind == Kind::food || kind == Kind::dish; }
    bool equipment() const { return kind == Kind::weapon || kind == Kind::armour; }
    bool counted() const { return !edible() && durability == 0; }
    bool crafted() const { return recipe && kind != Kind::dish; }
};

struct Animal {
    int id = 0;
    Place place;
    std::string name;
    std::string short_name;
    std::string attack_text;
    std::string killing_text;
    BattleStats stats;
    BattleStats experience;
    bool big = false;
    Affliction poison;
    Affliction hallucination;
    std::array<std::vector<int>, 4> affinities;  // weapon types, from most to least effective
    std::vector<Amount> drops;

    Habitat day{};
    Habitat night{};
    int near = 0;
    TerrainClasses swarm{};
    int trap = 0;  // the smallest size of trap that holds it
    Habitat trapped{};
    std::vector<Amount> trap_drops;

    bool roams() const { return day != Habitat{} || night != Habitat{} || swarm != TerrainClasses{}; }
};

// Percent for nothing, material, food, animal and stumble.
using Weights = std::array<int, 5>;
using EncounterTable = std::array<std::array<Weights, terrain_count>, level_count>;

struct Sticker {
    enum class Kind {
        survive = 10,
        collect = 20,
        big_game = 30,
        hunt = 40,
        illness = 50,
        escape_within = 60,
        ending = 70
    };

    int id = 0;
    Place place;
    std::string name;
    Kind kind = Kind::survive;
    int subject = 0;
    int count = 0;
    bool secret = false;
};

struct Offer {
    StartingItem terms;
    Place place;
    std::string text;
    int count = 1;
};

struct Island {
    std::map<int, Item> items;
    std::map<int, Animal> animals;
    EncounterTable day_encounters{};
    EncounterTable night_encounters{};
    std::vector<double> tuning;
    Averages averages;
    std::vector<Sticker> stickers;
    std::vector<Offer> offers;
    std::vector<FullName> names;
    std::vector<Girl> rivals;
    std::vector<Girl> story_girls;
    std::vector<Girl> remains;
};

}  // namespace server::content
