/*
 * Checks what an exploration brings, from the slot under the cursor to the items, injuries,
 * messages and endings that follow. A few tests tap the real button through explore, while most
 * call the meeting code through meet and compare the script lines it writes. Tests choose the
 * outcome by filling the pools and queueing dice, then read inventory, cursor and flags from g.
 */
#include "game/world/explore.h"

#include "game/core/game_time.h"
#include "game/core/tables/ids.h"
#include "game/ui/command_pages.h"
#include "game/world/inventory.h"
#include "game/world/meetings.h"
#include "tests/game/world/island_fixture.h"

namespace {

using testing::Contains;
using world::Roaming;

class ExploreTest : public IslandTest {
protected:
    std::string explore() {
        tap("win_main.mc_cmdbtn1.btn_1");
        return read_messages();
    }

    // Runs one meeting without the button or the message window. The action is begun first and the
    // meeting prepared before it is met, all on one script, so the lines come back in the order
    // she would read them.
    std::vector<std::string> meet(Roaming roaming = Roaming::exploring) {
        core::begin_action(g);
        Script script;
        world::prepare_meeting(g, script);
        world::meet(g, script, roaming);
        return lines_of(script);
    }

    // A find of three items.
    std::string find_among(std::vector<ItemId> pool) {
        fill_pools(EncounterKind::material);
        g.g_get_encount = std::move(pool);
        // The highest quantity roll gives the three items; the line returned is the one that names
        // them.
        dice.roll(100, 100);
        return meet().at(0);
    }
};

TEST_F(ExploreTest, ATapSpendsTimeAndBringsWhatTheNextSlotHolds) {
    const ItemId stick = invent("えだ");
    g.encount[1] = EncounterKind::food;
    g.g_get_encount.assign(200, stick);
    const int start = core::now_minutes(g);
    dice.always = 0.5;
    EXPECT_THAT(explore(), HasSubstr("えだを見つけた！"));
    EXPECT_EQ(world::count_of(g, stick), 1);
    EXPECT_EQ(core::now_minutes(g) - start, 20);
    EXPECT_EQ(degree(), 1);

    build({{invent("やぐら", [](auto& item) { item.見晴台 = 1; }), 9}});
    EXPECT_THAT(explore(), HasSubstr("何もないようだ。"));
    // The second walk adds 17 to the 20 of the first, as the lookout shortens it, and degree()
    // gains 5 where the first walk gained 1.
    EXPECT_EQ(g.g_滞在時間, 37);
    EXPECT_EQ(degree(), 6);
}

TEST_F(ExploreTest, ACharmAndThenAPlushToyTakeHerPlaceBeforeSheDies) {
    world::add_count(g, core::m_お守りid, 1);
    world::add_count(g, core::m_ぬいぐるみid, 1);
    for (const char* saviour : {"お守りが身代わり", "ぬいぐるみが身代わり"}) {
        g.体力 = 1;
        EXPECT_THAT(explore(), HasSubstr(saviour));
        // The saviour restores half of the maximum, rounded up: a maximum of 7 would give 4. She
        // holds both from the start, so the loop also checks that the charm goes first.
        EXPECT_EQ(g.体力, (g.最大体力 + 1) / 2);
    }
    g.体力 = 1;
    world::探索(g);
    EXPECT_EQ(g.g_obj_ed.end_id, 14);
    EXPECT_EQ(degree(), 0);
}

TEST_F(ExploreTest, AFindIsGroupedAndEachItemGoesWhereItBelongs) {
    const ItemId jar = invent("びん", [](auto& item) { item.容量 = item.耐久 = 5; });
    const ItemId club = invent("ぼう", [](auto& item) { item.耐久 = 7; });
    const ItemId nut = invent("木の実", [](auto& item) {
        item.飲食可否 = true;
        item.体力回復量 = item.kigen = 4;
        item.別製作料理数単位 = 3;
    });
    // Equal items are grouped in the order they first turn up. Each nut slot counts as 3, so two
    // slots read as 6, while the larder gets two entries worth 4 each, 8 in all.
    EXPECT_EQ(find_among({jar, nut, nut}), "びんと、木の実を6個見つけた！");
    EXPECT_EQ(g.水入れ容器.back().入れ物id, jar);
    EXPECT_THAT(g.食べ物詳細, ElementsAre(FoodInstance{nut, 4}, FoodInstance{nut, 4}));
    EXPECT_EQ(g.g_総カロリー, 8);
    EXPECT_EQ(g.g_enc_key, 2);

    EXPECT_EQ(find_among({club, jar, club}), "ぼうを2個と、びんを見つけた！");
    EXPECT_EQ(g.道具詳細.back(), (ToolInstance{club, 7}));
    EXPECT_EQ(g.g_取得アイテム数obj[club], 2);
}

TEST_F(ExploreTest, AFindPassesOverWhatSheMayNotHave) {
    const ItemId stone = invent("石");
    const ItemId gem = invent("宝石", [](auto& item) { item.有限アイテム = true; });
    const ItemId photo = invent("写真", [](auto& item) { item.evアイテム = true; });
    g.g_有限アイテムobj[gem] = 1;
    g.g_中断調整 = 1;
    // Five slots are used for three items: the second gem is passed over because only one was
    // left, and the moon fragment is skipped too. The -1 marks the gem as used up.
    EXPECT_EQ(find_among({gem, gem, stone, core::m_月のかけらid, stone}), "宝石と、石を2個見つけた！");
    EXPECT_EQ(g.g_有限アイテムobj[gem], -1);
    EXPECT_EQ(g.g_中断調整, 0);

    // An event item is found alone. The stones around it are not handed over, so the count stays
    // at the 2 from the find before.
    EXPECT_EQ(find_among({stone, photo, stone}), "写真を見つけた！");
    EXPECT_EQ(g.g_object.evアイテムid, photo);
    EXPECT_EQ(world::count_of(g, stone), 2);
}

TEST_F(ExploreTest, ASlotWithNothingBehindItIsNothing) {
    g.g_iエンカウント = {};
    g.g_i食べ物エンカウント = {};
    g.g_pdrop.clear();
    for (EncounterKind kind :
         {EncounterKind::material, EncounterKind::animal, EncounterKind::remains, EncounterKind::rival}) {
        fill_pools(kind);
        g.g_get_encount.clear();
        // A 0 in the animal pool means no animal, so this slot too must end as nothing.
        g.animal_encount.assign(200, 0);
        EXPECT_EQ(meet().at(0), "何もないようだ。");
    }
}

TEST_F(ExploreTest, TheQuantityOfAFindFollowsTheLevelAndTheLight) {
    struct Case {
        int level, roll;
        TimeBand band;
        int quantity;
    };
    for (const Case c :
         {Case{1, 60, TimeBand::day, 1}, Case{1, 61, TimeBand::day, 2}, Case{3, 91, TimeBand::day, 5},
          Case{3, 100, TimeBand::night, 2}, Case{6, 100, TimeBand::day, 2}}) {
        g.g_探索lv = c.level;
        g.g_時間帯 = c.band;
        dice.roll(c.roll, 100);
        EXPECT_EQ(world::取得数算出(g), c.quantity) << c.level << " " << c.roll;
    }
    // Level 6 and daylight carry over from the last row, and there even a lookout of 3 does not
    // raise the quantity above 2.
    build({{invent("やぐら", [](auto& item) { item.見晴台 = 3; }), 9}});
    dice.roll(100, 100);
    EXPECT_EQ(world::取得数算出(g), 2);
}

TEST_F(ExploreTest, SheNeverStumblesTwiceRunningAndShoesWearInstead) {
    g.encount[0] = g.encount[1] = EncounterKind::stumble;
    const double hygiene = g.衛生;
    // A stumble on the road costs no hygiene, while the same stumble during exploration costs 4.
    EXPECT_THAT(meet(Roaming::travelling), Contains("つまずいて転んでしまった。"));
    EXPECT_EQ(g.衛生, hygiene);
    EXPECT_THAT(meet(), Contains("つまずいて転んでしまった。"));
    EXPECT_EQ(g.衛生, hygiene - 4);
    EXPECT_EQ(meet().at(0), "何もないようだ。");
    EXPECT_EQ(g.g_enc_key, 2);

    const ItemId shoes = invent("わらじ");
    world::add_count(g, shoes, 1);
    // With 2 uses left, the shoes absorb the first stumble silently; the second uses them up,
    // reports it and removes the entry. Resetting g_enc_key brings her back to the stumble slots.
    g.g_shoes_arr = {{.id = shoes, .able = 2}};
    g.g_enc_key = 0;
    EXPECT_EQ(meet().at(0), "何もないようだ。");
    g.g_enc_key = 0;
    EXPECT_EQ(meet().at(0), "わらじがこわれました。");
    EXPECT_THAT(g.g_shoes_arr, IsEmpty());
}

// A find takes the slots after its own, so it may end on a stumble slot that she never met.
TEST_F(ExploreTest, AFindThatEndsOnAStumbleSlotMovesHerAsAFind) {
    EXPECT_EQ(find_among(std::vector<ItemId>(200, invent("石"))), "石を3個見つけた！");
    ASSERT_EQ(g.g_enc_key, 2);
    // Set only after the find, on the slot where the cursor came to rest, so she never met it as a
    // stumble.
    g.encount[2] = EncounterKind::stumble;
    g.g_object.虹 = true;
    dice.always = 0.5;
    ui::check_emotion(g, "_探索");
    EXPECT_FALSE(g.g_object.虹) << "the rainbow she saw while finding them is what moves her";

    core::begin_action(g);
    g.g_enc_key = 2;
    // The stumble history is cleared so that slot 2 can trip her this time; meet is then called
    // directly to use the slot the cursor is on.
    g.g_直近転倒履歴 = 0;
    Script script;
    world::meet(g, script, Roaming::exploring);
    g.g_object.虹 = true;
    ui::check_emotion(g, "_探索");
    EXPECT_TRUE(g.g_object.虹) << "a stumble outweighs a rainbow";
}

TEST_F(ExploreTest, AFatalStumbleAfterASneezeStillEndsTheRun) {
    fill_pools(EncounterKind::stumble);
    g.体力 = 1;
    Script script;
    world::meet(g, script.say("「くしょん！」"), Roaming::exploring);
    // The death markers must follow the sneeze already in the script, and they open with a page
    // break so that the sneeze keeps its own page.
    EXPECT_THAT(lines_of(script),
                ElementsAre("「くしょん！」", "*e0死亡", "*%s", "「きゃっ！！」",
                            "つまずいて転んでしまった。", "なぎが再び起き上がることは無かった。", "*e1死亡"));
    EXPECT_EQ(script.lines.at(1).kind, ScriptLine::Kind::page_break);
    EXPECT_EQ(g.g_obj_ed.end_id, 22);
}

TEST_F(ExploreTest, RemainsGiveWornEquipmentOrOnlyTheirName) {
    fill_pools(EncounterKind::remains);
    g.g_pdrop = {{{9999, 0}, "みお"}};
    const ItemMasterRecord& sword = g.アイテムマスタ[core::m_ボロボロの刀id];
    EXPECT_EQ(meet().at(1), sword.name + "を手に入れた！！");
    // Worn equipment keeps a third of its durability, rounded up: 10 would leave (10 + 2) / 3 = 4.
    EXPECT_EQ(g.道具詳細.back(), (ToolInstance{sword.id, (sword.耐久 + 2) / 3}));
    EXPECT_THAT(g.g_pdrop, IsEmpty());

    g.g_pdrop = {{{0, 0}, "りん"}};
    EXPECT_THAT(meet(), ElementsAre("なんと'りん'のなきがらを見つけた。", "*co探索", "*回収", "*設消",
                                    "*&d治った病気", "*&d発生した病気", "*&d終了災害", "*&d発生災害"));
}

TEST_F(ExploreTest, AnAnimalOnTheWayLeavesNoTimeToThrow) {
    fill_pools(EncounterKind::animal);
    g.animal_encount.assign(200, core::犬idデータ);
    EXPECT_EQ(meet().back(), "どうしよう…");
    EXPECT_EQ(g.id, core::犬idデータ);
    EXPECT_TRUE(g.g_object.pre_bat_flag);
    EXPECT_FALSE(g.g_object.throw_ban);
    // The same animal met while travelling sets throw_ban, which exploring left off.
    meet(Roaming::travelling);
    EXPECT_TRUE(g.g_object.throw_ban);
}

TEST_F(ExploreTest, ARareFindIsMarkedInTheCollectionUnlessItsCategoryIsComplete) {
    CollectionEntry& entry = g.g_ic_arr[4].back();
    g.g_ic更新要フラグ = false;
    // With category 4 listed as complete, marking must change neither the entry nor the refresh
    // flag; once the list is cleared, the same call sets both.
    g.g_icコンプobj = {4};
    world::mark_item(g, entry.id);
    EXPECT_FALSE(entry.f || g.g_ic更新要フラグ);
    g.g_icコンプobj.clear();
    world::mark_item(g, entry.id);
    EXPECT_TRUE(entry.f && g.g_ic更新要フラグ);
}

}  // namespace
