/*
 * Puts her through ambushes while she drinks, sleeps, bathes or relieves herself, and checks the
 * chance, the defences, the damage and the outcome. The attack() helper begins a fresh action,
 * raises the ambush flag and returns the script lines, so most tests can read both the story and
 * the state it leaves. The last test follows the risk she feels, which is learned from recorded
 * nights and not from the real chance.
 */
#include "game/body/ambush.h"

#include "game/body/risk.h"
#include "game/core/tables/ids.h"
#include "tests/game/body/body_test.h"

namespace {

using body::Ambushed;

class Ambush : public BodyTest {
protected:
    std::vector<std::string> attack(Ambushed during) {
        core::begin_action(g);
        g.scene = Scene::main;
        g.g_object.襲撃 = true;
        // value() throws when no ambush took place, so a test cannot go on with an empty result.
        return lines_of(body::休憩時襲撃処理(g, during).value());
    }

    std::string felt_sleep_risk() { return body::risk_text(body::襲われリスク評価(g).睡眠); }
};

TEST_F(Ambush, TheHighestChanceOfEachAction) {
    g.g_時間帯 = TimeBand::night;
    g.今の地形 = Terrain::forest;
    g.g_探索lv = 3;
    dice.always = highest_rolls;
    for (const auto& [during, chance] : {std::pair{Ambushed::drinking, 60},
                                         {Ambushed::asleep, 148},
                                         {Ambushed::bathing, 50},
                                         {Ambushed::caught_short, 180},
                                         {Ambushed::on_the_toilet, 50}}) {
        EXPECT_EQ(body::base_ambush_chance(g, during), chance);
    }
    build("かまど");
    build("鳴子");
    EXPECT_EQ(body::guarded_chance(g, 60), 40);
}

// Only the middle levels roll a die of their own; the others add a plain 1.
TEST_F(Ambush, TheReliefDrawsALevelDieOnlyAtTheMiddleLevels) {
    dice.always = highest_rolls;
    for (const auto& [level, draws, chance] :
         {std::tuple{1, 3, 46}, {2, 4, 77}, {3, 4, 130}, {4, 3, 23}, {6, 3, 23}}) {
        g.g_探索lv = level;
        // The counter runs for the whole test, so only the difference belongs to this call.
        const long before = dice.draws;
        EXPECT_EQ(body::base_ambush_chance(g, Ambushed::caught_short), chance) << level;
        EXPECT_EQ(dice.draws - before, draws) << level;
    }
}

TEST_F(Ambush, DefencesAddUpToTwiceTheBestAndNeverBeyondFourFifths) {
    for (int fence = 0; fence < 3; ++fence) build("丸太の柵");
    // The result is the share that still gets through, so lower is better. The third fence adds
    // nothing once twice the best is reached.
    EXPECT_DOUBLE_EQ(body::防御設備効果(g), 0.5);
    facilities().clear();
    g.アイテムマスタ.edit(item("石垣")).pre_dmg_dp = 0.5;
    for (int wall = 0; wall < 2; ++wall) build("石垣");
    // Two walls of 0.5 would block everything, but the cap of four fifths leaves 0.2.
    EXPECT_DOUBLE_EQ(body::防御設備効果(g), 0.2);
}

TEST_F(Ambush, ArmourSoftensTheBlowButNotInTheBath) {
    // With the same animal in all 200 slots, the slot that comes up cannot affect the damage.
    g.animal_encount.assign(200, animal("野ウサギ"));
    g.動物マスタ.edit(animal("野ウサギ")).st = 60;
    g.防具防御付加 = 500;
    attack(Ambushed::on_the_toilet);
    EXPECT_THAT(g.ダメージ, testing::AllOf(testing::Ge(1), testing::Le(5)));
    attack(Ambushed::bathing);
    EXPECT_GT(g.ダメージ, 5);
}

TEST_F(Ambush, ABirdTakesTheBlowAndFliesAway) {
    g.g_mytori_arr = {{1, "A", 0}};
    dice.always = lowest_rolls;
    const std::vector<std::string> lines = attack(Ambushed::bathing);
    EXPECT_THAT(lines, testing::Contains("鳥Aはどこかに飛び去っていった。"));
    EXPECT_THAT(lines, Not(testing::Contains("*fe_戦闘受け")));
    EXPECT_THAT(g.g_mytori_arr, IsEmpty());
    EXPECT_EQ(g.体力, 200);
}

TEST_F(Ambush, PastTheLastSlotTheAnimalsAreRolledAfreshFirst) {
    g.animal_encount.assign(200, animal("野ウサギ"));
    // The key moves on before it is read: 198 becomes 199, the last slot of 200. The next ambush
    // has to roll a new list and then uses slot 1, passing over slot 0.
    g.g_enc_key = 198;
    attack(Ambushed::bathing);
    EXPECT_EQ(g.g_enc_key, 199);
    EXPECT_EQ(g.id, animal("野ウサギ"));

    attack(Ambushed::bathing);
    EXPECT_EQ(g.g_enc_key, 1);
    // Stops the test here if the new list is too short, as the next line reads slot 1.
    ASSERT_GT(g.animal_encount.size(), 1U);
    EXPECT_EQ(g.id, g.animal_encount[1]);
    EXPECT_NE(g.id, 0);
}

TEST_F(Ambush, AFatalBlowSpendsHerCharmOrEndsTheRun) {
    g.体力 = 1;
    world::set_count(g, core::m_お守りid, 1);
    const std::vector<std::string> revived = attack(Ambushed::on_the_toilet);
    EXPECT_THAT(revived, testing::Contains("*復活"));
    EXPECT_EQ(revived.back(), "どうしよう。");

    // The charm went on the first blow, so nothing prevents this death.
    const std::vector<std::string> killed = attack(Ambushed::asleep);
    EXPECT_EQ(killed.front(), "*e0死亡");
    EXPECT_EQ(killed.back(), "*e1死亡");
    EXPECT_EQ(g.g_obj_ed.end_id, 19);
}

TEST_F(Ambush, HerImpressionFollowsTheLatestNights) {
    EXPECT_EQ(felt_sleep_risk(), "不明");
    body::リスク経験追加(g, RestKind::sleep, true);
    EXPECT_EQ(felt_sleep_risk(), "極高？");
    // Three quiet nights are enough to outweigh the ambush recorded before them.
    for (int night = 0; night < 3; ++night) body::リスク経験追加(g, RestKind::sleep, false);
    EXPECT_EQ(felt_sleep_risk(), "安全？");

    build("たき火");  // she has never slept by one
    EXPECT_EQ(felt_sleep_risk(), "少？");
    g.災害 = Disaster::swarm;
    EXPECT_EQ(felt_sleep_risk(), "高？");
    // The log house settles the matter even during a swarm: the answer ends in an exclamation
    // mark, where the guesses end in a question mark.
    build("ログハウス");
    EXPECT_EQ(felt_sleep_risk(), "安全！");
}

}  // namespace
