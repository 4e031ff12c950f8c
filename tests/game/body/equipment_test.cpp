/*
 * Checks how choosing, wearing out and removing equipment changes the bonuses kept in the game
 * state. `own` stocks an item and `choose` picks a row in the list that a main screen button
 * opens, returning the messages. `g.装備` holds positions in `g.道具詳細`, so removing one item can move
 * another that is worn.
 */
#include "game/body/equipment.h"

#include "game/battle/setup.h"
#include "game/body/slots.h"
#include "tests/game/body/body_test.h"

namespace {

class Equipment : public BodyTest {
protected:
    void own(std::string_view name, int durability, double enhancement = 0) {
        g.道具詳細.push_back({item(name), durability, enhancement});
    }

    std::string choose(std::string_view button, int row = 1) {
        press(base::cat("mc_mainstat.", button));
        press(base::cat("mc_d_list.li_", row, ".btn_decide"));
        return read_messages();
    }
};

TEST_F(Equipment, AnArcherGetsMoreOutOfABow) {
    own("竹やり", 20);
    own("木の弓", 5, 0.25);
    g.部活 = 5;
    // The bow was added second but stands in row 1, so rows do not follow the order of `own`.
    EXPECT_EQ(choose("btn_armo"), "木の弓を装備した。");
    // The enhancement comes first, 14 * 0.25 = 3.5 rounded to 4, then the archer's factor: 18 *
    // 1.2 = 21.6, rounded to 22. The list below shows 18, without the factor.
    EXPECT_EQ(g.武器攻撃付加, 22);  // (14 + 4) * 1.2
    EXPECT_EQ(g.武器敏捷性付加, 4);

    press("mc_mainstat.btn_armo");
    EXPECT_EQ(shown("mc_d_list.li_1.tf_name"), "【 E 】木の弓+");
    EXPECT_EQ(shown("mc_d_list.li_1.tf_mes"), "能力：攻撃力 +18 敏捷性 +3");
    EXPECT_EQ(shown("mc_d_list.li_1.tf_type"), "( 弓系 )");
    back();
    EXPECT_EQ(choose("btn_armo", 2), "竹やりを装備した。");
    EXPECT_EQ(g.武器攻撃付加, 10);
    // Choosing the row that is already worn takes the item off.
    EXPECT_EQ(choose("btn_armo", 2), "竹やりを装備から外した。");
    EXPECT_EQ(g.武器攻撃付加, 0);
}

TEST_F(Equipment, ABrokenWeaponLeavesTheSameArmourWorn) {
    own("竹やり", 1);
    own("ミンクのコート", 9, 0.5);
    choose("btn_armo");
    choose("btn_defence");
    EXPECT_EQ(g.守備力, 45);
    EXPECT_EQ(g.防寒値, 40);

    body::装備耐久チェック(g, Slot::weapon);
    EXPECT_THAT(lines_of(g.g_object.壊れたmes), ElementsAre("*%p3", "竹やりが壊れました。"));
    EXPECT_EQ(g.装備.weapon, std::nullopt);
    EXPECT_EQ(g.武器攻撃付加, 0);
    // The spear stood before the coat, so its removal shifts the coat from position 1 to 0 and the
    // armour slot has to follow.
    EXPECT_EQ(body::equipped_id(g, Slot::armour), item("ミンクのコート"));
    EXPECT_EQ(choose("btn_defence"), "ミンクのコートを脱いだ。");
    EXPECT_EQ(g.防寒値, 0);
}

TEST_F(Equipment, InBattleOnlyTheWeaponCanBeChangedAndItSlowsHer) {
    own("竹やり", 9);
    battle::start_story_battle(g, animal("野ウサギ"));
    press("mc_mainstat.btn_defence");
    EXPECT_THAT(read_messages(), HasSubstr("「防具をつけかえている余裕はないかも。」"));
    EXPECT_EQ(choose("btn_armo"), "竹やりを装備した。");
    EXPECT_EQ(g.g_object.装備変更調整敏捷性, 0.5);
    // Changing the weapon must return to the battle, not to the ordinary command state.
    EXPECT_EQ(g.g_gamestatus, "0戦闘中");
}

}  // namespace
