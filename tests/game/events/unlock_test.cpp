#include "game/battle/battle_fixture.h"

namespace {

class UnlockTest : public BattleTest {};

TEST_F(UnlockTest, ExploringFarEnoughOffersTheHeartAndThenTheStrategy) {
    g.g_cmdopenチェック_obj.heart = g.g_cmdopenチェック_obj.strat = false;
    degree() = 99;
    tap("win_main.mc_cmdbtn1.btn_1");
    const std::string said = read_messages();
    EXPECT_THAT(said, HasSubstr("【感情ボタン】が使用できるようになりました。"));
    EXPECT_THAT(said, HasSubstr("【方針ボタン】が使用できるようになりました。"));
    EXPECT_LT(said.find("【感情ボタン】"), said.find("【方針ボタン】"));
    EXPECT_TRUE(can_tap("win_main.mc_mainstat.ic_feeling"));
    tap("win_main.mc_cmdbtn1.btn_param");
    EXPECT_TRUE(can_tap("win_main.mc_param.btn_strat"));

    tap("win_main.mc_param.btn_cancel_s");
    tap("win_main.mc_cmdbtn1.btn_1");
    EXPECT_THAT(read_messages(), Not(HasSubstr("使用できるようになりました")));
}

TEST_F(UnlockTest, AWildGirlIsOfferedNoStrategy) {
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

}  // namespace
