/*
 * Drives the illness rules through the shared run state g: an illness is raised, told, shown, worn
 * off and restored. The fixture pins the dice at 0 so that chance checks repeat exactly; the tests
 * then set values on g, call a turn function and read g or the screen back. Telling is a separate
 * step that happens when a script with the two &d commands is played.
 */
#include "game/turn/illness.h"

#include "game/ui/message.h"
#include "tests/support/fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using turn::Exposure;

class Sickness : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        dice.always = 0;
    }

    void poison(int level) {
        g.g_object.毒p = 100;
        g.g_object.毒lv = level;
        turn::病気発生判定(g, Illness::poison);
    }

    std::string tell() {
        ui::play_script(g, Script().command("&d", "治った病気").command("&d", "発生した病気"));
        return read_messages();
    }
};

TEST_F(Sickness, IllnessesAreToldShownAndCured) {
    g.最大腕力 = 50;
    g.風邪値 = g.風邪確率 = 9;
    turn::病気発生判定(g, Illness::cold);
    EXPECT_EQ(std::tuple(g.風邪値, g.風邪確率, g.腕力), std::tuple(59.0, 4.0, 30.0));
    poison(3);

    EXPECT_THAT(tell(), HasSubstr("風邪を引きました。\n猛毒に侵されました。"));
    // Poison came second yet takes the icon and the front of the status text; the extra icon
    // stands for the cold behind it.
    EXPECT_EQ(element("win_main.mc_mainstat.ic_illness").label(), "毒");
    EXPECT_TRUE(on_screen("win_main.mc_mainstat.ic_more_illness"));
    EXPECT_EQ(text("win_main.mc_param.tf_status"), "毒,風邪");
    EXPECT_EQ(element("win_main.mc_dmgeffect.mc_effect").alpha(), 0.4);

    turn::cure(g, Illness::cold);
    g.日数 += 2;
    turn::毒回復判定(g);
    turn::病気発生判定(g, Illness::cold);  // not again in the same action
    EXPECT_EQ(g.腕力, 50);
    EXPECT_THAT(tell(), HasSubstr("風邪と毒が治った。\n毒に対する抵抗力が上がった。"));
    EXPECT_EQ(element("win_main.mc_mainstat.ic_illness").label(), "健康");
    EXPECT_FALSE(on_screen("win_main.mc_dmgeffect"));
}

TEST_F(Sickness, AStomachAcheNeedsAValueAndSparesTheWild) {
    g.腹痛確率 = 101;
    // A chance of 101 is not enough while the value is 0, and once the value is 5 the 野生化 emotion
    // still blocks the illness.
    g.腹痛値 = 0;
    turn::病気発生判定(g, Illness::stomach_ache);
    g.腹痛値 = 5;
    g.感情 = Emotion::野生化;
    turn::病気発生判定(g, Illness::stomach_ache);
    EXPECT_FALSE(g.腹痛フラグ);

    g.感情 = Emotion::穏やか;
    turn::病気発生判定(g, Illness::stomach_ache);
    EXPECT_EQ(std::tuple(g.腹痛値, g.腹痛確率, g.腹痛による体力回復妨害), std::tuple(20.0, 50.0, 0.5));
}

TEST_F(Sickness, ASecondPoisonProlongsTheFirstAndAntidotesShortenIt) {
    poison(3);
    poison(1);
    EXPECT_EQ(g.g_毒時間arr, (TimeTriplet{2, 14, 0}));
    EXPECT_EQ(g.毒による体力消費量, 3);
    EXPECT_THAT(g.g_病気arr, ElementsAre(Illness::poison));
    EXPECT_THAT(tell(), HasSubstr("毒が悪化しました。"));

    g.毒抵抗値 = 20;
    g.g_object.個数 = 3;
    // The first call takes the middle field of the time from 14 to 7. The second ends the poison
    // early, and a cure of this kind adds no resistance.
    turn::不定時毒回復判定(g, 2);
    EXPECT_EQ(g.g_毒時間arr, (TimeTriplet{2, 7, 0}));
    turn::不定時毒回復判定(g, 3);
    EXPECT_FALSE(g.毒フラグ);
    EXPECT_EQ(g.毒抵抗値, 20);
    EXPECT_FALSE(g.g_object.毒抵抗up);
}

TEST_F(Sickness, AHallucinationDeepensAndEndsWithItsValue) {
    g.g_幻覚p = 50;
    g.g_object.幻覚lv = 1;
    turn::病気発生判定(g, Illness::hallucination);
    turn::病気発生判定(g, Illness::hallucination);
    EXPECT_EQ(g.g_幻覚lv, 2);
    EXPECT_EQ(g.幻覚値, 11 + 21);

    g.g_gameinfo.hard_mode = true;
    g.m_hardmode_adj_p.dis = 1.5;
    // 32 + 3 - 35 would be 0 and end the illness, so the flag still being set shows that hard mode
    // enlarges the gain but not the loss. One more point off then ends it.
    turn::幻覚増減(g, 3, 3);
    turn::幻覚増減(g, 0, -35);
    turn::幻覚回復判定(g);
    EXPECT_TRUE(g.幻覚フラグ);
    turn::幻覚増減(g, 0, -1);
    turn::幻覚回復判定(g);
    EXPECT_EQ(std::tuple(g.幻覚フラグ, g.g_幻覚抵抗値, g.幻覚による器用さ減少値), std::tuple(false, 1, 100));
}

TEST_F(Sickness, ChillFeedsAColdByTheAction) {
    struct Case {
        int balance;
        Exposure action;
        bool has_cold;
        double change;
    };
    g.g_object.総ターン数 = 3;
    for (const Case& c : {Case{8, Exposure::探索, true, -1}, Case{9, Exposure::探索, false, 0},
                          Case{-1, Exposure::探索, true, 1.2}, Case{-2, Exposure::水汲み, false, 2},
                          Case{-3, Exposure::罠確認, true, 4}, Case{-4, Exposure::戦闘終了, true, 14},
                          Case{-10, Exposure::釣り, true, 56}, Case{-5, Exposure::入浴, true, 6}}) {
        // One signed balance fills both fields: 8 gives warmth 8 and cold 0, -3 gives warmth 0 and
        // cold 3.
        g.g_温度arr = {.warmth = std::max(c.balance, 0), .cold = std::max(-c.balance, 0)};
        g.風邪フラグ = c.has_cold;
        g.風邪値 = g.風邪確率 = 0;
        EXPECT_EQ(turn::風邪値増減(g, c.action), c.change > 0);
        EXPECT_EQ(g.風邪値, c.change) << c.balance;
        EXPECT_EQ(g.風邪確率, c.change) << c.balance;
    }
}

TEST_F(Sickness, BoundsHoldFromTheFourthDayAndLonelinessLiftsThem) {
    g.風邪抵抗値 = 15;
    g.風邪値 = 500;
    g.風邪確率 = -500;
    g.日数 = 3;
    turn::病気閾値チェック(g, Illness::cold);
    EXPECT_EQ(g.風邪値, 500);
    g.日数 = 4;
    // From day 4 the value is capped at 100 and the chance is lifted to its floor, -57 with a
    // resistance of 15.
    turn::病気閾値チェック(g, Illness::cold);
    EXPECT_EQ(std::tuple(g.風邪値, g.風邪確率), std::tuple(100.0, -57.0));

    g.感情 = Emotion::寂しい;
    turn::病気閾値チェック(g, Illness::hallucination);
    EXPECT_EQ(std::tuple(g.風邪確率, g.腹痛値), std::tuple(0.0, 0.0));
}

TEST_F(Sickness, AResumeRebuildsThePenaltiesFromTheList) {
    g.g_病気arr = {Illness::poison, Illness::stomach_ache};
    g.g_毒lv = 2;
    g.風邪フラグ = true;
    g.最大腕力 = 100;
    // The list outranks the flags: a cold that is not in it is dropped, and strength is worked out
    // afresh from the illnesses that are.
    turn::restore_illnesses(g);
    EXPECT_FALSE(g.風邪フラグ);
    EXPECT_EQ(g.腕力, 45);
}

}  // namespace
