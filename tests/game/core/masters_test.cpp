/*
 * Checks how `core::build_masters` turns the raw item and animal text into lookup tables. Tests
 * describe a record as a sparse map from zero-based field position to value; `item_text` and
 * `animal_text` pad it to full width and join it, and `build` parses the result and expects no
 * fault. `item` is the shortcut for a single record. Most expected lists are exact, so they also
 * prove that no other record was filed there. The malformed cases go through `fault_of`, which
 * also demands that a refused text leaves the earlier tables as they were.
 */
#include "game/core/masters.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "game/core/master_builder.h"
#include "protocol/lists.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// The fields of a record that are not empty.
using Record = std::map<int, std::string>;

// An "x" in field 1 marks an unused place, for items and animals alike.
const Record hole{{1, "x"}};

std::string text_of(const Record& record, int size, std::string_view separator) {
    protocol::Fields fields(size);
    for (const auto& [position, value] : record) fields.at(position) = value;
    return protocol::join_closed(fields, separator);
}

std::string item_text(std::vector<Record> items) {
    std::string text;
    int id = 0;
    for (Record& item : items) {
        // Ids count from 1 in list order. `emplace` keeps a value that the test has put in field
        // 36 itself, which is how a wrong id can be tried.
        item.emplace(36, base::cat(++id));
        text += text_of(item, 49, "|");
    }
    return text;
}

std::string animal_text(const std::vector<Record>& animals) {
    std::string text;
    for (const Record& animal : animals) text += text_of(animal, 31, ",");
    return text;
}

// The animals default to one hole because an empty animal text is refused.
Masters build(const std::vector<Record>& items, const std::vector<Record>& animals = {hole}) {
    Masters masters;
    EXPECT_EQ(core::build_masters(masters, animal_text(animals), item_text(items)), std::nullopt);
    return masters;
}

ItemMasterRecord item(const Record& fields) {
    // The lone record has id 1, so recipes tested this way can name only item 1, themselves, as an
    // ingredient.
    return build({fields}).アイテムマスタ[1];
}

auto holds_recipe(ItemId id) {
    return ElementsAre(Field(&PendingRecipeEntry::id, id));
}

TEST(ItemMaster, AHoleKeepsItsPlaceAndReachesNoTable) {
    const Masters m = build({{{1, "x"}, {10, "3"}}, {{1, "石"}, {10, "5"}, {29, "50％の石"}}});
    EXPECT_FALSE(m.アイテムマスタ.has(1));
    EXPECT_FALSE(m.アイテムマスタ.has(3));
    // The size includes the unused index 0 and the hole, so item 2 can be looked up by its id.
    EXPECT_EQ(m.アイテムマスタ.size(), 3);
    EXPECT_EQ(m.アイテムマスタ[2].説明, "50%の石");
    // The hole carried a limit of 3, which must not show up here. In the description above, the
    // full-width percent sign has become the plain one.
    EXPECT_EQ(m.m_有限アイテムobj, (LimitedItemCounts{{2, 5}}));
}

TEST(ItemMaster, FilesFindsByKindTerrainBandAndRarity) {
    // Three bands of six terrains. A number n above zero files the item under slot n - 1: the last
    // one, 5, is band 3 and ruins, slot 4. The 2 at index 1 is band 1 and grassland, slot 1.
    const std::string classes = "0 2 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 5";
    const Masters m =
        build({{{3, classes}, {16, "1"}}, {{3, classes}}, {{3, classes}, {20, "7"}, {27, "0 3 1"}}});
    EXPECT_THAT(m.m_i食べ物エンカウント[Terrain::grassland][1][1], ElementsAre(1));
    EXPECT_THAT(m.m_i食べ物エンカウント[Terrain::landing][2][0], ElementsAre(1));
    // Exactly item 2: food goes to its own table, and the item tied to a special terrain goes to
    // that terrain's table.
    EXPECT_THAT(m.m_iエンカウント[Terrain::ruins][3][4], ElementsAre(2));
    EXPECT_THAT(m.m_特殊地形限定アイテムenc[SpecialTerrain::geyser][Terrain::ruins][3][4], ElementsAre(3));
    EXPECT_THAT(m.m_釣りエンカウント[1], testing::Each(IsEmpty()));
    // The same rule in field 27: its second number, 3, gives list 2 and slot 2, and the leading 0
    // files nothing in list 1.
    EXPECT_THAT(m.m_釣りエンカウント[2][2], ElementsAre(3));
}

TEST(ItemMaster, APlainRecipeWaitsInEveryListAndASpecialOneInTheFirst) {
    // Fields 11, 12 and 43 each earn this recipe a place in one list, so it waits in three at
    // once.
    const Record plain{{4, "1"}, {5, "12"}, {11, "4"}, {12, "1"}, {43, "1"}};
    Record special = plain;
    special[38] = "2 1 0 3 n 2 9 0 0";
    // This one also has a 1 in field 12 but appears in none of the lists checked below, which hold
    // exactly recipe 1.
    const Record umbrella{{4, "1"}, {12, "1"}, {40, "8"}};
    const Masters m = build({plain, special, umbrella, {{4, "2"}, {6, "7"}, {26, "2"}}});

    const WaitingRecipes& waiting = m.m_開示待ちアイテムobj;
    EXPECT_THAT(waiting.製作.道具, holds_recipe(1));
    EXPECT_THAT(waiting.製作.設備, holds_recipe(1));
    EXPECT_THAT(waiting.製作.装備, holds_recipe(1));
    EXPECT_THAT(waiting.特殊.設備, IsEmpty());
    ASSERT_THAT(waiting.特殊.道具, holds_recipe(2));
    const PendingRecipeEntry& entry = waiting.特殊.道具[0];
    EXPECT_EQ(entry.skill, 12);
    EXPECT_EQ(entry.f, 3);
    EXPECT_THAT(entry.cond2, ElementsAre(1));
    EXPECT_THAT(entry.cond3, ElementsAre(PendingRecipeEntry::Explored{2, std::nullopt}));
    ASSERT_THAT(waiting.料理.焼き, holds_recipe(4));
    // A dish takes its skill from field 6, while the crafted recipes take theirs from field 5.
    EXPECT_EQ(waiting.料理.焼き[0].skill, 7);
    EXPECT_EQ(m.m_料理ボーナスarr, (MadeCounts{{4, 0}}));
}

TEST(ItemMaster, ReadsWhatARecipeNeeds) {
    // In field 8 the slash parts tools from facilities, #0 opens a group read as true and #1 one
    // read as false, each followed by pairs of id and count. Field 9 holds terrain, weather,
    // disaster, water quality and water amount between slashes, and an @ sets the flag on a
    // condition list.
    const auto recipe = item(
        {{4, "1"}, {7, "1 3"}, {8, "#3 #0 1 3 1 4 #1 1 2/#0 1 5"}, {9, "@ 4 6/3//@ 4 3/20/"}, {32, "30 5"}});
    EXPECT_THAT(recipe.必要素材, ElementsAre(ItemCount{1, 3}));
    EXPECT_THAT(recipe.消費道具.groups,
                ElementsAre(ToolGroup{true, {{1, 3}, {1, 4}}}, ToolGroup{false, {{1, 2}}}));
    EXPECT_THAT(recipe.消費設備.groups, ElementsAre(ToolGroup{true, {{1, 5}}}));
    EXPECT_EQ(recipe.地形条件, (ConditionList{true, {4, 6}}));
    EXPECT_EQ(recipe.天候条件, (ConditionList{false, {3}}));
    EXPECT_EQ(recipe.災害条件, std::nullopt);
    EXPECT_EQ(recipe.cost.stamina, 5);

    using enum WaterQuality;
    ASSERT_TRUE(recipe.必要水);
    EXPECT_EQ(recipe.必要水->量, 20);
    // The qualities were written as 4 3. The working list is sorted while the one for display
    // keeps the written order.
    EXPECT_THAT(recipe.必要水->水質, ElementsAre(clear, clean));
    EXPECT_THAT(recipe.必要水->表記用.qualities, ElementsAre(clean, clear));
    EXPECT_THAT(core::必要水データ生成({"1"}), ElementsAre(rain, clear, clean));
    EXPECT_THAT(core::必要水データ生成({"#"}), ElementsAre(muddy, rain, clear, clean));
}

TEST(ItemMaster, SharedFieldsMeanWhatTheKindOfFacilitySays) {
    // Field 30 depends on field 11: the form of a trap here, the level of a shelter for 2, and an
    // event mark only where the item is no facility.
    EXPECT_EQ(item({{11, "1"}, {30, "3"}}).罠type, 1);
    EXPECT_EQ(item({{11, "1"}, {30, "4"}}).罠type, 2);
    EXPECT_FALSE(item({{11, "2"}, {30, "1"}}).evアイテム);
    EXPECT_TRUE(item({{30, "1"}}).evアイテム);
    const auto store = item({{11, "15"}, {13, "35 20"}, {30, "2"}});
    // Percentages are stored as fractions, 35 as 0.35.
    EXPECT_EQ(store.rat_def_p, 0.35);
    EXPECT_EQ(store.food_limit_p, 0.2);
    EXPECT_EQ(item({{11, "12"}, {39, "15"}, {40, "30"}}).pre_dmg_dp, 0.3);
}

TEST(ItemMaster, ReadsWeaponsArmourAndThrowables) {
    const auto knife = item({{12, "1"}, {13, "9 1 -2"}, {40, "1"}, {41, "1"}, {44, "5 1"}});
    EXPECT_TRUE(knife.knife);
    // The meaning of field 13 follows field 12: in a weapon's list the third number is agility,
    // while armour spreads eight numbers over its own traits.
    EXPECT_EQ(knife.ag効果, -2);
    EXPECT_EQ(knife.投げarmo_type, 2);
    EXPECT_THAT(knife.変性p, ElementsAre(5));

    const auto coat = item({{12, "2"}, {13, "0 4 0 2 1 3 -1 1"}, {39, "1.5"}});
    EXPECT_EQ(coat.装備, EquipSlot::armour);
    EXPECT_EQ(coat.雨防御効果, 2);
    EXPECT_EQ(coat.風邪p増加量低減p, 0.5);
    EXPECT_EQ(coat.防寒lv, 3);
    EXPECT_EQ(coat.mos, -1);
    EXPECT_EQ(coat.jks_d, 1.5);

    const auto stone = item({{13, "6 0 0"}, {40, "3"}, {41, "1"}});
    EXPECT_EQ(stone.st効果, 6);
    EXPECT_EQ(stone.投げarmo_type, 3);
    // Without a kind in field 12 the stone is no weapon to wield, yet it keeps its strength and
    // can be thrown.
    EXPECT_EQ(stone.armo_type, 0);
}

TEST(ItemMaster, ReadsFoodUnlessItIsAContainer) {
    // Field 37 pairs a chance with a level, and a chance of 0 drops the level: 0 2 gives no
    // poison, 30 1 gives level 1. Field 39 comes in triples of code and two values, and the
    // unknown code 99 is passed over.
    Record fields{{12, "1"}, {16, "1"}, {18, "25"}, {37, "0 2 30 1"}, {39, "10 3 40 1 20 2 99 0 0"}};
    const auto food = item(fields);
    // Field 12 alone would make this a weapon; being food wins.
    EXPECT_EQ(food.装備, EquipSlot::none);
    EXPECT_TRUE(food.rat_target);
    EXPECT_EQ(food.毒lv, 0);
    EXPECT_EQ(food.幻覚lv, 1);
    EXPECT_EQ(std::tuple(food.温まり効果lv, food.温まり効果p, food.温まり効果m), std::tuple(2, 40, 240));
    EXPECT_EQ(std::tuple(food.hp_up_p, food.hp_up), std::tuple(20, 2));
    EXPECT_EQ(food.体力回復量, 25);

    fields[22] = "500";
    EXPECT_EQ(item(fields).容量, 500);
    // A capacity makes it a container, and the 25 in field 18 is then no longer read as stamina.
    EXPECT_EQ(item(fields).体力回復量, 0);
}

TEST(ItemMaster, FilesCollectedItemsUnderTheirCategory) {
    const Masters m = build({{{31, "7"}, {34, "2"}, {35, "225"}}});
    ASSERT_EQ(m.g_ic_arr[23].size(), 1);
    EXPECT_EQ(m.g_ic_arr[23][0].ic_id, 7);
    EXPECT_EQ(m.g_ic_arr[23][0].rarity, "R");
}

TEST(AnimalMaster, ReadsItsRecord) {
    const Masters m =
        build({{}}, {{{1, "x"}, {2, "名前だけ"}},
                     {{2, "ヘビ"}, {6, "1 40"}, {7, "3 2"}, {26, "30 2 0 1"}, {27, "1 4//3/"}}});
    EXPECT_FALSE(m.動物マスタ.has(1));
    const AnimalMasterRecord& snake = m.動物マスタ[2];
    EXPECT_EQ(snake.name0, "ヘビ");
    EXPECT_THAT(snake.drop_item, ElementsAre(ItemChance{1, 40}));
    EXPECT_EQ(std::tuple(snake.exp.st, snake.exp.ag), std::tuple(2, 0));
    // The rule for food holds here too: the second pair, 0 1, has no chance and so leaves level 0.
    EXPECT_EQ(std::tuple(snake.毒p, snake.毒lv, snake.幻覚lv), std::tuple(30, 2, 0));
    EXPECT_THAT(snake.armo_lplus, ElementsAre(1, 4));
    EXPECT_THAT(snake.armo_sminus, ElementsAre(3));
}

TEST(AnimalMaster, FilesEncountersAndCatches) {
    // One number per terrain: the 2 in fourth place means mountain, filed in slot 1.
    const std::string mountain = "0 0 0 2 0 0";
    const Masters m = build({hole}, {{{16, mountain}, {8, "1"}, {29, mountain}},
                                     {{16, mountain}, {10, "1"}, {9, "1"}, {18, mountain}},
                                     {{16, mountain}, {10, "1"}, {28, "6"}}});
    using enum TimeBand;
    // Only animal 1 is listed, so the trapped animal and the one tied to the spring stay out of
    // the ordinary table.
    EXPECT_THAT(m.m_aエンカウント[Terrain::mountain][2][night][1], ElementsAre(1));
    EXPECT_THAT(m.m_災害aエンカウント[Terrain::mountain][1], ElementsAre(1));
    EXPECT_THAT(m.m_罠aエンカウント[1][Terrain::mountain][1][day][1], ElementsAre(2));
    // The same animal is filed for both trap types.
    EXPECT_THAT(m.m_罠aエンカウント[2][Terrain::mountain][1][day][1], ElementsAre(2));
    EXPECT_THAT(m.m_特殊地形aエンカウント[Terrain::mountain][SpecialTerrain::spring][2][night][1],
                ElementsAre(3));
}

// What the server may send beyond the levels and forms that the game has rules for.
TEST(ItemMaster, AcceptsLevelsAndFormsBeyondThoseThatTheRulesKnow) {
    const auto edible_tool = item({{15, "1"}, {16, "1"}, {39, "1 30 5"}});
    // Being edible decides how field 39 is read: as the triple for a rise, 30 and 5, and not as a
    // trait of the tool.
    EXPECT_EQ(edible_tool.迷防, 0);
    EXPECT_EQ(std::tuple(edible_tool.hp_up_p, edible_tool.hp_up), std::tuple(30, 5));

    const auto trap = item({{11, "1"}, {30, "5"}});
    EXPECT_EQ(std::tuple(trap.罠lv, trap.罠type), std::tuple(5, 1));
    // Facility levels are kept as sent; `world::level_in_use` brings them down to the known range
    // when they are used.
    EXPECT_EQ(item({{11, "2"}, {30, "8"}}).シェルター, 8);
    EXPECT_EQ(item({{11, "5"}, {30, "4"}}).たき火, 4);

    const auto hot_drink = item({{16, "1"}, {39, "10 5 40 8 4 0"}});
    // Food effects are capped while reading: the warmth of 5 lasts 480 but stays at level 2, and
    // the 4 of code 8 becomes 3.
    EXPECT_EQ(std::tuple(hot_drink.温まり効果lv, hot_drink.温まり効果m, hot_drink.温まり効果p),
              std::tuple(2, 480, 40));
    EXPECT_EQ(hot_drink.高揚効果lv, 3);

    const Masters m = build({{{31, "1"}, {34, "3"}, {35, "10"}}});
    EXPECT_EQ(m.g_ic_arr[1].at(0).viz, CollectionEntry::Veil::name);
}

TEST(ItemMaster, AGroupOfToolsUnderAMarkOfAnotherKindImposesNothing) {
    // Only #0 and #1 open a usable group. The pairs after #2 and #9 are dropped, so the second
    // part ends up with no requirement.
    const auto recipe = item({{4, "1"}, {8, "#3 #2 1 3 #1 1 2/#3 #9 1 4"}});
    EXPECT_TRUE(recipe.消費道具.grouped);
    EXPECT_THAT(recipe.消費道具.groups, ElementsAre(ToolGroup{false, {{1, 2}}}));
    EXPECT_TRUE(recipe.消費設備.empty());
}

std::string fault_of(std::string_view animals, std::string_view items) {
    // The earlier table is filled first, so that a parser writing into it before finding the fault
    // would be caught.
    Masters masters = build({{{1, "前の石"}}});
    const auto fault = core::build_masters(masters, animals, items);
    EXPECT_EQ(masters.アイテムマスタ[1].name, "前の石");
    // Wrongly accepted input yields a text that no expected prefix matches, so the caller's check
    // fails.
    return fault.value_or("accepted");
}

TEST(MalformedMaster, IsRefusedWithTheRecordAndField) {
    // Each record has one bad field, for example a count without its partner, an id that does not
    // exist, a number out of range, or in field 36 an id that is already taken.
    const Record items[] = {{{3, "1 2"}},      {{7, "1 2 1"}},  {{7, "9 1"}}, {{8, "1 2"}},  {{8, "#3 1 2/"}},
                            {{8, "#3 #2 1/"}}, {{9, "9/////"}}, {{20, "3"}},  {{23, "abc"}}, {{24, "1e99"}},
                            {{27, "0 0 6"}},   {{35, "15"}},    {{36, "1"}},  {{38, "2 1"}}, {{38, "6 9 1"}}};
    for (Record bad : items) {
        // The map is ordered, so this is the field under test. It must be read before field 4 is
        // added, which would otherwise come first for most of them.
        const int field = bad.begin()->first;
        bad[4] = "1";
        EXPECT_THAT(fault_of(animal_text({hole}), item_text({{}, bad})),
                    StartsWith(base::cat("item 2, field ", field, ":")));
    }
    const Record animals[] = {
        {{1, "0 0 0 0 0 -1"}}, {{6, "9 50"}}, {{9, "4"}}, {{26, "10 4 0 0"}}, {{27, "1/2"}}};
    for (const Record& bad : animals) {
        EXPECT_THAT(fault_of(animal_text({bad}), item_text({{}})),
                    StartsWith(base::cat("animal 1, field ", bad.begin()->first, ":")));
    }
    // The extra record stops after fields 0 and 1, so the fault lies at field 2.
    EXPECT_THAT(fault_of(animal_text({hole}), item_text({{}}) + "a|b|"), StartsWith("item 2, field 2:"));
    EXPECT_THAT(fault_of("", item_text({{}})), StartsWith("animal 1, field 0:"));
}

}  // namespace
