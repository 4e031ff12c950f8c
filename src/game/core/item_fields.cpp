/*
 * Translates one row of the server's item table into an `ItemMasterRecord`. `read_item` fills the
 * general fields first, then lets the recipe, facility, equipment and food readers each fill their
 * share. Later readers depend on flags set by earlier ones, so the order of the calls matters.
 * Many fields change meaning with the kind of item, and each reader leaves the defaults in place
 * for whatever does not apply. Values that break a checked rule are rejected, while some others
 * are brought into range.
 */
#include "game/core/item_fields.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/format.h"

namespace core {
namespace {

namespace field = item_field;

enum class RecipeCode { craft = 1, dish = 2 };

// These are the numbers used in the table, gaps included, so they must not be renumbered. A number
// without an entry, such as the 0 of an item that is no facility, matches no case in
// `read_facility` and changes nothing.
enum class FacilityCode {
    trap = 1,
    shelter = 2,
    bed = 3,
    fire = 5,
    toilet = 6,
    shower = 7,
    lookout = 8,
    water_collector = 9,
    escape = 10,
    disaster_control = 11,
    barrier = 12,
    nest = 14,
    store = 15,
};

// The table's codes follow from the position here, from 1 for `stamina` to 14 for `cooling`.
// Inserting or moving an entry would shift the meaning of those after it.
enum class FoodEffect {
    stamina = 1,
    strength,
    agility,
    dexterity,
    cooking,
    cold_resistance,
    calming,
    excitement,
    moisture,
    warming,
    jk_factor,
    jk_points,
    fixed_stamina,
    cooling,
};

// The highest levels that the game's tables have a row for. The server may send higher ones, which
// the rules take as the highest that they know.
constexpr int highest_level = 3;
constexpr int highest_warming_grade = 4;

constexpr int stabbing_type = 1;
constexpr int thrusting_type = 2;
constexpr int slashing_type = 4;

// Called for each item, facility or not. The level field is shared by the kinds, but goes to a
// different member for each.
void read_facility(const MasterRow& row, FacilityTraits& item) {
    const auto level = [&](int lowest) {
        return row.integer(field::facility_level, lowest, largest_integer);
    };
    switch (FacilityCode{row.integer(field::facility_kind)}) {
        case FacilityCode::trap:
            item.罠lv = level(1);
            // The type follows from whether the level is odd: level 3 gives type 1 and level 4
            // gives type 2.
            item.罠type = item.罠lv % 2 == 1 ? 1 : 2;
            break;
        case FacilityCode::shelter:
            item.シェルター = level(0);
            break;
        case FacilityCode::bed:
            item.ベッド = row.integer(field::facility_level);
            break;
        case FacilityCode::fire:
            item.たき火 = level(0);
            break;
        case FacilityCode::toilet:
            item.トイレ = level(0);
            break;
        case FacilityCode::shower:
            item.シャワー = level(0);
            break;
        case FacilityCode::lookout:
            item.見晴台 = level(0);
            break;
        case FacilityCode::water_collector:
            item.採水設備 = row.integer(field::facility_level);
            break;
        case FacilityCode::escape:
            // For an escape facility, as for disaster control, the member merely marks the kind;
            // the level field is not read.
            item.脱出設備 = 1;
            break;
        case FacilityCode::disaster_control:
            item.災害制御 = 1;
            item.災害影響obj.効果値1 = row.real(field::facility_effect);
            break;
        case FacilityCode::barrier:
            item.pre_inv = 1;
            item.pre_inv_dp = row.real(field::barrier_strength);
            // The protection arrives in percent and is kept as a share, so 35 becomes 0.35. The
            // strength above is kept as it was sent.
            item.pre_dmg_dp = sg2(row.real(field::barrier_protection) / 100);
            break;
        case FacilityCode::nest:
            item.nes = row.integer(field::facility_level);
            break;
        case FacilityCode::store: {
            // For a store this field holds two percentages, where disaster control reads a single
            // real number from it. Dividing by 100.0 matters because the values are integers: 80
            // must become 0.8, not 0.
            const auto percents = row.leading_integers(field::facility_effect, 2);
            item.rat_def_p = sg2(percents[0] / 100.0);
            item.food_limit_p = sg2(percents[1] / 100.0);
            item.storage = row.integer(field::facility_level);
            break;
        }
    }
}

// Attack, defence and agility, then what only worn things have.
void read_bonuses(const MasterRow& row, EquipmentTraits& item) {
    const auto values = row.leading_integers(field::bonuses, 8);
    item.st効果 = values[0];
    item.df効果 = values[1];
    item.ag効果 = values[2];
    // Depends on `装備` being set before the call. Items that are only thrown, and edible ones, stop
    // here with just the three basic bonuses.
    if (item.装備 == EquipSlot::none) return;
    if (base::is_one_of(values[3], 1, 2)) item.雨防御効果 = values[3];
    // The table holds a flag here, which is turned into the factor 0.5.
    if (values[4] == 1) item.風邪p増加量低減p = 0.5;
    item.防寒lv = std::max(values[5], 0);
    // The sign is kept, unlike in the two neighbouring levels, because negative values draw
    // animals.
    item.mos = values[6];
    item.prev_overheat_lv = std::max(values[7], 0);
}

void read_weapon(const MasterRow& row, EquipmentTraits& item) {
    item.knife = item.armo_type == stabbing_type;
    // A throwable weapon of type 1 or 4 counts as type 2 in flight. Other types, and weapons that
    // are not thrown, keep their own type in `投げarmo_type`.
    const bool flies_point_first = item.投げ && base::is_one_of(item.armo_type, stabbing_type, slashing_type);
    item.投げarmo_type = flies_point_first ? thrusting_type : item.armo_type;
    row.read(field::transformations, [&](std::string_view text) {
        const Tokens tokens = tokens_of(text, 2);
        // Tokens come in pairs of chance and item id. Both lists grow together, so one index
        // serves both.
        for (std::size_t i = 0; i < tokens.size(); i += 2) {
            item.変性p.push_back(int_token(tokens[i]));
            item.変性id.push_back(int_token(tokens[i + 1]));
        }
    });
}

// Tells three cases apart: neither worn nor thrown, thrown only, and worn with or without
// throwing. `飲食可否` must have been read before.
void read_equipment(const MasterRow& row, ItemMasterRecord& item) {
    const int slot = row.integer(field::slot, 0, 2);
    item.投げ = row.integer(field::throwable) != 0;
    if (slot == 0 && !item.投げ) return;

    // Something edible keeps the slot `none` even when the table names one. The checks further
    // down therefore test `装備` and not `slot`, so such an item gets no JK score and no weapon
    // traits.
    if (!item.飲食可否) item.装備 = EquipSlot{slot};
    read_bonuses(row, item);
    if (slot == 0) {
        // For an item that is only thrown, the weapon type describes the throw, and `armo_type`
        // stays 0.
        item.投げarmo_type = row.integer(field::weapon_type);
        return;
    }
    item.armo_type = row.integer(field::weapon_type);
    item.safety_only_equip = row.integer(field::safety_only) != 0;
    if (item.装備 != EquipSlot::none) item.jks_d = row.real(field::jk_score);
    if (item.装備 == EquipSlot::weapon) read_weapon(row, item);
}

void read_conditions(std::string_view text, RecipeTraits& item) {
    // The enumerators are the positions of the parts in the text, and `part_count` follows from
    // them as 6. Their order is therefore part of the format.
    enum Part { terrain, weather, disaster, water, water_amount, time_band, part_count };
    const auto parts = parts_of(text, part_count);
    const auto condition = [&](Part part, auto build) {
        // An empty part gives no value at all, which keeps "no condition" distinct from a
        // condition whose list is empty.
        return parts[part].empty() ? std::nullopt : std::optional(build(tokens_of(parts[part])));
    };
    item.地形条件 = condition(terrain, 地形条件データ生成);
    item.天候条件 = condition(weather, 天候条件データ生成);
    item.災害条件 = condition(disaster, 災害条件データ生成);
    item.時間帯条件 = condition(time_band, 時間帯条件データ生成);
    // Water takes two parts, the kinds and the amount. The amount is parsed only when the kinds
    // are given, and the same tokens feed both the data for the rules and the data for display.
    item.必要水 = condition(water, [&](const Tokens& tokens) {
        return WaterRequirement{int_token(parts[water_amount]), 必要水データ生成(tokens),
                                必要水表記用データ生成(tokens)};
    });
}

void read_needs(const MasterRow& row, RecipeTraits& item) {
    row.read(field::materials, [&](std::string_view text) {
        // Tokens are pairs of item id and count, so 12 followed by 3 asks for three of item 12.
        const Tokens tokens = tokens_of(text, 2);
        for (std::size_t i = 0; i < tokens.size(); i += 2) {
            item.必要素材.push_back({int_token(tokens[i]), int_token(tokens[i + 1])});
            // The entry is already in the list when this throws, but the record under construction
            // is a local of `read_item` and is dropped with it.
            if (item.必要素材.back().count < 1) throw MalformedField("a material's count is below 1");
        }
    });
    row.read(field::tools, [&](std::string_view text) {
        const auto parts = parts_of(text, 2);
        // The first part lists the tools and the second the facilities, both in the same form.
        item.消費道具 = 必要道具設備データ生成(tokens_of(parts[0]));
        item.消費設備 = 必要道具設備データ生成(tokens_of(parts[1]));
    });
    row.read(field::conditions, [&](std::string_view text) { read_conditions(text, item); });
}

// Fills the skills according to the kind of recipe, then the needs, cost and yield that crafts and
// dishes share. An item of neither kind returns early and keeps the defaults for all of those.
void read_recipe(const MasterRow& row, ItemMasterRecord& item) {
    const RecipeCode kind{row.integer(field::recipe_kind)};
    item.製作 = kind == RecipeCode::craft;
    item.料理 = kind == RecipeCode::dish;
    if (item.製作) {
        item.必要器用さ = row.integer(field::dexterity);
        // A negative cooking skill on a craft is taken as no requirement.
        item.必要料理の腕 = std::max(row.integer(field::cooking_skill), 0);
        item.釣具 = row.integer(field::rod_level, 0, highest_level);
    } else if (item.料理) {
        item.必要料理の腕 = row.integer(field::cooking_skill);
        item.料理タイプ = CookingKind{row.integer(field::cooking_kind)};
    } else {
        return;
    }
    read_needs(row, item);
    const auto cost = row.leading_integers(field::cost, 2);
    item.cost = {cost[0], cost[1]};
    const auto exp = row.leading_integers(field::exp, 2);
    item.exp = {exp[0], exp[1]};
    item.exclude_bonus = row.integer(field::no_bonus) > 0;
    const auto yield = row.integers(field::yield, 2);
    // The first number is the item that is made instead and the second its units.
    item.別製作料理id = yield[0];
    item.別製作料理数単位 = yield[1];
}

void read_cures(const MasterRow& row, FoodTraits& item) {
    const auto values = row.integers(field::cures, 6);
    item.風邪確率低下量 = values[0];
    item.風邪回復量 = values[1];
    item.毒回復lv = values[2];
    item.幻覚回復lv = values[3];
    item.腹痛p回復量 = values[4];
    item.腹痛回復量 = values[5];
    // Just the two cure levels have a range to keep. A level of 4 is reported as a failure here
    // and not lowered to 3, unlike the excitement level among the food effects.
    for (const int level : {item.毒回復lv, item.幻覚回復lv}) {
        if (level < 0 || level > highest_level) row.fail(field::cures, "a level is not from 0 to 3");
    }
}

// Stores one effect, whose two values `a` and `b` mean different things for each kind. An effect
// given twice keeps the later values, since they are assigned and not added. A kind without a case
// leaves the item as it was.
void add_food_effect(FoodTraits& item, FoodEffect kind, std::string_view a, std::string_view b) {
    // The integer effects name the chance first: `stamina` with 30 and 50 is a 30 percent chance
    // of 50.
    const auto integers = [&](int& first, int& second) {
        first = int_token(a);
        second = int_token(b);
    };
    // The real-valued effects name the amount first and the chance second, the reverse of the
    // integer ones. `fixed_stamina` with 50 and 30 therefore sets `hp_up2` to 50 and `jkpup_p2` to
    // 30.
    const auto reals = [&](double& first, double& second) {
        first = real_token(a);
        second = real_token(b);
    };
    // Grades 1 to 4 are weak and short, weak and long, strong and short, strong and long.
    const auto lasting = [&](int& level, int& minutes, int& percent) {
        // Grades outside the range go to the nearest end, so 6 counts as 4 and gives level 2 for
        // 480 minutes, while 0 counts as 1 and gives level 1 for 240.
        const int grade = std::clamp(int_token(a), 1, highest_warming_grade);
        level = grade <= 2 ? 1 : 2;
        minutes = grade % 2 == 1 ? 240 : 480;
        percent = int_token(b);
    };
    switch (kind) {
        case FoodEffect::stamina:
            return integers(item.hp_up_p, item.hp_up);
        case FoodEffect::strength:
            return integers(item.st_up_p, item.st_up);
        case FoodEffect::agility:
            return integers(item.ag_up_p, item.ag_up);
        case FoodEffect::dexterity:
            return integers(item.de_up_p, item.de_up);
        case FoodEffect::cooking:
            return integers(item.co_up_p, item.co_up);
        case FoodEffect::cold_resistance:
            return integers(item.風邪抵抗_up_p, item.風邪抵抗_up);
        case FoodEffect::moisture:
            return integers(item.water_up_p, item.water_up);
        case FoodEffect::jk_factor:
            return reals(item.jkpup_dp, item.jkpup_p);
        case FoodEffect::jk_points:
            return reals(item.jkpup_d, item.jkpup12_p);
        case FoodEffect::fixed_stamina:
            return reals(item.hp_up2, item.jkpup_p2);
        case FoodEffect::warming:
            return lasting(item.温まり効果lv, item.温まり効果m, item.温まり効果p);
        case FoodEffect::cooling:
            return lasting(item.寒さ効果lv, item.寒さ効果m, item.寒さ効果p);
        case FoodEffect::calming:
            // Calming and excitement have no chance and no duration, so `b` is not used for them.
            item.落着効果lv = int_token(a);
            return;
        case FoodEffect::excitement:
            // A level of 5 is stored as 3.
            item.高揚効果lv = std::min(int_token(a, 0, largest_integer), highest_level);
            return;
    }
}

void read_food(const MasterRow& row, ItemMasterRecord& item) {
    // The cast limits the assignment to the `Toxins` base, so the rest of the record is left
    // alone.
    static_cast<Toxins&>(item) = row.toxins(field::toxins);
    // A dish counts as processed whatever the field says, which is why `read_recipe` has to run
    // before this.
    item.加工品 = item.料理 || row.integer(field::processed) == 1;
    item.rat_target = row.integer(field::spared_by_rats) == 1;
    item.形状 = FoodForm{row.integer(field::form, 0, 2)};
    item.体力回復量 = row.integer(field::stamina);
    item.潤い回復量 = row.integer(field::moisture);
    item.腹痛上昇値 = row.integer(field::stomach_ache);
    read_cures(row, item);
    row.read(field::food_effects, [&](std::string_view text) {
        // Tokens come in threes: the kind of effect and its two values.
        const Tokens tokens = tokens_of(text, 3);
        for (std::size_t i = 0; i < tokens.size(); i += 3) {
            add_food_effect(item, FoodEffect{int_token(tokens[i])}, tokens[i + 1], tokens[i + 2]);
        }
    });
}

}  // namespace

// Builds the record from one row. The flags for edible, tool and facility and the capacity are
// read before the specialised readers, because those and the conditions below rely on them.
ItemMasterRecord read_item(const MasterRow& row) {
    if (row.integer(field::id) != row.id()) row.fail(field::id, "it is not the record's number");
    ItemMasterRecord item;
    item.id = row.id();
    item.name = row.text(field::name);
    // Full-width percent signs in the description become ordinary ones.
    item.説明 = base::replace_all(row.text(field::description), "％", "%");
    item.単位 = row.text(field::unit);
    item.リスト名称黒塗り = row.integer(field::hidden_name) == 1;
    item.kigen = row.integer(field::shelf_life);
    item.耐久 = row.integer(field::durability);
    item.容量 = std::max(row.integer(field::capacity), 0);
    item.有限アイテム = row.integer(field::limit) != 0;
    item.飲食可否 = row.integer(field::edible) == 1;
    item.設備 = row.integer(field::facility_kind) != 0;
    // A facility is not marked as a story item, whatever its field holds.
    item.evアイテム = !item.設備 && row.integer(field::story_item) != 0;
    item.道具 = row.integer(field::is_tool) == 1;
    item.道具0 = row.integer(field::tool_recipe);
    // The same field holds an edible tool's effects.
    if (item.道具 && !(item.飲食可否 && item.容量 == 0)) item.迷防 = row.integer(field::pathfinding);
    item.ic_type = std::max(row.integer(field::collection_type), 0);
    // The number is read only for collected items; the others keep 0.
    if (item.ic_type > 0) item.ic_id = row.integer(field::collection_number);

    read_recipe(row, item);
    read_facility(row, item);
    read_equipment(row, item);
    // An edible item with a capacity is a water container, so it stays marked as edible but gets
    // no food traits.
    if (item.飲食可否 && item.容量 == 0) read_food(row, item);
    return item;
}

}  // namespace core
