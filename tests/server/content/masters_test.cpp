// The compiled masters as the game's own builders read them.
#include <gmock/gmock.h>

#include <set>

#include "base/number.h"
#include "base/text.h"
#include "game/core/master_builder.h"
#include "game/core/masters.h"
#include "server/content/compiler.h"
#include "server/content/wire.h"
#include "tests/server/content/draft.h"

namespace server::content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;

// Checks how content files end up in the masters that the game plays by. A test edits draft,
// compile() turns it into Content, build() hands that to core::build_masters, and the expectations
// then read the fields out of masters, so any edit must precede compile(), and build() must
// precede item() and values_of(). The tests of single entries each add or change one, while those
// of the whole content build from builtin() and leave draft alone. The last test needs no masters:
// it splits the compiled strings itself.
class CompiledMasters : public testing::Test {
protected:
    // The assertion can only return from this helper, so after a failed build the test goes on
    // with whatever masters holds.
    void build(const Content& content) {
        ASSERT_EQ(core::build_masters(masters, content.animal, content.item), std::nullopt);
    }

    // Only read_island runs here, not check_island, so a test entry may lack what the whole island
    // demands, such as a recipe that needs it.
    Content compile() {
        Problems problems;
        const Island island = read_island(draft.files(), problems);
        EXPECT_EQ(describe(problems), "");
        return to_content(island);
    }

    const ItemMasterRecord& item(int id) const { return masters.アイテムマスタ[id]; }

    // The values other than 0 that some item has in this field.
    template <class Field>
    std::set<int> values_of(Field field) const {
        // The set sorts and drops repeats, which lets callers list the expected levels once in
        // rising order. Its elements are int, so a fraction below 1 in a double field would become
        // 0 and be erased.
        std::set<int> values;
        for (const ItemMasterRecord& record : masters.アイテムマスタ.all()) values.insert(record.*field);
        values.erase(0);
        return values;
    }

    Draft draft;
    Masters masters;
};

TEST_F(CompiledMasters, ARecipeArrivesWhole) {
    // The raw string opens with a line break, so the new header starts on a line of its own
    // whatever the file ends with.
    draft.append("items/weapons.toml", R"(
        ['新顔']
        id = 900
        text = '説明'
        type = 'spear'
        attack = 31
        agility = -2
        durability = 40
        tool = true
        skill = 20
        minutes = 45
        effort = 6
        needs = { '石' = 2, '木の枝' = 3 }
        uses = { 'バール' = 4, '刃物' = 2, '火' = 1 }
        water = 30
        water_quality = 'rain'
        terrain = ['beach', 'lake']
        not_weather = 'rain'
        not_disaster = 'storm'
        time = 'night'
        variants = { 'ボロボロの刀' = 5 }
        after = { map = 25, explored = { anywhere = 2 }, held = { 'つる' = 7 } })");
    build(compile());

    const ItemMasterRecord& spear = item(900);
    // The jump to id 900 must leave a gap, not entries made up to fill it.
    EXPECT_FALSE(masters.アイテムマスタ.has(899));
    EXPECT_THAT(std::tie(spear.armo_type, spear.st効果, spear.ag効果, spear.耐久), FieldsAre(2, 31, -2, 40));
    EXPECT_THAT(spear.cost, FieldsAre(45, 6));
    // Each pair is an id and a count, and the order is not that of the ids: two of 石, id 2, come
    // before three of 木の枝, id 1.
    EXPECT_THAT(spear.必要素材, ElementsAre(ItemCount{2, 2}, ItemCount{1, 3}));
    // The one key uses is spread over two fields. 刃物 = 2 becomes a group marked true with three
    // items, each with the count 2; バール = 4 becomes a group marked false with its one item, and
    // comes second although it was written first. 火 goes to 消費設備 below.
    EXPECT_THAT(spear.消費道具.groups,
                ElementsAre(ToolGroup{true, {{101, 2}, {121, 2}, {25, 2}}}, ToolGroup{false, {{299, 4}}}));
    EXPECT_THAT(spear.消費設備.groups, ElementsAre(ToolGroup{true, {{140, 1}, {141, 1}, {142, 1}}}));
    // value() throws if the water was lost, so the arrow on the next line is reached only when
    // there is some.
    EXPECT_EQ(spear.必要水.value().量, 30);
    // One named quality arrives as every quality that will do: rain also admits clear and clean.
    EXPECT_THAT(spear.必要水->水質,
                ElementsAre(WaterQuality::rain, WaterQuality::clear, WaterQuality::clean));
    // The flag tells a list of what is allowed from a list of what is ruled out: terrain and time
    // give true, not_weather and not_disaster give false.
    EXPECT_EQ(spear.地形条件, (ConditionList{true, {4, 8}}));
    EXPECT_EQ(spear.天候条件, (ConditionList{false, {3}}));
    EXPECT_EQ(spear.災害条件, (ConditionList{false, {3}}));
    EXPECT_EQ(spear.時間帯条件, (ConditionList{true, {2}}));
    // Ids and chances travel in two parallel lists, so the same position in both must belong to
    // the same variant.
    EXPECT_THAT(spear.変性id, ElementsAre(44));
    EXPECT_THAT(spear.変性p, ElementsAre(5));

    // The keys of after become numbered conditions: map is cond1, explored is cond3 and held is
    // cond8. The place anywhere arrives as an empty optional, and seven of つる as id 3 with count
    // 7.
    const PendingRecipeEntry& waiting = masters.m_開示待ちアイテムobj.特殊.道具.back();
    EXPECT_THAT(std::tie(waiting.id, waiting.skill, waiting.cond1), FieldsAre(900, 20, 25));
    EXPECT_THAT(waiting.cond3, ElementsAre(FieldsAre(2, std::nullopt)));
    EXPECT_THAT(waiting.cond8, ElementsAre(FieldsAre(3, 7)));
}

TEST_F(CompiledMasters, AFoodArrivesWhole) {
    draft.append("items/foods.toml", R"(
        ['新顔']
        id = 900
        text = '説明'
        stamina = 11
        moisture = 12
        keeps = 13
        upset = 14
        rat_proof = true
        hallucination = { chance = 15, level = 2 }
        cures = { cold = 16, poison = 3 }
        raises = { agility = { chance = 17, by = 4 }, charm = { chance = 18, by = 50 } }
        found = { mountain = [0, 4, 0] }
        fished = [0, 0, 2])");
    build(compile());

    const ItemMasterRecord& food = item(900);
    EXPECT_THAT(std::tie(food.体力回復量, food.潤い回復量, food.kigen, food.腹痛上昇値),
                FieldsAre(11, 12, 13, 14));
    // A cure for poison must not be mistaken for a chance of it: 毒p stays 0 while 毒回復lv takes the
    // 3.
    EXPECT_THAT(std::tie(food.毒p, food.幻覚p, food.幻覚lv, food.風邪回復量, food.毒回復lv),
                FieldsAre(0, 15, 2, 16, 3));
    EXPECT_THAT(std::tie(food.ag_up_p, food.ag_up, food.jkpup12_p, food.jkpup_d), FieldsAre(17, 4, 18, 50));
    EXPECT_TRUE(food.rat_target);
    EXPECT_EQ(food.装備, EquipSlot::none);
    // In found, the position is the level and the value the class, which is stored counting from
    // 0: [0, 4, 0] means level 2, class 4, hence [2][3]. Likewise fished = [0, 0, 2] means a rod
    // of level 3, class 2, hence [3][1].
    EXPECT_THAT(masters.m_i食べ物エンカウント[Terrain::mountain][2][3], Contains(900));
    EXPECT_THAT(masters.m_釣りエンカウント[3][1], Contains(900));
}

TEST_F(CompiledMasters, AnAnimalArrivesWhole) {
    draft.append("animals/wildlife.toml", R"(
        ['新顔']
        id = 900
        stats = [50, 20, 10]
        experience = [3, 2, 1]
        attack = 'かんだ。'
        killing = 'かまれて'
        night = { ruins = [0, 3, 0] }
        swarm = { beach = 2 }
        drops = { '石' = 40 }
        resists = ['knife', 'bow']
        trap = 'large'
        trapped = { forest = 5 }
        trap_drops = { 'つる' = 60 })");
    build(compile());

    const AnimalMasterRecord& animal = masters.動物マスタ[900];
    EXPECT_THAT(std::tie(animal.hp, animal.st, animal.ag, animal.bat_mes, animal.end_mes),
                FieldsAre(50, 20, 10, "かんだ。", "かまれて"));
    EXPECT_THAT(animal.exp, FieldsAre(3, 2, 1));
    // The names knife and bow become the weapon type numbers 1 and 5.
    EXPECT_THAT(animal.armo_sminus, ElementsAre(1, 5));
    EXPECT_THAT(animal.drop_item, ElementsAre(ItemChance{2, 40}));
    EXPECT_THAT(animal.罠drop, ElementsAre(ItemChance{3, 60}));
    // Classes count from 0 here too: 3 at level 2 lands in [2] of the night, swarm = 2 in [1], and
    // trapped = 5 in [4].
    EXPECT_THAT(masters.m_aエンカウント[Terrain::ruins][2][TimeBand::night][2], Contains(900));
    EXPECT_THAT(masters.m_災害aエンカウント[Terrain::beach][1], Contains(900));
    EXPECT_THAT(masters.m_罠aエンカウント[2][Terrain::forest][3][TimeBand::day][4], Contains(900));
}

TEST_F(CompiledMasters, AWithdrawnRecipeIsAnnouncedAndLeavesTheBonus) {
    // The line break in the searched text keeps it from matching a longer id that begins with 386.
    draft.replace("items/tools.toml", "id = 386\n", "id = 386\nwithdrawn = true\n");
    const Content content = compile();
    build(content);
    // The exact text also shows that no other built-in item is withdrawn. The item itself stays in
    // the masters, where the next line finds it.
    EXPECT_EQ(content.del_item_str, "386");
    EXPECT_TRUE(item(386).exclude_bonus);
}

TEST_F(CompiledMasters, EveryKindAndLevelThatTheRulesKnowIsUsed) {
    build(builtin());
    using Record = ItemMasterRecord;
    for (const auto& category : masters.g_ic_arr) EXPECT_FALSE(category.empty());
    // ElementsAre wants the whole set, so this fails both when the last item of a type goes and
    // when a type outside the list appears.
    EXPECT_THAT(values_of(&Record::armo_type), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16));
    EXPECT_THAT(values_of(&Record::シェルター), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(values_of(&Record::罠lv), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(values_of(&Record::防寒lv), ElementsAre(1, 2, 3, 4));
    for (int Record::*kind : {&Record::脱出設備, &Record::災害制御, &Record::pre_inv})
        EXPECT_THAT(values_of(kind), ElementsAre(1));
    for (int Record::*field : std::initializer_list<int Record::*>{
             &Record::ベッド, &Record::たき火, &Record::トイレ, &Record::シャワー, &Record::見晴台,
             &Record::採水設備, &Record::storage, &Record::釣具, &Record::毒回復lv, &Record::幻覚回復lv}) {
        EXPECT_THAT(values_of(field), ElementsAre(1, 2, 3));
    }
    for (int Record::*field : std::initializer_list<int Record::*>{
             &Record::nes, &Record::迷防, &Record::雨防御効果, &Record::落着効果lv, &Record::高揚効果lv,
             &Record::温まり効果lv, &Record::寒さ効果lv}) {
        EXPECT_THAT(values_of(field), ElementsAre(1, 2));
    }
    // One food effect of each kind that the rules know, and one special recipe of each condition.
    for (double Record::*chance :
         std::initializer_list<double Record::*>{&Record::jkpup12_p, &Record::jkpup_p2}) {
        // These chances are doubles, which values_of would cut down to whole numbers, so the
        // records are searched directly.
        EXPECT_THAT(masters.アイテムマスタ.all(), Contains(testing::Field(chance, testing::Gt(0))));
    }
    for (int Record::*chance : std::initializer_list<int Record::*>{
             &Record::hp_up_p, &Record::st_up_p, &Record::ag_up_p, &Record::de_up_p, &Record::co_up_p,
             &Record::風邪抵抗_up_p, &Record::water_up_p}) {
        EXPECT_FALSE(values_of(chance).empty());
    }
    // Gathered over all three lists, so one recipe may supply several: one with cond1, cond3 and
    // cond8 set adds 1, 3 and 8.
    std::set<int> conditions;
    const auto& special = masters.m_開示待ちアイテムobj.特殊;
    for (const auto* list : {&special.道具, &special.装備, &special.設備}) {
        for (const PendingRecipeEntry& entry : *list) {
            const std::array open{entry.cond1.has_value(), !entry.cond2.empty(),    !entry.cond3.empty(),
                                  entry.cond4.has_value(), entry.cond5.has_value(), !entry.cond6.empty(),
                                  entry.cond7.has_value(), !entry.cond8.empty()};
            for (std::size_t kind = 0; kind < open.size(); ++kind) {
                if (open[kind]) conditions.insert(static_cast<int>(kind) + 1);
            }
        }
    }
    EXPECT_THAT(conditions, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

// A food kept from rats has its field taken for that, and the game would then throw it as nothing.
TEST_F(CompiledMasters, EveryThrowableFliesAsAWeaponType) {
    build(builtin());
    for (const ItemMasterRecord& record : masters.アイテムマスタ.all()) {
        // Items that are not thrown may have the type 0. EXPECT lets the loop name every offender
        // in one run.
        if (record.投げ) {
            EXPECT_GT(record.投げarmo_type, 0) << record.name;
        }
    }
}

TEST(CompiledTables, HaveTheShapesThatTheGameSplitsThemInto) {
    const Content& content = builtin();
    const auto groups = base::split(content.encount, ",");
    // Asserted, not expected, because groups[6] is read below.
    ASSERT_EQ(groups.size(), 12U);
    for (const std::string& group : groups) EXPECT_EQ(base::split(group, ":").size(), 6U);
    // Six groups of the day come first, then six of the night; equal ones would suggest that the
    // day was written twice.
    EXPECT_NE(groups[0], groups[6]) << "the night starts at the seventh group";

    const auto config = base::split(content.config, ",");
    ASSERT_EQ(config.size(), 27U);
    // Fields are found by position and compared as text, so a number printed as 0.250 would fail
    // as well.
    EXPECT_THAT(std::tie(config[1], config[4], config[15], config[24]), FieldsAre("0", "0.25", "30", "0"));

    EXPECT_THAT(content.stickers, testing::StartsWith("1,はじめての朝,1,10 3 0,0,0,0,2,"));
    EXPECT_THAT(content.stickers, testing::HasSubstr(",22,いかだの船長,3,70 11 0,0,110,0,"));
    // Ten commas for each item means that the last record is closed by a comma too; a list merely
    // joined by commas would have one fewer.
    EXPECT_EQ(std::ranges::count(content.additem, ','), 10 * std::ssize(content.starting_items));
    EXPECT_EQ(std::ranges::count(content.shimei, ','), 2 * std::ssize(content.names));
}

}  // namespace
}  // namespace server::content
