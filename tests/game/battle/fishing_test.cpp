/*
 * Plays fishing outings through the menu and checks the catch, rod wear, bite chance, resume
 * penalty and refusal. SetUp puts her on a beach with one rod and a single kind of fish in every
 * bucket, so the rarity drawn cannot change what is caught. Each outing refills her stamina, and
 * results are read from the message pages and from the game state.
 */
#include "game/core/game_time.h"
#include "tests/game/battle/battle_fixture.h"

namespace {

class FishingTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        stand_at({1, 4}, Terrain::beach);
        fish = invent("あじ", [](auto& item) { item.飲食可否 = true; });
        stock(fish);
        g.道具詳細 = {{.id = item("枝の釣り竿"), .耐久 = 6}};
    }

    void stock(ItemId id) {
        for (RarityBuckets& sea : g.g_釣りエンカウント) sea.fill({id});
    }

    std::string go_fishing() {
        g.体力 = 100;
        other_command(4);
        g.g_object.感情変化済み = true;
        tap("win_main.mc_d_list.li_1.btn_decide");
        return read_messages();
    }

    ItemId fish = 0;
};

TEST_F(FishingTest, TheMostWornRodComesFirstAndLastsItsFinalOuting) {
    const ToolInstance coat{.id = invent("コート"), .耐久 = 9};
    // The rod that breaks sits at index 1, before the coat at index 2, so removing it moves the
    // coat down and the armour index has to follow.
    g.道具詳細.insert(g.道具詳細.end(), {{.id = item("竹の釣り竿"), .耐久 = 1}, coat});
    g.装備.armour = 2;
    const int start = core::now_minutes(g);
    dice.always = 0.5;
    EXPECT_THAT(go_fishing(), HasSubstr("釣り終わりっ！\n竹の釣り竿が折れました。"));
    EXPECT_EQ(world::food_count(g, fish), 9);
    EXPECT_EQ(core::now_minutes(g) - start, 80);
    EXPECT_EQ(g.道具詳細.at(*g.装備.armour), coat);
    EXPECT_THAT(g.g_get_encount, Not(Contains(fish)));
}

TEST_F(FishingTest, FishBiteBetterAtDawnAndWhenSheIsFocused) {
    for (const auto& [hour, emotion, chance] :
         {std::tuple{12, Emotion::穏やか, 60}, {17, Emotion::穏やか, 80}, {6, Emotion::集中, 90}}) {
        for (const int roll : {chance, chance + 1}) {
            g.時間 = hour;
            g.分 = 0;
            g.感情 = emotion;
            // Outings use up the rod and her needs, so both are reset for each roll; otherwise a
            // later case could fail for lack of them.
            g.道具詳細[0].耐久 = 6;
            g.渇き = g.睡眠 = g.便意 = 100;
            // The half step lands the draw in the middle of one face of a hundred: 60 gives 0.595,
            // which counts as 60 and still bites, while 61 gets away.
            dice.always = (roll - 0.5) / 100;
            EXPECT_THAT(go_fishing(), HasSubstr(roll == chance ? "あじを釣った！" : "・・・逃げられた。"));
        }
    }
}

TEST_F(FishingTest, TheResumePenaltySpoilsTheMermaidsScale) {
    stock(core::m_人魚の鱗id);
    g.g_有限アイテムobj[core::m_人魚の鱗id] = 9;
    g.g_中断調整 = 2;
    dice.always = 0.5;
    go_fishing();
    EXPECT_EQ(world::count_of(g, core::m_人魚の鱗id) + world::food_count(g, core::m_人魚の鱗id), 4);
    EXPECT_THAT(g.g_his_dat_arr, IsSupersetOf({"#rskip_turi=2", "#rskip_turi=1"}));
}

TEST_F(FishingTest, SheFishesOnlyFromTheBeach) {
    stand_at({4, 4}, Terrain::grassland);
    other_command(4);
    EXPECT_THAT(read_messages(), testing::EndsWith("釣りは、はまべでしかできないよ。"));
}

}  // namespace
