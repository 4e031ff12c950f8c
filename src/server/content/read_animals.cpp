/*
 * Turns the entries of two files into Animal records, stored under the ids that declaring them
 * yields. Each entry goes through read_battle and then read_haunts, and this order matters because
 * trap drops fall back on the ordinary drops. Drops are resolved against the item names in
 * reading.items.
 */
#include "server/content/reading.h"

namespace server::content {
namespace {

// With this range the number beside each drop is a chance and not a count, although read_amounts
// reads both.
constexpr Range chance{1, 100};

// A harder fight teaches more: a rabbit gives 2 to 4, a bear about 20.
BattleStats usual_experience(const BattleStats& stats) {
    // Zero stats still give 2, 1 and 1. Stamina 60, strength 20 and agility 30 give 7, 6 and 6.
    return {2 + stats.stamina / 12, 1 + stats.strength / 4, 1 + stats.agility / 6};
}

void read_battle(const Value& entry, const Names& items, Animal& animal) {
    constexpr std::array<std::string_view, 4> affinity_keys{"very_weak_to", "weak_to", "resists",
                                                            "shrugs_off"};
    animal.attack_text = entry["attack"].text();
    animal.killing_text = entry["killing"].text();
    animal.stats = read_battle_stats(entry["stats"]);
    const Value experience = entry["experience"];
    // The fallback works from animal.stats, so the stats have to be read first.
    animal.experience = experience ? read_battle_stats(experience) : usual_experience(animal.stats);
    animal.big = entry["big"].flag();
    animal.poison = read_affliction(entry["poison"]);
    animal.hallucination = read_affliction(entry["hallucination"]);
    // The position of a key is the index into affinities, so reordering affinity_keys changes what
    // is stored.
    for (std::size_t step = 0; step < affinity_keys.size(); ++step) {
        for (const Value& type : entry[affinity_keys[step]].elements()) {
            animal.affinities[step].push_back(type.word(weapon_words));
        }
    }
    animal.drops = read_amounts(entry["drops"], items, chance);
}

void read_haunts(const Value& entry, const Names& items, Animal& animal) {
    // When found is given it serves for day and night alike, and those two keys are not asked for.
    const Value always = entry["found"];
    animal.day = read_habitat(always ? always : entry["day"]);
    animal.night = read_habitat(always ? always : entry["night"]);
    animal.near = read_water_source(entry["near"]);
    // A swarm has no levels, so only the first row of the habitat is kept.
    animal.swarm = read_habitat(entry["swarm"]).front();
    if (const Value trap = entry["trap"]) {
        // The empty word takes up index 0, which makes small 1 and large 2, the sizes that
        // Gathering::use compares with the trap.
        constexpr std::array<std::string_view, 3> sizes{"", "small", "large"};
        animal.trap = trap.word(sizes);
        animal.trapped = read_habitat(entry["trapped"]);
        const Value drops = entry["trap_drops"];
        animal.trap_drops = drops ? read_amounts(drops, items, chance) : animal.drops;
    }
}

}  // namespace

void read_animals(Source& source, Reading& reading) {
    for (const std::string_view path : {"animals/wildlife.toml", "animals/story.toml"}) {
        for (const Value& entry : source.file(path).entries()) {
            Animal animal;
            animal.id = reading.animals.declare(entry);
            animal.place = entry.place();
            animal.name = entry.key();
            animal.short_name = entry["short_name"].text_or("");
            read_battle(entry, reading.items, animal);
            read_haunts(entry, reading.items, animal);
            // An entry with id 0 has been read like any other, so its remaining problems still
            // come up, but it is not stored.
            if (animal.id != 0) reading.island.animals.emplace(animal.id, std::move(animal));
        }
    }
}

}  // namespace server::content
