/*
 * Checks when new command buttons are announced and become usable, as a result of exploring,
 * winning spoils or finding water. The first tests play through the window with taps or a fight
 * and read the messages, while the water tests call the unlock check directly. Both kinds share
 * the flags in g.g_cmdopenチェック_obj, which a test must set before acting because an unlock already
 * flagged is not announced again.
 */
#include "game/events/unlock.h"
#include "game/turn/scene.h"
#include "tests/game/battle/battle_fixture.h"

namespace {

class UnlockTest : public BattleTest {};

TEST_F(UnlockTest, ExploringFarEnoughOffersTheHeartAndThenTheStrategy) {
    g.g_cmdopenチェック_obj.heart = g.g_cmdopenチェック_obj.strat = false;
    degree() = 99;
    tap("win_main.mc_cmdbtn1.btn_1");
    const std::string said = read_messages();
    EXPECT_THAT(said, HasSubstr("【感情ボタン】が使用できるようになりました。"));
    EXPECT_THAT(said, HasSubstr("【方針ボタン】が使用できるようになりました。"));
    // A missing phrase makes find return npos, the largest value, so this order check means
    // something only together with the two substring checks above it.
    EXPECT_LT(said.find("【感情ボタン】"), said.find("【方針ボタン】"));
    EXPECT_TRUE(can_tap("win_main.mc_mainstat.ic_feeling"));
    tap("win_main.mc_cmdbtn1.btn_param");
    EXPECT_TRUE(can_tap("win_main.mc_param.btn_strat"));

    tap("win_main.mc_param.btn_cancel_s");
    tap("win_main.mc_cmdbtn1.btn_1");
    EXPECT_THAT(read_messages(), Not(HasSubstr("使用できるようになりました")));
}

TEST_F(UnlockTest, AWildGirlIsOfferedNoStrategy) {
    // With the heart already unlocked and the degree above the 99 that sufficed in the previous
    // test, the emotion is what holds the strategy back.
    g.g_cmdopenチェック_obj.heart = true;
    g.g_cmdopenチェック_obj.strat = false;
    g.感情 = Emotion::野生化;
    degree() = 120;
    tap("win_main.mc_cmdbtn1.btn_1");
    EXPECT_THAT(read_messages(), Not(HasSubstr("【方針ボタン】")));
    EXPECT_FALSE(g.g_cmdopenチェック_obj.strat);
}

TEST_F(UnlockTest, AWeaponAmongTheSpoilsBringsTheWeaponButton) {
    g.g_cmdopenチェック_obj.武器 = false;
    const ItemId club = invent("こんぼう", [](auto& item) {
        item.装備 = EquipSlot::weapon;
        item.耐久 = 10;
    });
    beast().drop_item = {{club, 100}};
    face(1, 1, 1);
    dice.always = lowest;
    EXPECT_THAT(fight(), HasSubstr("【武器ボタン】が使用できるようになりました。"));
    EXPECT_TRUE(g.g_cmdopenチェック_obj.武器);
    EXPECT_TRUE(can_tap("win_main.mc_mainstat.btn_armo"));
}

class WaterUnlockTest : public UnlockTest {
protected:
    void SetUp() override {
        // The base setup runs first so that it cannot overwrite the cleared flags and queues
        // below.
        UnlockTest::SetUp();
        CommandUnlockFlags& flags = g.g_cmdopenチェック_obj;
        flags.水汲み = flags.湧き水 = flags.湖汲み = flags.雨水 = flags.特殊地形 = false;
        g.g_cmdopen待ち_arr = {};
    }

    std::string explore_and_find(bool spring, bool lake) {
        // Both sources are written on every call, so a spring from one call does not linger into
        // the next: (true, false) then (false, true) leaves only the lake.
        g.g_object.湧き水 = spring;
        g.g_object.湖 = lake;
        return base::join(lines_of(events::cmdopenチェック(g, events::Situation::explore)), "\n");
    }

    bool waits(int queue, const char* panel, const char* name) const {
        return base::contains(g.g_cmdopen待ち_arr.at(queue), SparkleTarget{panel, name});
    }
};

// The first source brings the water button; the first spring or lake after it explains the waterside.
TEST_F(WaterUnlockTest, TheFirstSourceBringsTheWaterButtonAndTheNextTheWaterside) {
    const std::string spring = explore_and_find(true, false);
    EXPECT_THAT(spring, HasSubstr("【水汲みボタン】、【湧水汲上ボタン】が使用できるようになりました。"));
    EXPECT_THAT(spring, Not(HasSubstr("特殊地形")));
    EXPECT_TRUE(g.g_cmdopenチェック_obj.水汲み);
    EXPECT_FALSE(g.g_cmdopenチェック_obj.特殊地形);
    EXPECT_TRUE(waits(1, "mc_cmdbtn2", "btn_1"));
    EXPECT_TRUE(waits(0, "mc_cmdbtn1", "btn_4"));

    const std::string lake = explore_and_find(false, true);
    EXPECT_THAT(lake, HasSubstr("【水汲みボタン】、【湖水汲上ボタン】が使用できるようになりました。"));
    EXPECT_THAT(lake, HasSubstr("現在地に特殊地形がある場合は、現在地の下に表示します。"));
    EXPECT_TRUE(g.g_cmdopenチェック_obj.特殊地形);
    EXPECT_TRUE(waits(0, "mc_mainstat", "mc_geo"));

    // Spring and lake are both present here, but each has had its announcement, so the check stays
    // silent.
    EXPECT_THAT(explore_and_find(true, true), Not(HasSubstr("使用できるようになりました")));
}

TEST_F(WaterUnlockTest, RainOnTheWayLightsTheTravelBarsWaterButton) {
    turn::change_scene(g, Scene::travel);
    // Hidden beforehand so that the final visibility check proves the unlock itself showed the
    // button.
    g.win_main["mc_cmdbtn2.btn_1"].hide();
    g.天候 = Weather::rain;
    // Neither spring nor lake is present, which leaves rain as the source being announced.
    EXPECT_THAT(explore_and_find(false, false),
                HasSubstr("【水汲みボタン】、【雨水集めボタン】が使用できるようになりました。"));
    EXPECT_TRUE(waits(0, "mc_cmdbtn1", "btn_5"));
    EXPECT_FALSE(waits(1, "mc_cmdbtn2", "btn_1"));
    EXPECT_TRUE(g.win_main["mc_cmdbtn2.btn_1"].visible());
}

}  // namespace
