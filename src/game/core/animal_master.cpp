/*
 * Reads the creature catalogue row by row and files each creature in the tables from which
 * encounters and catches are drawn. A row becomes a record first, and the record's trap and swarm
 * values then decide which tables the row enters. The item master has to be filled beforehand,
 * because a drop that names an unknown item throws.
 */
#include "game/core/animal_master.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/master_fields.h"

namespace core {
namespace {

namespace field {
// Column positions within a row. Columns 1 and 13 to 23 are absent because class_fields holds
// them, and `count` is the number of columns expected, not a column itself.
enum : int {
    name = 2,
    hp = 3,
    st = 4,
    ag = 5,
    drops = 6,
    exp = 7,
    in_swarm = 8,
    trap = 9,
    trap_only = 10,
    attack_text = 11,
    killing_text = 12,
    trap_drops = 24,
    big = 25,
    toxins = 26,
    affinities = 27,
    special_terrain = 28,
    swarm_classes = 29,
    short_name = 30,
    count = 31,
};
}

// The fields that hold the rarity classes of one exploration band and time of day.
struct ClassFields {
    int band;
    TimeBand time;
    int met;
    int trapped;
};

// By night in band 2, for example, column 16 holds the classes for meeting a creature and column
// 22 those for trapping it.
constexpr ClassFields class_fields[] = {
    {1, TimeBand::day, 1, 18},    {2, TimeBand::day, 14, 19},   {3, TimeBand::day, 15, 20},
    {1, TimeBand::night, 13, 21}, {2, TimeBand::night, 16, 22}, {3, TimeBand::night, 17, 23},
};

constexpr int highest_trap_type = 3;
constexpr int highest_weapon_type = 17;

std::vector<ItemChance> read_drops(const MasterRow& row, int field, const Masters& masters) {
    return row.read(field, [&](std::string_view text) {
        const Tokens tokens = tokens_of(text, 2);
        std::vector<ItemChance> drops;
        // Tokens 12, 30, 15, 5 become item 12 with chance 30 and item 15 with chance 5. The step
        // relies on tokens_of to deliver whole pairs, as the second of each is read without a
        // check.
        for (std::size_t i = 0; i < tokens.size(); i += 2) {
            const ItemId id = int_token(tokens[i]);
            if (!masters.アイテムマスタ.has(id)) throw MalformedField(base::cat("there is no item ", id));
            drops.push_back({id, int_token(tokens[i + 1])});
        }
        return drops;
    });
}

void read_affinities(const MasterRow& row, AnimalMasterRecord& animal) {
    row.read(field::affinities, [&](std::string_view text) {
        // Must stay in the order of the parts in the text: a weapon type in the third part goes to
        // armo_sminus, the factor 0.75.
        const std::array lists{&animal.armo_lplus, &animal.armo_splus, &animal.armo_sminus,
                               &animal.armo_lminus};
        const auto parts = parts_of(text, base::count(lists));
        for (std::size_t i = 0; i < lists.size(); ++i) {
            for (const auto& type : tokens_of(parts[i]))
                lists[i]->push_back(int_token(type, 0, highest_weapon_type));
        }
    });
}

AnimalMasterRecord read_animal(const MasterRow& row, const Masters& masters) {
    // The braces fill only the Toxins base; the other members start from their defaults and are
    // set below.
    AnimalMasterRecord animal{row.toxins(field::toxins)};
    animal.id = row.id();
    animal.name = row.text(field::name);
    animal.name0 = row.has(field::short_name) ? row.text(field::short_name) : animal.name;
    animal.bat_mes = row.text(field::attack_text);
    animal.end_mes = row.text(field::killing_text);
    animal.hp = row.integer(field::hp);
    animal.st = row.integer(field::st);
    animal.ag = row.integer(field::ag);
    const auto exp = row.leading_integers(field::exp, 3);
    animal.exp = {exp[0], exp[1], exp[2]};
    animal.drop_item = read_drops(row, field::drops, masters);
    animal.big = row.integer(field::big) == 1;
    animal.災害時出現 = row.integer(field::in_swarm) > 0;
    // 0 is accepted too and means that no trap catches it, in which case the trap drops are not
    // read.
    animal.trap = row.integer(field::trap, 0, highest_trap_type);
    animal.trap_only = row.integer(field::trap_only) == 1;
    if (animal.trap > 0) animal.罠drop = read_drops(row, field::trap_drops, masters);
    read_affinities(row, animal);
    return animal;
}

// `buckets_of` must return a reference into the stored tables, because the creature is entered
// through it.
template <class BucketsOf>
void enter_by_terrain(const MasterRow& row, int field, BucketsOf buckets_of) {
    row.enter_by_class(field, base::count(all_terrains),
                       [&](int place) -> RarityBuckets& { return buckets_of(Terrain{place}); });
}

void enter_encounters(const MasterRow& row, const AnimalMasterRecord& animal, Masters& masters) {
    const SpecialTerrain special = row.special_terrain(field::special_terrain);
    // A creature met only through traps stays out of the ordinary encounters, but one tied to a
    // special terrain is still entered there.
    if (animal.trap_only && special == SpecialTerrain::none) return;
    for (const ClassFields& at : class_fields) {
        enter_by_terrain(row, at.met, [&](Terrain terrain) -> RarityBuckets& {
            // The two tables exclude each other: a creature with a special terrain is not entered
            // among the ordinary encounters.
            AnimalsByBand& table = special == SpecialTerrain::none
                                       ? masters.m_aエンカウント[terrain]
                                       : masters.m_特殊地形aエンカウント[terrain][special];
            return table[at.band][at.time];
        });
    }
}

void enter_catches(const MasterRow& row, ByTerrain<AnimalsByBand>& table) {
    for (const ClassFields& at : class_fields) {
        enter_by_terrain(row, at.trapped,
                         [&](Terrain terrain) -> RarityBuckets& { return table[terrain][at.band][at.time]; });
    }
}

void enter_into_tables(const MasterRow& row, const AnimalMasterRecord& animal, Masters& masters) {
    enter_encounters(row, animal, masters);
    if (animal.災害時出現) {
        // Swarms are not split by band or time of day, so a single column serves them.
        enter_by_terrain(row, field::swarm_classes, [&](Terrain terrain) -> RarityBuckets& {
            return masters.m_災害aエンカウント[terrain];
        });
    }
    // Type 2 enters table 2 alone and type 3 table 3 alone; type 0 enters neither.
    if (animal.trap > 0) enter_catches(row, masters.m_罠aエンカウント[animal.trap]);
    // What a small trap catches, a large one catches too.
    if (animal.trap == 1) enter_catches(row, masters.m_罠aエンカウント[2]);
}

}  // namespace

void 動物マスタ生成(Masters& masters, std::string_view text) {
    for (const MasterRow& row : rows_of("animal", text, ",", field::count)) {
        // Added before the test for a hole, so a hole keeps a default record and later creatures
        // stay at the position of their row.
        AnimalMasterRecord& animal = masters.動物マスタ.records.emplace_back();
        if (row.is_hole()) continue;
        animal = read_animal(row, masters);
        enter_into_tables(row, animal, masters);
    }
}

}  // namespace core
