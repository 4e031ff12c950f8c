/*
 * Writes each animal as a record of 31 text fields, which master() joins with commas. A field's
 * index is its meaning to the reader of the record, so fields that do not apply stay empty instead
 * of being left out. animal_record() fills the plain fields and leaves haunts, traps and swarms to
 * write_haunts().
 */
#include "server/content/wire.h"

namespace server::content {
namespace {

using base::cat;
using base::join;

using Record = std::array<std::string, 31>;

namespace field {
// Enumerators without a number follow on from the one before, so a new one in between would move
// its successors. killing_text is 12, and short_name is 30, the last index of a Record.
enum : std::size_t {
    name = 2,
    stamina,
    strength,
    agility,
    drops,
    experience,
    swarms,
    trap,
    trap_only,
    attack_text,
    killing_text,
    trap_drops = 24,
    big,
    afflictions,
    affinities,
    near,
    swarm_classes,
    short_name
};

// By exploration level.
using ByLevel = std::array<std::size_t, level_count>;
// The fields of one level do not lie together: the second level has 14 by day and 16 by night.
constexpr ByLevel day{1, 14, 15};
constexpr ByLevel night{13, 16, 17};
constexpr ByLevel trapped_by_day{18, 19, 20};
constexpr ByLevel trapped_by_night{21, 22, 23};
}  // namespace field

void write_haunts(const Animal& animal, Record& record) {
    for (std::size_t level = 0; level < level_count; ++level) {
        record[field::day[level]] = join(animal.day[level], " ");
        record[field::night[level]] = join(animal.night[level], " ");
        // Without a trap, the trapped fields of each level stay empty.
        if (animal.trap == 0) continue;
        record[field::trapped_by_day[level]] = join(animal.trapped[level], " ");
        // Traps have one set of classes for each level, sent for both day and night.
        record[field::trapped_by_night[level]] = record[field::trapped_by_day[level]];
    }
    // Classes that are all 0 mean no swarms, and then swarm_classes stays empty.
    const bool swarms = animal.swarm != TerrainClasses{};
    record[field::swarms] = cat(int{swarms});
    if (swarms) record[field::swarm_classes] = join(animal.swarm, " ");
    record[field::trap] = cat(animal.trap);
    record[field::trap_only] = cat(int{animal.trap > 0 && !animal.roams()});
    record[field::trap_drops] = spaced_pairs(animal.trap_drops);
    record[field::near] = cat(animal.near);
}

Record animal_record(const Animal& animal) {
    Record record;
    record[field::name] = animal.name;
    record[field::short_name] = animal.short_name;
    record[field::stamina] = cat(animal.stats.stamina);
    record[field::strength] = cat(animal.stats.strength);
    record[field::agility] = cat(animal.stats.agility);
    record[field::drops] = spaced_pairs(animal.drops);
    record[field::experience] =
        spaced(animal.experience.stamina, animal.experience.strength, animal.experience.agility);
    record[field::attack_text] = animal.attack_text;
    record[field::killing_text] = animal.killing_text;
    record[field::big] = cat(int{animal.big});
    record[field::afflictions] = afflictions_field(animal.poison, animal.hallucination);
    std::vector<std::string> affinities;
    // Blanks part the types within a group, and slashes part the groups.
    for (const auto& types : animal.affinities) affinities.push_back(join(types, " "));
    record[field::affinities] = join(affinities, "/");
    write_haunts(animal, record);
    return record;
}

}  // namespace

std::string animal_master(const std::map<int, Animal>& animals) {
    return master(animals, animal_record, ",");
}

}  // namespace server::content
