// Each of the nine ways off the island, from the step that decides it.
#include <algorithm>
#include <tuple>

#include "game/core/tables/ids.h"
#include "game/events/judgements.h"
#include "game/events/voyage.h"
#include "tests/game/battle/battle_fixture.h"

namespace {

// An ending is decided by a victory, a crossing, an item made or an exploration, and each leaves
// its number in g_obj_ed. beat plays a fight to its end, stock_up prepares a crossing, and
// escaped_by reads the result.
class EndingTest : public BattleTest {
protected:
    // She wins the fight against `enemy` with one blow, and reads all that follows.
    std::string beat(AnimalId enemy) {
        battle::start_story_battle(g, enemy);
        turn::コマンドボタン全消し(g);
        turn::コマンドボタン表示(g);
        // Set after the battle has started, so that the enemy's own figures do not replace them.
        g.g_object.e_hp = 1;
        g.g_object.e_ag = 1;
        // The dice stay at their lowest after the fight, so a test that needs other luck later
        // must set them again.
        dice.always = lowest;
        return fight();
    }

    void stock_up() {
        g.水入れ容器 = {{.入れ物id = 1, .量 = 100000, .空 = false}};
        const ItemId ration = invent("ほしにく", [](auto& item) {
            item.飲食可否 = true;
            item.体力回復量 = 100000;
        });
        g.食べ物詳細 = {{.id = ration, .days_left = 999}};
        g.go_rader_obj.av_hp = 100;
        g.最大体力 = g.体力 = 1000;
    }

    // Looks at クリア as well, because a failed crossing also leaves a number in end_id, such as 24
    // or 25.
    bool escaped_by(int ending) const { return g.g_obj_ed.クリア && g.g_obj_ed.end_id == ending; }
};

TEST_F(EndingTest, TheLionsDefeatMakesHerKing) {
    beat(core::m_ライオンid);
    EXPECT_TRUE(escaped_by(15));
}

TEST_F(EndingTest, TheDolphinsCrossingEndsInAFightWithTheShark) {
    const ItemId wetsuit = invent("ウェットスーツ", [](auto& item) {
        item.装備 = EquipSlot::armour;
        item.防寒lv = 2;
    });
    g.道具詳細 = {{.id = wetsuit, .耐久 = 10}};
    // An index into 道具詳細, not an item id: it means the wetsuit, the only tool in the list.
    g.装備.armour = 0;
    g.g_ev.e5.id4 = 3;
    g.go_rader_obj.av_hp = 50;
    g.体力 = 100;  // exactly what it takes
    events::sail(g, core::m_イルカ設備id);
    EXPECT_EQ(g.scene, Scene::battle);
    EXPECT_EQ(g.id, core::m_サメid);
    EXPECT_EQ(g.g_object.サメ制限ターン数, 3);
    // The crossing alone ends nothing; the run is decided by the fight with the shark.
    EXPECT_EQ(g.g_obj_ed.end_id, 0);

    g.体力 = 100;
    beat(core::m_サメid);
    EXPECT_TRUE(escaped_by(19));
}

TEST_F(EndingTest, TheLastAgentLeavesHerTheSubmarine) {
    g.g_ev.e8.id6_o.f = true;
    // Two agents are left, so the first victory must lead straight into another fight and not to
    // an ending.
    g.g_ev.e8.id6_o.num = 2;
    beat(core::m_エージェントid);
    EXPECT_EQ(g.scene, Scene::battle);  // the second comes at once
    EXPECT_FALSE(g.g_obj_ed.クリア);
    beat(core::m_エージェントid);
    EXPECT_TRUE(escaped_by(14));
}

TEST_F(EndingTest, ASkilledHandFliesTheRescuersHelicopter) {
    g.最大器用さ = 1000;  // her dexterity follows it
    beat(core::m_救助隊員id);
    EXPECT_TRUE(escaped_by(18));
}

TEST_F(EndingTest, TheSandOfTimeWakesHerFromTheDream) {
    g.g_object.id = core::時の砂idデータ;
    EXPECT_THAT(lines_of(events::ev判定_製作時(g)), Contains("*e1時の砂エンド"));
    EXPECT_TRUE(escaped_by(13));
}

TEST_F(EndingTest, TheRadioCallBringsRescueOnAClearDay) {
    g.g_ev.e1.id1_o.f = true;  // the huts are behind her
    g.g_ev.e1.id4_f = true;    // and a disaster has come and gone since the call
    events::ev判定_到着時(g);
    degree() = 100000;
    EXPECT_THAT(lines_of(events::ev判定_探索時(g)), Contains("*e1通信機エンド"));
    EXPECT_TRUE(escaped_by(12));
}

TEST_F(EndingTest, EachBoatThatAFightWinsSailsHome) {
    const std::tuple<AnimalId, ItemId, int> boats[] = {
        {core::m_海賊リーダid, core::m_海賊船id, 17},
        {core::m_密猟者2id, core::m_密漁船id, 16},
    };
    for (const auto& [owner, boat, ending] : boats) {
        beat(owner);
        // The boat she has won must stand among the facilities and the command to leave must be
        // open before she can set out.
        EXPECT_TRUE(std::ranges::any_of(facilities(), [&](const PlacedFacility& f) { return f.id == boat; }))
            << boat;
        EXPECT_TRUE(g.g_cmdopenチェック_obj.脱出);

        stock_up();
        dice.always = 0.5;  // no explosion
        EXPECT_THAT(lines_of(events::sail(g, boat)), Contains("*e1脱出エンド"));
        EXPECT_TRUE(escaped_by(ending)) << boat;
    }
}

TEST_F(EndingTest, AStrongGirlCrossesOnHerRaft) {
    stock_up();
    g.腕力 = 100;
    EXPECT_THAT(lines_of(events::sail(g, core::いかだidデータ)), Contains("*e1脱出エンド"));
    EXPECT_TRUE(escaped_by(11));
}

// The pages that end a run name their ending, and the result screen follows the second of them.
TEST_F(EndingTest, AVictoryThatEndsTheRunClosesWithItsEndPage) {
    struct Case {
        AnimalId enemy;
        const char* closing;
    };
    g.g_ev.e8.id6_o.f = true;  // the agents' last wave
    // With one agent left, this victory is the last of the wave and so ends the run.
    g.g_ev.e8.id6_o.num = 1;
    g.器用さ = 1000;  // enough to fly the helicopter
    for (const Case c : {Case{core::m_エージェントid, "*e1agentエンド"},
                         {core::m_救助隊員id, "*e1controlエンド"},
                         {core::m_ライオンid, "*e1kingエンド"},
                         {core::m_サメid, "*e1dolphinエンド"}}) {
        // Clears the ending of the case before, which would otherwise satisfy the check of クリア.
        g.g_obj_ed = {};
        const std::vector<std::string> lines = lines_of(events::ev判定_戦闘勝利時(g, c.enemy));
        EXPECT_THAT(lines, Contains(c.closing));
        EXPECT_EQ(
            std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("*e0"); }), 1)
            << c.closing;
        EXPECT_TRUE(g.g_obj_ed.クリア) << c.closing;
    }
}

// A crossing of 31 days needs 1550 of water and 1550 of stamina from food.
TEST_F(EndingTest, TheVoyageLastsAsLongAsHerWaterAndFood) {
    const auto food = [&](int moisture, int stamina) {
        return invent("たべもの", [&](auto& item) {
            item.飲食可否 = true;
            item.潤い回復量 = moisture;
            item.体力回復量 = stamina;
        });
    };
    // A day at sea takes 50 of stamina, as 1550 over 31 days shows. The ration of 1600 covers the
    // whole way, 500 lasts 10 days and 150 lasts 3.
    const ItemId ration = food(0, 1600);
    const ItemId small_ration = food(0, 500);
    const ItemId short_ration = food(0, 150);
    // Two of these add 200 to the 1430 of water in their case, which makes 1630 and passes the
    // 1550 needed.
    const ItemId fruit = food(100, 0);
    const ItemId big_meal = food(0, 5000);

    struct Case {
        const char* what;
        int water;
        std::vector<FoodInstance> foods;
        int ending;
        int days;
        std::size_t foods_left;
    };
    // Ending 17 is the arrival, 24 the lack of water and 25 the lack of food. With 1549 of water,
    // 30 days use 1500 and the 49 left fall short of the last day's 50. In the last case the big
    // meal keeps for only 3 days, just as long as the 150 of the short ration lasts, so it is gone
    // when she needs it.
    const Case cases[] = {
        {"just enough water", 1550, {{ration, 999}}, 17, 31, 0},
        {"one unit of water short", 1549, {{ration, 999}}, 24, 30, 1},
        {"fruit makes up for water", 1430, {{fruit, 999}, {ration, 999}, {fruit, 999}}, 17, 31, 0},
        {"fed ten days", 100000, {{small_ration, 999}}, 25, 10, 0},
        {"a meal spoils before she reaches it", 100000, {{short_ration, 999}, {big_meal, 3}}, 25, 3, 0},
    };
    for (const Case& c : cases) {
        g.水入れ容器 = {{.入れ物id = 1, .量 = static_cast<double>(c.water), .空 = false}};
        g.食べ物詳細 = c.foods;
        g.g_obj_ed = {};
        // Set again for each case, so that the difference afterwards is the number of days spent
        // at sea.
        const int day = g.日数 = 10;
        dice.roll(6, 10);
        events::sail(g, core::m_海賊船id);
        EXPECT_EQ(g.g_obj_ed.end_id, c.ending) << c.what;
        EXPECT_EQ(g.g_obj_ed.クリア, c.ending == 17) << c.what;
        EXPECT_EQ(g.日数 - day, c.days) << c.what;
        EXPECT_EQ(g.食べ物詳細.size(), c.foods_left) << c.what;
    }
}

}  // namespace
