/*
 * Checks what an emotion forbids: which command buttons turn grey, what she lets go of, and when a
 * shout fails. The tests set the emotion in g and then apply its limits or give the command.
 */
#include "game/mind/emotion.h"
#include "tests/game/battle/battle_fixture.h"

namespace {

class LimitTest : public BattleTest {
protected:
    int frame_of(int button) {
        return element(base::cat("win_main.mc_cmdbtn2.btn_", button, ".mc_btn")).frame();
    }
};

TEST_F(LimitTest, AWildGirlForgetsHerToolsAndHerEquipment) {
    g.道具詳細 = {{.id = item("木の棒"), .耐久 = 9}};
    // Index 0 is the first tool in the list, so empty hands are expressed by nullopt and not by 0.
    g.装備.weapon = 0;
    g.武器攻撃付加 = 5;
    g.腹痛値 = 35;
    g.腹痛確率 = 12;
    g.感情 = Emotion::野生化;
    mind::感情効果行動制限表示(g);
    EXPECT_EQ(g.装備.weapon, std::nullopt);
    EXPECT_EQ(g.武器攻撃付加, 0);
    EXPECT_EQ(g.腹痛値, 20);
    EXPECT_EQ(g.腹痛確率, 12);
    // Frame 2 is a grey button and frame 1 one that can be used.
    EXPECT_EQ(frame_of(1), 2);
    EXPECT_EQ(frame_of(2), 1);
    EXPECT_EQ(frame_of(4), 2);
    EXPECT_EQ(frame_of(6), 2);

    g.感情 = Emotion::無気力;  // straight from wild: the shout and travel grey, fishing comes back
    mind::感情効果行動制限表示(g);
    EXPECT_EQ(frame_of(2), 2);
    EXPECT_EQ(frame_of(3), 2);
    EXPECT_EQ(frame_of(4), 1);
}

TEST_F(LimitTest, AConfusedShoutMayComeOutAsNothing) {
    g.感情 = Emotion::錯乱;
    // Fixing the draws at either end makes both outcomes certain: the lowest loses her voice, the
    // highest lets her shout.
    dice.always = lowest;
    other_command(2);
    EXPECT_THAT(read_messages(), HasSubstr("混乱して声が出なかった。"));
    EXPECT_EQ(g.scene, Scene::main);

    dice.always = highest;
    other_command(2);
    EXPECT_THAT(read_messages(), HasSubstr("はその場で叫んだ！"));
}

}  // namespace
