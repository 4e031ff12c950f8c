/*
 * Reads a list of names and three groups of girls into the island. The groups share one set of
 * numbers, so a number may be used only once across all of them. Weapons and armour are looked up
 * among the stored items, so read_items has to run first.
 */
#include <set>

#include "base/text.h"
#include "server/content/reading.h"

namespace server::content {
namespace {

// Exactly two parts are wanted and neither may be empty, which also catches a blank at either end.
// After a refusal an empty name is returned and reading goes on.
FullName split_name(const std::string& name, const Value& where) {
    const auto words = base::split(name, " ");
    if (words.size() == 2 && !words[0].empty() && !words[1].empty()) return {words[0], words[1]};
    where.refuse(base::cat("'", name, "' must be a family and a given name with one blank between"));
    return {};
}

// Returns 0 both for a missing key and for a name that is not known, so a girl may go without. An
// item that does not fit is refused, but its id is still returned.
int read_belonging(const Value& value, Item::Kind kind, const Reading& reading) {
    const int id = value ? reading.items.by_text(value) : 0;
    if (id == 0) return 0;
    const Item& item = reading.island.items.at(id);
    if (item.kind != kind || item.gear.safety_only) {
        value.refuse(base::cat(item.name, " cannot be another girl's ", value.key()));
    }
    return id;
}

void read_career(const Value& entry, Girl& girl) {
    girl.club = entry["club"].integer({1, 10});
    girl.title = entry["title"].integer({1, 37});
    girl.days = entry["days"].integer({1, 999});
    girl.at_start = read_battle_stats(entry["at_start"]);
    girl.at_end = read_battle_stats(entry["at_end"]);
}

std::vector<Girl> read_girls(const Value& table, const Reading& reading, std::set<int>& numbers) {
    std::vector<Girl> girls;
    for (const Value& entry : table.entries()) {
        Girl girl;
        // The upper bound keeps these numbers clear of first_real_girl and all that follow it.
        girl.number = entry["number"].integer({1, first_real_girl - 1});
        // insert reports whether the number was new. A girl with a taken number is still added to
        // the list after the complaint.
        if (!numbers.insert(girl.number).second) entry.refuse(base::cat("number ", girl.number, " is taken"));
        girl.name = split_name(entry.key_as_text(), entry);
        girl.weapon = read_belonging(entry["weapon"], Item::Kind::weapon, reading);
        girl.armour = read_belonging(entry["armour"], Item::Kind::armour, reading);
        // The remains have no career, so those keys are not asked for and the fields keep their
        // initial values.
        if (table.key() != "remains") read_career(entry, girl);
        girls.push_back(std::move(girl));
    }
    if (girls.empty()) table.refuse(base::cat("'", table.key(), "' needs at least one girl"));
    return girls;
}

}  // namespace

void read_people(Source& source, Reading& reading) {
    Island& island = reading.island;
    const Value names = source.file("names.toml")["names"];
    for (const Value& name : names.elements()) island.names.push_back(split_name(name.text(), name));
    if (island.names.empty()) names.refuse("'names' needs at least one name");

    const Value girls = source.file("girls.toml");
    // Declared outside the three calls so that it carries over. If a rival repeats the number of a
    // story girl, the rival is refused because she is read later.
    std::set<int> numbers;
    island.story_girls = read_girls(girls["story"], reading, numbers);
    island.rivals = read_girls(girls["rivals"], reading, numbers);
    island.remains = read_girls(girls["remains"], reading, numbers);
}

}  // namespace server::content
