/*
 * Starts fights with chosen enemies and tries to flee, checking the cost of failure, the odds and
 * the state left behind. Fixed dice or an extreme enemy agility settle each attempt, so the
 * results are exact numbers.
 */
#include "game/battle/flight.h"

#include "tests/game/battle/battle_fixture.h"

namespace {

using FlightTest = BattleTest;

TEST_F(FlightTest, EachFailureCostsAQuarterBlowAndMakesTheNextAttemptEasier) {
    g.最大敏捷性 = 900;  // so that it does not rise and spend the experience
    face(100, 30, 60);
    dice.always = lowest;
    // The blow is 30 / 4 rounded down to 7; the two single points in the sum below are lost
    // besides it.
    EXPECT_THAT(flee(), HasSubstr("逃げ切れなかった！\n「いたっ！！」\nなぎは7のダメージを受けた！！"));
    EXPECT_EQ(g.体力, 100 - 1 - 7 - 1);
    g.守備力 = 99;
    EXPECT_THAT(flee(), HasSubstr("なぎは2のダメージ"));
    // The dice are still at their lowest, so this attempt succeeds only because two failures came
    // before it.
    EXPECT_THAT(flee(), HasSubstr("逃げ切りました。"));
    EXPECT_EQ(g.exp敏捷性, 3 * 4);
    EXPECT_EQ(g.g_称号関連obj.逃亡数, 1);
    EXPECT_EQ(g.scene, Scene::main);
}

TEST_F(FlightTest, SomeEnemiesNeverLetGoAndSomeAlwaysDo) {
    struct Case {
        AnimalId enemy;
        int agility;
        bool only_normal_chains, escapes;
    };
    for (const Case& c : {Case{core::m_ライオンid, 1, false, false},
                          {core::m_ライオンid, 1, true, true},
                          {core::m_サーベルタイガーid, 1, false, true},
                          {core::犬idデータ, 900, false, true}}) {
        g.g_gameinfo.only_normal_ev = c.only_normal_chains;
        // At agility 1 the lion holds on while the sabre-tooth lets go, and the dog lets go even
        // at 900: the id decides, not the speed.
        face(100, 1, c.agility, c.enemy);
        flee();
        EXPECT_EQ(g.scene == Scene::main, c.escapes) << c.enemy;
    }
}

TEST_F(FlightTest, RunningOutOfStaminaKillsUnlessACharmLetsTheAttemptGoOn) {
    world::set_count(g, core::m_お守りid, 1);
    g.体力 = 1;
    face(100, 30, 90);
    dice.always = lowest;
    EXPECT_THAT(flee(), HasSubstr("よみがえった！\n逃げ切れなかった！"));
    EXPECT_EQ(g.体力, 50 - 7 - 1);

    // The first attempt used up the only charm, so running out again is fatal.
    g.体力 = 1;
    EXPECT_THAT(lines_of(battle::逃げる2(g)), IsSupersetOf({"逃げるうちに体力が底をついた。", "*e1死亡"}));
    EXPECT_EQ(g.g_obj_ed.end_id, 16);
}

TEST_F(FlightTest, ARivalIsADayStrongerAfterAnEscape) {
    add_rival(4);
    face_rival(0);
    g.g_object.tp_ag = 1;
    battle::逃げる2(g);
    EXPECT_EQ(g.g_btr_arr[0].hp, 53);
}

}  // namespace
