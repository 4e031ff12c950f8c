/*
 * Checks drawing water into containers through the command menus. `choose` opens the list for a
 * source, `tick` marks a row of the page in view, and `draw` does both, scripts the dice and
 * confirms. Containers are filled in the order of their ticks, which matters when a source runs
 * short. `SetUp` empties the carried containers so that list rows match what the test itself
 * carries.
 */
#include "game/world/travel.h"
#include "tests/game/body/body_test.h"

namespace {

class Water : public BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        g.水入れ容器.clear();
    }

    void choose(DrawSource source) {
        press("mc_cmdbtn1.btn_4");
        press("mc_cmdbtn2.btn_1");
        // The button's number is the enum's own value, so renumbering `DrawSource` would press
        // another button.
        press(base::cat("mc_water.btn_", static_cast<int>(source)));
    }

    void tick(int row) { press(base::cat("mc_getwaterlist.li_", row, ".btn_tapable")); }

    void draw(DrawSource source, std::initializer_list<int> rows = {1}) {
        choose(source);
        for (const int row : rows) tick(row);
        dice.roll(1, 49).always = highest_rolls;
        press("mc_getwaterlist.btn_decide");
    }
};

TEST_F(Water, DewNeedsAFineMorningAmongLeaves) {
    // Hours 7 and 8 straddle the end of the morning. The storm is set in every case; as long as
    // the flag says that it is only announced, dew can still be had.
    const struct {
        int hour;
        Weather weather;
        Terrain terrain;
        bool storm_only_announced;
        const char* refusal;
    } cases[] = {
        {4, Weather::clear, Terrain::forest, true, nullptr},
        {7, Weather::sunny, Terrain::mountain, true, nullptr},
        {8, Weather::clear, Terrain::forest, true, "現在の時間帯"},
        {5, Weather::cloudy, Terrain::forest, true, "現在の時間帯"},
        {5, Weather::clear, Terrain::forest, false, "現在の時間帯"},
        {5, Weather::clear, Terrain::beach, true, "はまべでは朝露を集められません。"},
    };
    g.災害 = Disaster::storm;
    for (const auto& c : cases) {
        std::tie(g.時間, g.天候, g.今の地形, g.災害発生待ちフラグ) =
            std::tie(c.hour, c.weather, c.terrain, c.storm_only_announced);
        choose(DrawSource::dew);
        if (c.refusal != nullptr) {
            EXPECT_THAT(read_messages(), HasSubstr(c.refusal));
        } else {
            // The list opens with no page at all because no container is carried.
            EXPECT_EQ(shown("mc_common.tf_page"), "0 / 0");
            press("mc_getwaterlist.btn_cancel");
            back();
            press("mc_cmdbtn2.btn_7");
        }
    }
}

TEST_F(Water, TicksSurvivePagingAndAFullContainerTakesNone) {
    add_source(SpecialTerrain::spring);
    for (int count = 0; count < 5; ++count) carry("竹の水筒", WaterQuality::none, 0);
    // The full bottle is the sixth container and the first row of page two. It offers no checkbox,
    // and ticking it does nothing.
    carry("ペットボトル", WaterQuality::clean, 150);
    choose(DrawSource::spring);
    EXPECT_FALSE(can_press("mc_getwaterlist.btn_decide"));
    tick(2);
    press("mc_common.btn_right2");
    EXPECT_FALSE(on_screen("win_main.mc_getwaterlist.li_1.cb"));
    tick(1);
    press("mc_common.btn_left2");
    EXPECT_EQ(g.win_main["mc_getwaterlist.li_2.cb"].frame(), 2);
    EXPECT_TRUE(can_press("mc_getwaterlist.btn_decide"));
    EXPECT_THAT(overflowing_texts(), IsEmpty());
    tick(2);
    // Clearing row 2 blocks the button again, which proves that the tick on the full bottle was
    // never counted.
    EXPECT_FALSE(can_press("mc_getwaterlist.btn_decide"));
}

TEST_F(Water, WorseWaterIsPouredAwayAndBetterIsSpoilt) {
    carry("ペットボトル", WaterQuality::clean, 50);
    carry("竹の水筒", WaterQuality::muddy, 60);
    g.天候 = Weather::rain;
    draw(DrawSource::rain, {1, 2});
    EXPECT_THAT(g.水入れ容器, testing::Each(testing::Field(&WaterContainer::水質, WaterQuality::rain)));
    EXPECT_EQ(g.体力, 200 - 6 - 9);
    // The bottle of 150 keeps its 50 and takes 100, while the flask loses its 60 of muddy water
    // and takes its whole 200. Together that is 300, and the clean water is now rain water too.
    EXPECT_THAT(read_messages(), HasSubstr("雨水を 300 集めました。"));
    EXPECT_EQ(g.分, 0);
}

TEST_F(Water, ASpringDrawnDryLeavesTheOtherSourcesRightlyListed) {
    add_source(SpecialTerrain::spring, 210);
    add_source(SpecialTerrain::lake);
    add_source(SpecialTerrain::geyser, 100, false);
    carry("竹の水筒", WaterQuality::none, 0);
    carry("竹の水筒", WaterQuality::none, 0);
    // The second flask is ticked first and gets its full 200; the first gets the remaining 10 of
    // the 210.
    draw(DrawSource::spring, {2, 1});
    EXPECT_THAT(read_messages(), HasSubstr("湧き水がひからびてしまった。"));
    EXPECT_EQ(g.水入れ容器[0].量, 10);
    EXPECT_EQ(g.水入れ容器[1].量, 200);
    // The dried spring leaves the list, so the lake moves from 1 to 0 and the undiscovered geyser
    // from 2 to 1.
    EXPECT_THAT(g.g_特殊地形pointer_arr, ElementsAre(0));
    EXPECT_THAT(g.g_未発見特殊地形pointer_arr, ElementsAre(1));
}

TEST_F(Water, BrokenContainersStillTakeTheirShare) {
    g.今の地形 = Terrain::beach;
    // One point of durability goes per container, so three containers use the device up.
    build("蒸留装置", 3);
    carry("竹の水筒", WaterQuality::none, 0, 1);
    carry("ペットボトル", WaterQuality::none, 0, 1);
    carry("ひょうたん水筒", WaterQuality::none, 0);
    draw(DrawSource::facility, {1, 2, 3});
    const std::string told = read_messages();
    // 200 + 150 + 250 = 600: the two that break are counted as filled, though only the gourd with
    // 250 remains.
    EXPECT_THAT(told, HasSubstr("きれいな水を 600 集めました。"));
    EXPECT_THAT(told, HasSubstr("ペットボトル等が壊れました。"));
    ASSERT_EQ(g.水入れ容器.size(), 1U);
    EXPECT_EQ(g.水入れ容器[0].量, 250);
    EXPECT_EQ(g.g_使用設備obj.採水設備.id, 0);
}

TEST_F(Water, SheAlwaysKeepsHerLastPointOfStamina) {
    add_source(SpecialTerrain::lake);
    carry("たる", WaterQuality::none, 0);
    g.体力 = 2;
    draw(DrawSource::lake);
    read_messages();
    // With 2 points she can spend one, which buys 20 units. At 1 the next attempt is refused.
    EXPECT_EQ(g.水入れ容器[0].量, 20);
    EXPECT_EQ(g.体力, 1);
    draw(DrawSource::lake);
    EXPECT_THAT(read_messages(), HasSubstr("水を汲めるだけの体力がもう残っていません。"));
}

TEST_F(Water, OnAJourneyNoSpringIsWithinReach) {
    g.移動先 = {g.現在地x - 1, g.現在地y};
    world::移動開始(g);
    read_messages();
    add_source(SpecialTerrain::spring);
    // The button is shown by hand so that it can be pressed during the journey.
    g.win_main["mc_cmdbtn1.btn_5"].show();
    press("mc_cmdbtn1.btn_5");
    press("mc_water.btn_3");
    EXPECT_EQ(read_messages(), "湧き水が周囲に見当たらないので湧き水を汲めません。");
    open_eat();
    press("mc_eat.mc_drink.btn_drink");
    EXPECT_EQ(read_messages(), "移動中は直接水を飲むことはできません。");
    EXPECT_EQ(g.g_gamestatus, "0移動中");
}

}  // namespace
