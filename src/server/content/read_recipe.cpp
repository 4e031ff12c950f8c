/*
 * Builds a Recipe from the entry of one item, once all items and groups are known. Words become
 * codes by their position in the lists below, and terrain, weather, disaster and time share one
 * form of condition. Dishes end with their cooking method, while other items go on to insights and
 * weapons also to variants.
 */
#include <algorithm>

#include "base/text.h"
#include "server/content/reading.h"

namespace server::content {
namespace {

// The position of a word in these lists is the code that is stored, so new words belong at the
// end.
constexpr std::array<std::string_view, 4> weather_words{"clear", "sunny", "cloudy", "rain"};
constexpr std::array<std::string_view, 7> disaster_words{"none",  "drought",   "earthquake", "storm",
                                                         "swarm", "landslide", "landslip"};
constexpr std::array<std::string_view, 3> time_words{"", "day", "night"};
constexpr std::array<std::string_view, 5> water_words{"", "muddy", "rain", "clear", "clean"};
constexpr std::array<std::string_view, 4> method_words{"", "pot", "grill", "creative"};

// About four makings at the edge of her skill earn the heroine a rise.
int usual_experience(int skill) {
    // The division drops the remainder: skill 4 gives 2, skill 50 gives 12.
    return 2 + skill / 5;
}

Condition read_condition(const Value& only, const Value& except, Words words) {
    if (only && except) except.refuse(base::cat("give '", only.key(), "' or '", except.key(), "', not both"));
    Condition condition;
    // With neither key the list stays empty and excludes is true, which excludes nothing. If both
    // are given, 'only' is the one that is read after the complaint.
    condition.excludes = !only;
    for (const Value& value : (only ? only : except).elements()) condition.codes.push_back(value.word(words));
    return condition;
}

void read_uses(const Value& table, const Reading& reading, Recipe& recipe) {
    for (const Value& entry : table.entries()) {
        Use use;
        // The key names a group or an item, and the value is the wear that the use costs.
        use.wear = entry.integer(positive);
        // Groups are tried first, so a group hides an item with the same key.
        if (const auto group = reading.groups.find(entry.key()); group != reading.groups.end()) {
            use.any_of = group->second;
        } else if (const int id = reading.items.by_key(entry)) {
            use.any_of = {id};
        }
        // Unknown items and empty groups are dropped, which keeps front() valid here and later in
        // first_lacking.
        if (use.any_of.empty()) continue;
        // The first member decides for the whole group whether it is filed under facilities or
        // tools.
        const bool placed = reading.island.items.at(use.any_of.front()).kind == Item::Kind::facility;
        (placed ? recipe.facilities : recipe.tools).push_back(std::move(use));
    }
}

std::vector<Insight> read_insights(const Value& table, const Names& items) {
    using enum Insight::Kind;
    // The meaning of the numbers depends on the kind: subject is an item id for crafted, collected
    // and held, a terrain for explored, a percentage for map and a number of times for the rest.
    std::vector<Insight> insights;
    if (const Value share = table["map"]) insights.push_back({map, share.integer(percent)});
    for (const Value& name : table["crafted"].elements()) {
        if (const int id = items.by_text(name)) insights.push_back({crafted, id});
    }
    const Value levels = table["explored"];
    // Starts at any_terrain so that the key 'anywhere' goes through the same loop. The sign is
    // tested before the cast, as a negative number must not become an index into place_words.
    for (int terrain = Insight::any_terrain; terrain < static_cast<int>(terrain_count); ++terrain) {
        const Value level = levels[terrain < 0 ? "anywhere" : place_words[static_cast<std::size_t>(terrain)]];
        if (level) insights.push_back({explored, terrain, level.integer({2, 3})});
    }
    for (const auto& [key, kind] :
         {std::pair{"ambushes", ambushes}, {"rotted", rotted}, {"rat_raids", rat_raids}}) {
        if (const Value times = table[key]) insights.push_back({kind, times.integer(positive)});
    }
    for (const auto& [key, kind] : {std::pair{"collected", collected}, {"held", held}}) {
        for (const auto& [id, count] : read_amounts(table[key], items, positive)) {
            insights.push_back({kind, id, count});
        }
    }
    return insights;
}

}  // namespace

Recipe read_recipe(const Value& entry, const Item& item, const Reading& reading) {
    Recipe recipe;
    recipe.skill = entry["skill"].integer({1, 200});
    recipe.minutes = entry["minutes"].integer({1, 200});
    recipe.effort = entry["effort"].integer_or(0, {0, 70});
    // The default is worked out from the skill, so the skill must be read first.
    recipe.experience = entry["experience"].integer_or(usual_experience(recipe.skill), positive);
    // A batch of 1 is expressed by leaving the key out; only 2 to 10 may be written.
    recipe.batch = entry["batch"].integer_or(1, {2, 10});
    recipe.needs = read_amounts(entry["needs"], reading.items, {1, 99});
    read_uses(entry["uses"], reading, recipe);
    recipe.water = entry["water"].integer_or(0, positive);
    // Quality is asked for only when water is needed, and without the key it is 1, muddy.
    if (recipe.water > 0) recipe.water_quality = entry["water_quality"].word_or(1, water_words);
    recipe.terrain = read_condition(entry["terrain"], entry["not_terrain"], place_words);
    recipe.weather = read_condition(entry["weather"], entry["not_weather"], weather_words);
    recipe.disaster = read_condition(entry["disaster"], entry["not_disaster"], disaster_words);
    recipe.time = read_condition(entry["time"], entry["not_time"], time_words);
    recipe.counts_for_bonus = !entry["no_bonus"].flag() && !item.withdrawn;
    if (item.kind == Item::Kind::dish) {
        recipe.method = entry["method"].word(method_words);
        // Dishes leave here, so the keys below are not asked for and would be unknown on them.
        return recipe;
    }
    recipe.cooking_skill = entry["cooking_skill"].integer_or(0, {1, 200});
    recipe.insights = read_insights(entry["after"], reading.items);
    recipe.secret = entry["secret"].flag();
    // Gathering::make counts the variants as owned together with the weapon.
    if (item.kind == Item::Kind::weapon)
        recipe.variants = read_amounts(entry["variants"], reading.items, {1, 99});
    return recipe;
}

}  // namespace server::content
