/*
 * Throws items, tools and food in battle and checks the list, the damage, and what becomes of the
 * thing thrown. The missile() helper invents a throwable whose type when thrown differs from its
 * own type, and throw_first() takes the top row of the list, which is sorted by attack. Equipment
 * slots are indexes into the tool list, so tests that remove a tool also check that the slots
 * still point at the right one.
 */
#include "tests/game/battle/battle_fixture.h"

namespace {

class ThrowingTest : public BattleTest {
protected:
    ItemId missile(std::string name, int attack, int type = 1) {
        return invent(std::move(name), [=](auto& item) {
            item.投げ = true;
            item.st効果 = attack;
            item.armo_type = type;
            item.投げarmo_type = 2;
            item.kigen = 5;
        });
    }

    std::string row(int number) {
        const std::string path = base::cat("win_main.mc_list.li_", number);
        return text(path + ".tf_name") + "|" + text(path + ".tf_explain");
    }

    std::string throw_first() {
        tap("win_main.mc_bat_cmdbtn.btn_3");
        tap("win_main.mc_list.li_1.btn_decide");
        return read_messages();
    }
};

TEST_F(ThrowingTest, TheListHoldsItemsToolsAndFoodByAttack) {
    world::set_count(g, missile("いし", 5), 3);
    // The boost of 0.5 turns 10 into 15, which puts the spear ahead of the nut at 8 and the stone
    // at 5 whichever store they come from.
    g.道具詳細 = {{.id = missile("やり", 10), .耐久 = 7, .強化量 = 0.5}};
    g.装備.weapon = 0;
    const ItemId nut = missile("このみ", 8);
    g.食べ物詳細 = {{nut, 1}, {nut, 4}};
    face(100, 1, 1);
    tap("win_main.mc_bat_cmdbtn.btn_3");
    EXPECT_EQ(row(1), "【 E 】 ■ やり++|攻撃力：+15　耐久：7");
    EXPECT_EQ(row(2), "■ このみ|攻撃力：+8　個数：2\n　*期限切れ間近：1");
    EXPECT_EQ(row(3), "■ いし|攻撃力：+5　個数：3");
    EXPECT_THAT(overflowing_texts(), IsEmpty());
    tap("win_main.mc_common.btn_back");
    EXPECT_TRUE(can_tap("win_main.mc_bat_cmdbtn.btn_3"));
}

TEST_F(ThrowingTest, AThrowGoesUnansweredAndSlowsHerNextRoll) {
    const ItemId stone = missile("いし", 10);
    world::set_count(g, stone, 2);
    // The stone's own type is 1; the doubling comes from 投げarmo_type, which is 2, so a throw is
    // matched by that field.
    beast().armo_lplus = {2};
    g.g_strat = Strategy::hunting;
    face(100, 50, 50);
    dice.always = highest;
    const std::string pages = throw_first();
    EXPECT_THAT(pages, HasSubstr("なぎ はいしを投げた！\nけものに90のダメージ！！"));  // 20 x 1.5 x 2 x 1.5
    EXPECT_THAT(pages, Not(HasSubstr("かみついた")));
    EXPECT_EQ(world::count_of(g, stone), 1);
    EXPECT_EQ(g.g_object.投擲調整敏捷性, 0.8);
    EXPECT_EQ(g.g_object.strat_ag_ef, 1);
    EXPECT_FALSE(on_screen("win_main.mc_bat_cmdbtn.btn_3"));
}

TEST_F(ThrowingTest, AThrownWeaponComesBackWithAVictoryAndIsLostInFlight) {
    const ItemId knife = missile("ナイフ", 10);
    const ToolInstance coat{.id = invent("コート"), .耐久 = 9};
    g.道具詳細 = {{.id = knife, .耐久 = 5}, coat};
    g.装備 = {.weapon = 0, .armour = 1};
    face(1, 1, 1);
    throw_first();
    // The knife returns at the end of the list with 2 less durability. The coat moves to index 0
    // and its slot follows, while the weapon slot stays empty.
    EXPECT_THAT(g.道具詳細, ElementsAre(coat, ToolInstance{.id = knife, .耐久 = 3}));
    EXPECT_EQ(g.装備, (EquipmentSlots{.armour = 0}));

    // The knife that came back is thrown again, but this fight ends in flight, so it is gone for
    // good. Agility 0 lets the escape succeed.
    face(900, 1, 0);
    throw_first();
    flee();
    EXPECT_THAT(g.道具詳細, ElementsAre(coat));
}

TEST_F(ThrowingTest, FiringABowTakesItUpUntilItBreaks) {
    // Type 5 makes the missile a bow, which is fired and stays in hand. Durability 2 lasts for two
    // shots, and the break must also take back the attack bonus of 10.
    g.道具詳細 = {{.id = missile("ゆみ", 10, 5), .耐久 = 2}};
    face(1, 1, 1);
    EXPECT_THAT(throw_first(), HasSubstr("ゆみを射た！"));
    EXPECT_EQ(g.装備.weapon, 0);
    EXPECT_EQ(g.武器攻撃付加, 10);
    EXPECT_EQ(g.exp腕力, 0);

    face(1, 1, 1);
    EXPECT_THAT(throw_first(), HasSubstr("ゆみが壊れました。"));
    EXPECT_THAT(g.道具詳細, IsEmpty());
    EXPECT_EQ(g.武器攻撃付加, 0);
}

}  // namespace
