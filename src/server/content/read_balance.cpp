/*
 * Reads encounter weights, tuning numbers and averages into the island. Rows and values that break
 * a rule are refused through the Value they came from and reading goes on, so one run can report
 * several problems. The tuning ends up as a plain list in which a number is known by its position
 * alone.
 */
#include <numeric>

#include "base/text.h"
#include "server/content/reading.h"

namespace server::content {
namespace {

// Position i in this list is also the index into growth_per_day, maxima and highest.
constexpr std::array<std::string_view, 5> ability_keys{"stamina", "strength", "agility", "dexterity",
                                                       "cooking"};

// In the order in which they are sent.
constexpr std::array<std::string_view, 19> title_keys{
    "daydreaming",   "escapism",      "wariness",    "mood_changes",  "colds_and_aches",
    "big_game",      "terrain_share", "ruins_share", "illnesses",     "loneliness",
    "accidents",     "overeating",    "no_toilet",   "stomach_upset", "gone_wild",
    "ability_limit", "stamina_limit", "strategy",    "traps"};

// Refuses only a value that is present; a missing one gets no second complaint here.
double read_above_zero(const Value& value) {
    const double number = value.real();
    if (value && number <= 0) value.refuse(base::cat("'", value.key(), "' must be above 0"));
    return number;
}

Weights read_weights(const Value& row) {
    // The order of these five must match the unpacking below, as Weights itself carries no names.
    const Weights weights{row["nothing"].integer(percent), row["material"].integer(percent),
                          row["food"].integer(percent), row["animal"].integer(percent),
                          row["stumble"].integer(percent)};
    const auto [nothing, material, food, animal, stumble] = weights;
    // At most one complaint is made per row. Weights of 30, 25, 25, 15 and 5 pass all tests: they
    // add up to 100, 250 is not below 105, and 225 is not below 50.
    if (std::accumulate(weights.begin(), weights.end(), 0) != 100) {
        row.refuse("the five weights must add up to 100");
    } else if (material + food == 0 || 10 * std::min(material, food) < 7 * animal) {
        // Multiplying by ten keeps the test in whole numbers: an animal weight of 20 needs at
        // least 14 of both material and food. The test for a sum of 0 is needed because the
        // comparison alone would pass when animal is 0 too.
        row.refuse("hunting takes 0.7 times the animal weight from both material and food");
    } else if (5 * (nothing + animal) < material + food) {
        // The fifth is multiplied out as well: 60 of material and food together need at least 12
        // of nothing and animal.
        row.refuse("a good mood takes a fifth of material and food from nothing and animal");
    }
    return weights;
}

EncounterTable read_encounters(const Value& time) {
    EncounterTable table{};
    for (std::size_t terrain = 0; terrain < terrain_count; ++terrain) {
        const auto rows = time[place_words[terrain]].elements();
        // A terrain with the wrong number of rows is skipped and keeps its initial weights, so
        // rows[level] below stays in range.
        if (rows.size() != level_count) {
            time.refuse(base::cat("'", place_words[terrain], "' needs a row for each of the three levels"));
            continue;
        }
        // The file lists levels under a terrain, whereas the table is indexed by level first.
        for (std::size_t level = 0; level < level_count; ++level)
            table[level][terrain] = read_weights(rows[level]);
    }
    return table;
}

std::vector<double> read_tuning(const Value& file) {
    constexpr double unread = 0;
    const Value score = file["score"];
    // The positions are fixed: these are 0 to 3, the 19 titles follow at 4 to 22, the cap is 23,
    // trace_until_day 24 and the two hard mode values 25 and 26. A key put in between shifts
    // everything behind it.
    std::vector<double> values{unread, file["forbid_transfer"].flag() ? 1.0 : 0.0, unread,
                               score["strength_penalty"].real()};
    for (const std::string_view key : title_keys) values.push_back(read_above_zero(file["titles"][key]));
    values.push_back(score["adjustment_cap"].real());
    values.push_back(file["trace_until_day"].integer(non_negative));
    values.push_back(read_above_zero(file["hard_mode"]["illness"]));
    values.push_back(read_above_zero(file["hard_mode"]["emotion"]));
    return values;
}

Averages read_averages(const Value& table) {
    Averages averages;
    averages.heroine_score = read_above_zero(table["heroine_score_per_day"]);
    averages.escape_day = table["escape_day"].integer({1, 999});
    for (std::size_t i = 0; i < ability_keys.size(); ++i) {
        const Value ability = table[ability_keys[i]];
        averages.growth_per_day[i] = read_above_zero(ability["growth_per_day"]);
        averages.maxima[i] = read_above_zero(ability["average"]);
        averages.highest[i] = ability["highest"].real();
        // Equal values are refused too, so highest always has to lie strictly above the average.
        if (averages.highest[i] <= averages.maxima[i]) ability.refuse("'highest' must be above 'average'");
    }
    return averages;
}

}  // namespace

void read_balance(Source& source, Island& island) {
    const Value encounters = source.file("encounters.toml");
    island.day_encounters = read_encounters(encounters["day"]);
    island.night_encounters = read_encounters(encounters["night"]);
    const Value tuning = source.file("tuning.toml");
    island.tuning = read_tuning(tuning);
    island.averages = read_averages(tuning["averages"]);
}

}  // namespace server::content
