/*
 * Shouts on the grassland with a fixed die and checks who answers: nobody, an animal of some
 * rarity, or a rival. The animals() buckets hold the candidates from common to rare, and shout()
 * resets scene and stamina so that it can be repeated within a test. The remaining checks cover
 * the time spent, the rival pool and a refused shout.
 */
#include "game/battle/shout.h"

#include "game/core/game_time.h"
#include "tests/game/battle/battle_fixture.h"

namespace {

class ShoutTest : public BattleTest {
protected:
    RarityBuckets& animals() { return g.m_aエンカウント[Terrain::grassland][1][TimeBand::day]; }

    // Every draw falls alike, so a roll of 100 just past a fifth gains 2 from the grassland.
    std::string shout(int roll) {
        g.scene = Scene::main;
        g.体力 = 100;
        dice.always = (roll - 0.5) / 100;
        battle::叫ぶ(g);
        return read_messages();
    }
};

TEST_F(ShoutTest, TheRollChoosesBetweenNothingACommonAnimalAndARareOne) {
    animals() = {{{2}, {3}, {}, {4}, {}}};
    const int start = core::now_minutes(g);
    EXPECT_THAT(shout(19), HasSubstr("なぎはその場で叫んだ！\nしかし何もおこらなかった。"));
    EXPECT_EQ(core::now_minutes(g) - start, 20);
    // The grassland's gain explains the edge between the last two: 28 becomes 30 and still brings
    // the common animal, while 29 becomes 31 and brings the rare one.
    for (const auto& [roll, enemy] : {std::pair{20, 3}, {28, 3}, {29, 4}}) {
        EXPECT_THAT(shout(roll), HasSubstr("突然目の前に" + g.動物マスタ[enemy].name + "が現れた！\n"));
        EXPECT_EQ(g.g_object.叫ぶ時調整敏捷性, 0.8);
        EXPECT_TRUE(can_tap("win_main.mc_bat_cmdbtn.btn_1"));
    }
}

// 100 and 5 make 105, less 71 days of wariness: 34 brings a rare one, where 100 less 71 brings a common one.
TEST_F(ShoutTest, TheLateGameTakesItsShareBeforeTheRollIsCapped) {
    animals() = {{{2}, {3}, {}, {4}, {}}};
    g.日数 = 191;
    shout(100);
    EXPECT_EQ(g.id, 4);
}

TEST_F(ShoutTest, WithoutSuchAnAnimalACommonerOneComesOrNone) {
    // Only the commonest bucket is filled, so a roll of 90 has to fall back to it; with every
    // bucket empty there is nobody to meet.
    animals() = {{{2}}};
    shout(90);
    EXPECT_EQ(g.id, 2);
    animals() = {};
    EXPECT_THAT(shout(90), HasSubstr("しかし何もおこらなかった。"));
    EXPECT_EQ(g.scene, Scene::main);
}

TEST_F(ShoutTest, ARivalWhoAnswersGivesUpHerLastPlaceInThePool) {
    g.g_gameinfo.btr = true;
    g.g_探索lv = 3;
    degree() = 2600;
    add_rival(1);
    g.encount[5] = g.encount[9] = EncounterKind::rival;
    g.g_探索lvmes表示済obj[world::here_id(g)] = 3;
    dice.always = 0.5;
    battle::叫ぶ(g);
    // Both slots held a rival; the later one is emptied and the earlier one stays for another
    // meeting.
    EXPECT_EQ(g.encount[5], EncounterKind::rival);
    EXPECT_EQ(g.encount[9], EncounterKind::nothing);
    EXPECT_THAT(read_messages(), HasSubstr("浜田 うみが現れた！！！"));
}

TEST_F(ShoutTest, ARefusedShoutCostsNothingButStillExplores) {
    g.感情 = Emotion::無気力;
    EXPECT_EQ(shout(50), "なぎには叫ぶ気力が残っていない。");
    // shout() set stamina to 100 just before the attempt, so an unchanged 100 shows that the
    // refusal was free.
    EXPECT_EQ(g.体力, 100);
    EXPECT_GT(degree(), 0);
}

}  // namespace
