/*
 * Reads the item files in two passes. The first declares each entry and reads what the item is,
 * with read_nature choosing the keys by kind. The second reads the recipes, which may name items
 * and groups from anywhere and so need the full list. Accepted ids are kept with their entries in
 * between, so that the second pass can go back to the same data.
 */
#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "server/content/reading.h"

namespace server::content {
namespace {

using Kind = Item::Kind;

// The position of a letter is the index into collection_types and into the masks, so all three
// must keep the same order.
constexpr std::array<std::string_view, 5> rarity_words{"C", "U", "R", "S", "H"};

struct ItemFile {
    std::string_view path;
    Kind kind;
    std::array<int, rarity_words.size()> collection_types;  // by rarity; 0 where there is none
};

// The file alone decides the kind of its entries. Each row needs at least one type other than 0,
// or there would be no default rarity.
constexpr std::array<ItemFile, 9> item_files{{
    {"items/materials.toml", Kind::material, {10, 20, 30, 40, 50}},
    {"items/foods.toml", Kind::food, {60, 70, 80, 90, 100}},
    {"items/tools.toml", Kind::tool, {0, 110, 120, 0, 0}},
    {"items/missiles.toml", Kind::missile, {0, 130, 0, 0, 0}},
    {"items/weapons.toml", Kind::weapon, {0, 140, 150, 160, 170}},
    {"items/armour.toml", Kind::armour, {0, 180, 190, 200, 210}},
    {"items/facilities.toml", Kind::facility, {0, 220, 225, 230, 235}},
    {"items/dishes.toml", Kind::dish, {0, 300, 310, 320, 0}},
    {"items/story.toml", Kind::story, {0, 0, 0, 0, 400}},
}};

// The rarer an item, the less the collection tells about it before it is found.
void read_collection_entry(const Value& entry, const ItemFile& file, Item& item) {
    constexpr int name_only = 0, nothing = 1, text_only = 2;
    // The codes do not rise with secrecy: C and U get 0, R gets 2, S and H get 1.
    constexpr std::array masks{name_only, name_only, text_only, nothing, nothing};
    const auto& types = file.collection_types;
    // The default rarity is the first for which this kind has a type. For tools, {0, 110, 120, 0,
    // 0} gives 1, so a tool without a rarity counts as U.
    const auto lowest = base::find_if(types, [](int type) { return type != 0; }) - types.begin();
    const Value value = entry["rarity"];
    const auto rarity = static_cast<std::size_t>(value.word_or(static_cast<int>(lowest), rarity_words));
    item.collection_type = types[rarity];
    item.collection_mask = masks[rarity];
    // Only a written rarity can end here, such as S for a tool, since the default is picked from
    // the types that exist.
    if (item.collection_type == 0) value.refuse("the collection has no such rarity for this kind of item");
}

void read_finds(const Value& entry, Item& item) {
    item.found = read_habitat(entry["found"]);
    item.near = read_water_source(entry["near"]);
    item.fished = read_level_classes(entry["fished"]);
    item.limit = entry["limit"].integer_or(0, positive);
    item.event = entry["event"].flag();
}

// The two numbers behind the kind change places: the random rises store the chance and then the
// amount, the other effects put the amount or level first.
std::vector<FoodEffect> read_food_effects(const Value& entry) {
    std::vector<FoodEffect> effects;
    const Value raises = entry["raises"];
    constexpr std::array<std::pair<std::string_view, int>, 7> random_rises{{{"stamina", 1},
                                                                            {"strength", 2},
                                                                            {"agility", 3},
                                                                            {"dexterity", 4},
                                                                            {"cooking", 5},
                                                                            {"cold_resistance", 6},
                                                                            {"moisture", 9}}};
    for (const auto& [key, kind] : random_rises) {
        const Value rise = raises[key];
        // An absent key must be skipped before its parts are read, as 'by' and 'chance' are
        // required once a rise is given.
        if (!rise) continue;
        // Only strength may fall; a rise of nothing would still be announced.
        const Range range{key == "strength" ? -20 : 1, 50};
        const int by = rise["by"].integer(range);
        // Only the range for strength, -20 to 50, lets a written 0 through; for the others it
        // starts at 1.
        if (by == 0) rise["by"].refuse("'by' must not be 0");
        effects.push_back({kind, rise["chance"].integer(percent), by});
    }
    for (const auto& [key, kind] : {std::pair{"charm", 12}, {"stamina_exactly", 13}}) {
        if (const Value rise = raises[key]) {
            effects.push_back({kind, rise["by"].integer(positive), rise["chance"].integer(percent)});
        }
    }
    for (const auto& [key, kind] : {std::pair{"calms", 7}, {"elates", 8}}) {
        if (const Value level = entry[key]) effects.push_back({kind, level.integer({1, 2}), 0});
    }
    for (const auto& [key, kind] : {std::pair{"warms", 10}, {"cools", 14}}) {
        // The level stands where charm has its amount, and the fixed 100 where charm has its
        // chance.
        if (const Value level = entry[key]) effects.push_back({kind, level.integer({1, 4}), 100});
    }
    if (entry["warms"] && entry["cools"]) entry.refuse("a food cannot both warm and cool");
    return effects;
}

Food read_food(const Value& entry) {
    constexpr std::array<std::string_view, 3> servings{"solid", "soup", "drink"};
    // A food without this table gets 0 for all four cures, through the defaults below.
    const Value cures = entry["cures"];
    return {.stamina = entry["stamina"].integer(non_negative),
            .moisture = entry["moisture"].integer_or(0, non_negative),
            .keeps = entry["keeps"].integer({2, 999}),
            .upset = entry["upset"].integer_or(0, {0, 150}),
            .served = entry["served"].word_or(0, servings),
            .processed = entry["processed"].flag(),
            .rat_proof = entry["rat_proof"].flag(),
            .poison = read_affliction(entry["poison"]),
            .hallucination = read_affliction(entry["hallucination"]),
            .cures_cold = cures["cold"].integer_or(0, {1, 150}),
            .cures_poison = cures["poison"].integer_or(0, {1, 3}),
            .cures_hallucination = cures["hallucination"].integer_or(0, {1, 3}),
            .cures_stomach = cures["stomach"].integer_or(0, {1, 200}),
            .effects = read_food_effects(entry)};
}

// Takes the table and not the item, because the two keys lie in the entry itself for weapons and
// missiles but in a nested table for materials and foods.
void read_blow(const Value& table, Gear& gear) {
    gear.type = table["type"].word(weapon_words);
    gear.attack = table["attack"].integer(positive);
    // The word list is shared with the affinities of animals, so the word is accepted when read
    // and has to be turned away here.
    if (weapon_words[static_cast<std::size_t>(gear.type)] == "fists")
        table.refuse("no item is of type fists");
}

void read_equipment(const Value& entry, Item& item) {
    item.durability = entry["durability"].integer(positive);
    item.gear.defence = entry["defence"].integer_or(0, non_negative);
    item.gear.agility = entry["agility"].integer_or(0, {-99, 99});
    // The default 0 lies outside the range, so it means that the key was left out and cannot be
    // written. Other optional numbers in these readers work the same way.
    item.gear.rain = entry["rain"].integer_or(0, {1, 2});
    item.gear.safety_only = entry["safety_only"].flag();
}

void read_weapon(const Value& entry, Item& item) {
    read_equipment(entry, item);
    // Must come before the type is looked up below, as it sets gear.type.
    read_blow(entry, item.gear);
    item.gear.shade = entry["shade"].integer_or(0, {1, 2});
    const std::string_view type = weapon_words[static_cast<std::size_t>(item.gear.type)];
    // Bows, guns and cannons count as thrown without the key. The flag stands first so that the
    // key is asked for with every weapon; behind the type tests it would go unread for these
    // three.
    item.thrown = entry["thrown"].flag() || type == "bow" || type == "gun" || type == "cannon";
    item.is_tool = entry["tool"].flag() || type == "umbrella";
}

void read_armour(const Value& entry, Item& item) {
    read_equipment(entry, item);
    item.gear.wards_colds = entry["wards_colds"].flag();
    item.gear.warmth = entry["warmth"].integer_or(0, {1, 4});
    item.gear.camouflage = entry["camouflage"].integer_or(0, {-3, 4});
    item.gear.charm = entry["charm"].integer_or(0, {-5, 5});
}

void read_tool(const Value& entry, Item& item) {
    item.is_tool = true;
    item.capacity = entry["capacity"].integer_or(0, positive);
    item.rod = entry["rod"].integer_or(0, {1, 3});
    item.wayfinding = entry["wayfinding"].integer_or(0, {1, 2});
    // A tool with a capacity or a rod must state its durability; any other may leave it out and
    // gets 0.
    const bool wears_out = item.capacity > 0 || item.rod > 0;
    item.durability =
        wears_out ? entry["durability"].integer(positive) : entry["durability"].integer_or(0, positive);
    // As a capacity or a rod demands a durability, this also means that a wayfinding tool can have
    // neither.
    if (item.wayfinding > 0 && item.durability > 0) entry.refuse("a wayfinding tool has no durability");
}

Facility read_facility(const Value& entry) {
    // The position of a word becomes the Facility::Kind, so the empty words at 0 and 13 must stay
    // to keep the later kinds in place.
    constexpr std::array<std::string_view, 16> kinds{
        "",        "trap",  "shelter", "bed",      "object",  "fire", "toilet", "shower",
        "lookout", "water", "escape",  "disaster", "barrier", "",     "nest",   "store"};
    // Top level by kind, in the order of the words above. A 0 means that the kind has no levels
    // and the key is not asked for; a trap goes from 1 to 4.
    constexpr std::array<int, kinds.size()> top_levels{0, 4, 7, 3, 0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 2, 3};
    const int kind = entry["kind"].word(kinds);
    Facility facility{.kind = static_cast<Facility::Kind>(kind)};
    if (const int top = top_levels[static_cast<std::size_t>(kind)])
        facility.level = entry["level"].integer({1, top});
    if (facility.kind == Facility::Kind::disaster) {
        facility.disaster_rate = entry["disaster_rate"].integer({-100, 100});
        // A fifth of it is added to a whole number each day.
        if (facility.disaster_rate % 5 != 0) entry.refuse("'disaster_rate' must be a multiple of 5");
    } else if (facility.kind == Facility::Kind::barrier) {
        facility.keeps_out = entry["keeps_out"].integer({1, 200});
        facility.softens = entry["softens"].integer_or(0, percent);
    } else if (facility.kind == Facility::Kind::store) {
        facility.stops_rats = entry["stops_rats"].integer({1, 100});
        facility.keeps_fresh = entry["keeps_fresh"].integer_or(0, percent);
    }
    return facility;
}

// Only the keys that suit the kind are asked for, so any other is refused as unknown.
void read_nature(const Value& entry, Item& item) {
    // Facilities leave early, so keys for finds, food or throwing are never asked for on them.
    if (item.kind == Kind::facility) {
        item.facility = read_facility(entry);
        item.durability = entry["durability"].integer(positive);
        return;
    }
    if (item.kind != Kind::dish) read_finds(entry, item);
    // Has to precede the branch for thrown foods below, which looks at rat_proof.
    if (item.edible()) item.food = read_food(entry);
    if (item.kind == Kind::tool) read_tool(entry, item);
    if (item.kind == Kind::weapon) read_weapon(entry, item);
    if (item.kind == Kind::armour) read_armour(entry, item);
    if (item.kind == Kind::missile) {
        item.thrown = true;
        read_blow(entry, item.gear);
    } else if (item.kind == Kind::material || item.kind == Kind::food) {
        // Here 'thrown' is a table with its own type and attack, whereas for a weapon it is a mere
        // flag.
        if (const Value blow = entry["thrown"]) {
            item.thrown = true;
            read_blow(blow, item.gear);
            // The field that keeps rats away is the one that would carry the throw.
            if (item.food.rat_proof) blow.refuse("a food that rats leave alone cannot be thrown");
        }
    }
}

Item read_item(const Value& entry, const ItemFile& file, int id) {
    Item item;
    item.id = id;
    item.kind = file.kind;
    item.place = entry.place();
    item.name = entry.key();
    item.text = entry["text"].text();
    item.unit = entry["unit"].text_or(file.kind == Kind::dish ? "品" : "個");
    item.withdrawn = entry["withdrawn"].flag();
    read_collection_entry(entry, file, item);
    read_nature(entry, item);
    return item;
}

void read_groups(const Value& file, Reading& reading) {
    for (const Value& group : file.entries()) {
        // The group comes into being even if none of its members is known. read_uses then finds it
        // empty and drops the use.
        std::vector<int>& members = reading.groups[std::string(group.key())];
        for (const Value& member : group.elements()) {
            if (const int id = reading.items.by_text(member)) members.push_back(id);
        }
    }
}

}  // namespace

void read_items(Source& source, Reading& reading) {
    std::vector<std::pair<int, Value>> entries;
    for (const ItemFile& file : item_files) {
        for (const Value& entry : source.file(file.path).entries()) {
            const int id = reading.items.declare(entry);
            Item item = read_item(entry, file, id);
            // The entry is read before this test, so an item that got no id still has its other
            // problems reported.
            if (id == 0) continue;
            reading.island.items.emplace(id, std::move(item));
            entries.emplace_back(id, entry);
        }
    }
    // Stands between the passes: members are looked up among the declared items, and read_uses
    // needs the finished groups.
    read_groups(source.file("groups.toml"), reading);
    for (const auto& [id, entry] : entries) {
        Item& item = reading.island.items.at(id);
        // Foods never get a recipe and dishes always do, so a dish without a skill goes on to
        // read_recipe, which requires one. For the other kinds the skill key is what tells that
        // the item can be made.
        if (item.kind == Kind::food || (item.kind != Kind::dish && !entry["skill"])) continue;
        item.recipe = read_recipe(entry, item, reading);
        // What belongs in no other list of recipes is listed with the tools.
        if (item.kind == Kind::material || item.kind == Kind::story) item.is_tool = true;
    }
}

}  // namespace server::content
