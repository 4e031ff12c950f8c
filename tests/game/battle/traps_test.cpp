/*
 * Lets time pass over a placed trap and checks when it springs, how likely a catch is, when the
 * catch escapes and what collecting it yields. SetUp places one trap and makes a single beast the
 * only animal it can catch. The pass() helper moves the clock straight to the new time and hands
 * the check the earlier day and hour, while check() goes through the menu as a player would. The
 * last test pages through the belongings viewer.
 */
#include "game/battle/traps.h"

#include "game/core/game_time.h"
#include "tests/game/battle/battle_fixture.h"

namespace {

class TrapsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        g.m_罠aエンカウント[1][Terrain::grassland][1][TimeBand::day] = {{{beast_id}}};
        traps() = {{.id = item("かご罠"), .耐久 = 8}};
        g.罠チェックパターン = 1;
    }

    std::vector<PlacedTrap>& traps() { return g.罠リスト[world::here_id(g)]; }

    void pass(int day_before, int hour_before, int day, int hour) {
        g.日数 = day;
        g.時間 = hour;
        battle::罠チェック(g, day_before, hour_before);
    }

    std::string check() {
        other_command(6);
        tap("win_main.mc_d_list.li_1.btn_decide");
        return read_messages();
    }
};

TEST_F(TrapsTest, TrapsSpringOnlyAtTheDaysCheckHours) {
    struct Case {
        int pattern, from, days, to;
        bool springs;
    };
    dice.always = lowest;
    // Pattern 1 springs on reaching 1, 2 and 7, but not from 3 to 6 or at 8. The starting hour
    // does not count, so going from 7 to 8 catches nothing. The night from 22 to 6 does spring, as
    // it passes 1 and 2.
    for (const Case& c : {Case{0, 0, 0, 23, false},
                          {1, 0, 0, 1, true},
                          {1, 1, 0, 2, true},
                          {1, 2, 0, 6, false},
                          {1, 6, 0, 7, true},
                          {1, 7, 0, 8, false},
                          {2, 14, 0, 15, true},
                          {1, 22, 1, 6, true},
                          {3, 22, 1, 6, false}}) {
        // Clears the previous case's catch, which would otherwise pass for a new one.
        traps()[0].捕獲動物id = 0;
        g.罠チェックパターン = c.pattern;
        pass(2, c.from, 2 + c.days, c.to);
        EXPECT_EQ(traps()[0].捕獲動物id != 0, c.springs) << c.pattern << " " << c.from << " " << c.to;
    }
}

TEST_F(TrapsTest, TheChanceFallsInTheLateGameAndInHardMode) {
    g._調整開始日数 = 80;
    dice.always = lowest;
    // Day 121 is the first to lose a point, and 70 x 0.8 gives the 56 of hard mode. A roll equal
    // to the chance still catches.
    for (const auto& [day, hard, chance] : {std::tuple{120, false, 70}, {121, false, 69}, {5, true, 56}}) {
        g.g_gameinfo.hard_mode = hard;
        for (const int roll : {chance, chance + 1}) {
            traps()[0].捕獲動物id = 0;
            dice.roll(roll, 100);
            pass(day, 0, day, 1);
            EXPECT_EQ(traps()[0].捕獲動物id != 0, roll == chance) << day;
        }
    }
}

TEST_F(TrapsTest, ACatchEscapesAfterADayAndDamagesTheTrap) {
    dice.always = lowest;
    pass(3, 6, 3, 7);
    // Exactly 24 hours after the catch the animal is still there; an hour later it is gone and the
    // trap has dropped from 8 to 3.
    pass(4, 7, 4, 7);
    EXPECT_EQ(traps()[0].捕獲動物id, beast_id);
    pass(4, 7, 4, 8);
    EXPECT_THAT(traps(), ElementsAre(PlacedTrap{.id = item("かご罠"), .耐久 = 3}));
    pass(4, 12, 4, 13);
    // A second escape costs more than the 3 that are left, so the trap itself disappears.
    pass(5, 14, 5, 15);
    EXPECT_THAT(traps(), IsEmpty());
}

TEST_F(TrapsTest, CheckingCollectsTheCatchAndWearsOnlyAFullTrap) {
    const ItemId fur = invent("けがわ");
    beast().罠drop = {{fur, 50}, {invent("つの"), 49}};
    traps()[0].捕獲動物id = beast_id;
    // A far-off escape hour keeps the catch in place until it is collected.
    traps()[0].escape_hour = 99;
    const int start = core::now_minutes(g);
    // The fur at 50 is won and the horn at 49 is not, which fits chances cut to 0.7: 50 gives 35,
    // just enough, and 49 gives 34.3.
    dice.always = 0.345;  // 35 of 100
    EXPECT_THAT(check(), HasSubstr("・・・なんと、けものが罠にかかっていた！\nけがわと" +
                                   g.アイテムマスタ[420].name + "を手に入れた！"));
    EXPECT_EQ(world::count_of(g, fur), 1);
    EXPECT_EQ(core::now_minutes(g) - start, 10);
    EXPECT_THAT(check(), HasSubstr("・・・何もいなかった。"));
    // Two checks cost one point, because the second found the trap empty.
    EXPECT_EQ(traps()[0].耐久, 7);

    g.体力 = 2;
    EXPECT_THAT(check(), HasSubstr("罠を確認する体力が残っていません。"));
    EXPECT_EQ(g.体力, 2);
}

TEST_F(TrapsTest, TheViewerPagesHerBelongingsAndSwitchesToTheFacilities) {
    for (int kind = 1; kind <= 13; ++kind) {
        // The negative order puts the highest number first, so もの13 leads page one and もの1 is
        // alone on page two, after twelve rows. Each count equals its number, which identifies the
        // row.
        world::set_count(g, invent(base::cat("もの", kind), [=](auto& item) { item.order = -kind; }), kind);
    }
    other_command(8);
    tap("win_main.mc_common.btn_right2");
    EXPECT_EQ(text("win_main.mc_common.tf_page"), "2 / 2");
    EXPECT_EQ(text("win_main.mc_all_list.li_1.tf_name"), "■ もの1");
    EXPECT_FALSE(on_screen("win_main.mc_all_list.li_2"));
    tap("win_main.mc_common.btn_filter");
    EXPECT_EQ(text("win_main.mc_all_list.li_1.tf_val"),
              base::cat("8/", g.アイテムマスタ[item("かご罠")].耐久));
    tap("win_main.mc_common.btn_filter");
    EXPECT_EQ(text("win_main.mc_common.tf_page"), "1 / 2");
    EXPECT_EQ(text("win_main.mc_all_list.li_1.tf_val"), "13");
    tap("win_main.mc_common.btn_back2");
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn2.btn_8"));
}

}  // namespace
