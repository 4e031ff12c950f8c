/*
 * Writes each item as a record of 49 text fields, which master() joins with bars. item_record()
 * fills the fields common to all items and then calls the writers for finds, recipe, food, gear
 * and facility as the item needs them. All of them write into the same Record, and where two use
 * the same index the later one wins, so their order counts. Inside a field, blanks and slashes
 * part the values.
 */
#include "base/number.h"
#include "server/content/wire.h"

namespace server::content {
namespace {

using base::cat;
using base::join;

using Record = std::array<std::string, 49>;

// Several fields change their meaning with the kind of item, and have one name for each.
namespace field {
// An index with several names is shared: 39 holds effects, charm, wayfinding or keeps_out. Indices
// without a name, such as 2 and 25, stay empty but are still joined, which keeps the later fields
// in position.
enum : std::size_t {
    name = 1,
    found = 3,
    recipe_kind = 4,
    dexterity = 5,
    cooking_skill = 6,
    needs = 7,
    uses = 8,
    conditions = 9,
    limit = 10,
    facility_kind = 11,
    slot = 12,
    rat_proof = 12,
    bonuses = 13,
    facility_effect = 13,
    product = 14,
    is_tool = 15,
    edible = 16,
    moisture = 17,
    stamina = 18,
    secret = 19,
    near = 20,
    served = 21,
    capacity = 22,
    durability = 23,
    keeps = 24,
    rod = 26,
    method = 26,
    fished = 27,
    upset = 28,
    text = 29,
    event = 30,
    level = 30,
    collection_number = 31,
    cost = 32,
    experience = 33,
    collection_mask = 34,
    collection_type = 35,
    id = 36,
    afflictions = 37,
    insights = 38,
    cures = 38,
    effects = 39,
    charm = 39,
    wayfinding = 39,
    keeps_out = 39,
    weapon_type = 40,
    softens = 40,
    thrown = 41,
    no_bonus = 42,
    tool_order = 43,
    variants = 44,
    unit = 47,
    processed = 48,
    safety_only = 48,
};
}  // namespace field

// The game takes an empty field for 0.
std::string unless_zero(int number) {
    return number == 0 ? "" : cat(number);
}

// "id wear ..." needs all, "#0 id wear ..." any one, and "#3" opens several such groups.
std::string uses_text(const std::vector<Use>& uses) {
    std::vector<Amount> required;
    std::vector<std::string> groups;
    for (const Use& use : uses) {
        std::vector<Amount> choices;
        for (const int item : use.any_of) choices.push_back({item, use.wear});
        // A use with a single choice is a plain requirement and needs no group.
        if (choices.size() == 1) {
            required.push_back(choices.front());
        } else {
            groups.push_back(spaced("#0", spaced_pairs(choices)));
        }
    }
    if (groups.empty()) return spaced_pairs(required);
    if (!required.empty()) groups.push_back(spaced("#1", spaced_pairs(required)));
    // A single group can only be an "#0" one here, as "#1" is added only behind others. It goes
    // out without "#3".
    return groups.size() == 1 ? groups.front() : spaced("#3", join(groups, " "));
}

// Codes 2 and 4 become "@ 2 4" when they are the accepted ones and "2 4" when they are excluded.
// Without codes there is no condition, whatever `excludes` says.
std::string condition_text(const Condition& condition) {
    if (condition.codes.empty()) return "";
    return cat(condition.excludes ? "" : "@ ", join(condition.codes, " "));
}

// A quality and all better ones, in the form that reads shortest in the recipe window.
std::string water_text(const Recipe& recipe) {
    // Indexed by quality, which must therefore lie between 0 and 4. As in condition_text(), a bare
    // "1" excludes quality 1, which leaves 2 and better.
    constexpr std::array<std::string_view, 5> accepted{"", "#", "1", "@ 3 4", "@ 4"};
    // The slash stays even without water, because quality and amount are two parts of the
    // conditions field. Quality 3 with an amount of 200 gives "@ 3 4/200".
    if (recipe.water == 0) return "/";
    return cat(accepted[static_cast<std::size_t>(recipe.water_quality)], "/", recipe.water);
}

std::string insights_text(const std::vector<Insight>& insights) {
    std::vector<std::string> triples;
    for (const auto& [kind, subject, amount] : insights) {
        // Each insight takes exactly three values, so "n" fills the place of the subject when it
        // holds for any terrain.
        triples.push_back(
            spaced(base::code(kind), subject == Insight::any_terrain ? "n" : cat(subject), amount));
    }
    return join(triples, " ");
}

void write_craft(const Item& item, const Recipe& recipe, Record& record) {
    record[field::recipe_kind] = "1";
    record[field::dexterity] = cat(recipe.skill);
    record[field::cooking_skill] = unless_zero(recipe.cooking_skill);
    // The first number is for dexterity and the second for cooking; write_dish() fills them the
    // other way round.
    record[field::experience] = spaced(recipe.experience, 0);
    record[field::rod] = cat(item.rod);
    record[field::insights] = insights_text(recipe.insights);
    record[field::secret] = unless_zero(recipe.secret);
    if (item.is_tool) record[field::tool_order] = cat(recipe.skill);
    std::vector<std::string> variants;
    // The chance goes before the item: variant 12 with a chance of 30 gives "30 12".
    for (const auto& [variant, chance] : recipe.variants) variants.push_back(spaced(chance, variant));
    record[field::variants] = join(variants, " ");
}

void write_dish(const Recipe& recipe, Record& record) {
    record[field::recipe_kind] = "2";
    record[field::cooking_skill] = cat(recipe.skill);
    // A rise of dexterity over the stove would bring no insight, so cooking trains only cooking.
    record[field::experience] = spaced(0, recipe.experience);
    // Shares its index with the rod of a crafted item. An item gets either write_craft() or
    // write_dish(), so the two never meet.
    record[field::method] = cat(recipe.method);
}

void write_recipe(const Item& item, const Recipe& recipe, Record& record) {
    if (item.crafted()) {
        write_craft(item, recipe, record);
    } else {
        write_dish(recipe, record);
    }
    record[field::needs] = spaced_pairs(recipe.needs);
    // The slash is written even when one side is empty, so tools and facilities can be told apart.
    record[field::uses] = cat(uses_text(recipe.tools), "/", uses_text(recipe.facilities));
    record[field::conditions] =
        cat(condition_text(recipe.terrain), "/", condition_text(recipe.weather), "/",
            condition_text(recipe.disaster), "/", water_text(recipe), "/", condition_text(recipe.time));
    record[field::cost] = spaced(recipe.minutes, recipe.effort);
    // A batch of 3 of item 7 gives "7 3". A single product leaves the field empty.
    if (recipe.batch > 1) record[field::product] = spaced(item.id, recipe.batch);
    // The field marks the exceptions, hence the negation: recipes that count for the bonus leave
    // it empty.
    record[field::no_bonus] = unless_zero(!recipe.counts_for_bonus);
}

void write_food(const Food& food, Record& record) {
    record[field::stamina] = cat(food.stamina);
    record[field::moisture] = cat(food.moisture);
    record[field::upset] = cat(food.upset);
    record[field::served] = cat(food.served);
    record[field::processed] = unless_zero(food.processed);
    if (food.rat_proof) {
        // The field doubles as the equipment slot, and with a slot the game expects bonuses.
        record[field::rat_proof] = "1";
        record[field::bonuses] = "0 0 0";
    }
    record[field::afflictions] = afflictions_field(food.poison, food.hallucination);
    if (food.cures_cold + food.cures_poison + food.cures_hallucination + food.cures_stomach > 0) {
        // Cold and stomach are each written twice, for six values in all. Food that cures only
        // these two, by 1 each, gives "1 1 0 0 1 1".
        record[field::cures] = spaced(food.cures_cold, food.cures_cold, food.cures_poison,
                                      food.cures_hallucination, food.cures_stomach, food.cures_stomach);
    }
    std::vector<std::string> triples;
    for (const auto& [kind, first, second] : food.effects) triples.push_back(spaced(kind, first, second));
    record[field::effects] = join(triples, " ");
}

void write_gear(const Item& item, Record& record) {
    const Gear& gear = item.gear;
    record[field::weapon_type] = cat(gear.type);
    record[field::thrown] = unless_zero(item.thrown);
    record[field::bonuses] = spaced(gear.attack, gear.defence, gear.agility);
    // Things that are merely thrown stop here, with three bonuses and no slot.
    if (!item.equipment()) return;
    record[field::slot] = item.kind == Item::Kind::weapon ? "1" : "2";
    // Appends to the three bonuses written above, so equipment has eight and the assignment must
    // come first.
    record[field::bonuses] +=
        " " + spaced(gear.rain, int{gear.wards_colds}, gear.warmth, gear.camouflage, gear.shade);
    record[field::charm] = unless_zero(gear.charm);
    record[field::safety_only] = unless_zero(gear.safety_only);
}

void write_facility(const Facility& facility, Record& record) {
    record[field::facility_kind] = cat(base::code(facility.kind));
    record[field::level] = cat(facility.level);
    // What index 13 means depends on the kind: a rate for a disaster facility, or two values for a
    // store. Kinds not named here write only their kind and level.
    if (facility.kind == Facility::Kind::disaster) {
        record[field::facility_effect] = cat(facility.disaster_rate);
    } else if (facility.kind == Facility::Kind::barrier) {
        record[field::keeps_out] = cat(facility.keeps_out);
        record[field::softens] = cat(facility.softens);
    } else if (facility.kind == Facility::Kind::store) {
        record[field::facility_effect] = spaced(facility.stops_rats, facility.keeps_fresh);
    }
}

void write_finds(const Item& item, Record& record) {
    // A habitat of zeros leaves the field empty. Otherwise the classes of all terrains follow
    // level by level, with nothing to mark where a level ends.
    if (item.found != Habitat{}) {
        record[field::found] =
            spaced(join(item.found[0], " "), join(item.found[1], " "), join(item.found[2], " "));
    }
    record[field::near] = cat(item.near);
    record[field::fished] = join(item.fished, " ");
    record[field::limit] = unless_zero(item.limit);
    record[field::event] = unless_zero(item.event);
}

Record item_record(const Item& item) {
    Record record;
    record[field::id] = cat(item.id);
    record[field::name] = item.name;
    record[field::text] = item.text;
    record[field::unit] = item.unit;
    record[field::collection_number] = cat(item.id);
    record[field::collection_type] = cat(item.collection_type);
    record[field::collection_mask] = cat(item.collection_mask);
    record[field::edible] = cat(int{item.edible()});
    record[field::is_tool] = cat(int{item.is_tool});
    record[field::durability] = cat(item.durability);
    record[field::keeps] = cat(item.food.keeps);
    record[field::capacity] = unless_zero(item.capacity);
    record[field::wayfinding] = unless_zero(item.wayfinding);
    // The writers run after the common fields and in this order because of the shared indices. For
    // a facility, for example, its level replaces the event that write_finds() put at index 30.
    write_finds(item, record);
    if (item.recipe) write_recipe(item, *item.recipe, record);
    if (item.edible()) write_food(item.food, record);
    if (item.equipment() || item.thrown) write_gear(item, record);
    if (item.kind == Item::Kind::facility) write_facility(item.facility, record);
    return record;
}

}  // namespace

// Ids missing from the map still get a record, so a record's position gives its id.
std::string item_master(const std::map<int, Item>& items) {
    return master(items, item_record, "|");
}

}  // namespace server::content
