/*
 * Plays battles with loaded dice and checks damage, messages, spoils and endings by exact numbers.
 * Some tests go through the screen, where fight() taps the command and a whole turn runs; others
 * call the battle functions directly and read the script lines they return. Both work on the one
 * game state g, so what a test sets on the heroine or the enemy carries over to its next blow. The
 * expected numbers rest on the fixture's round values and on the 1 that the lowest dice add.
 */
#include "game/battle/blows.h"
#include "game/battle/outcome.h"
#include "game/battle/turns.h"
#include "game/core/game_time.h"
#include "tests/game/battle/battle_fixture.h"

namespace {

// Adds shortcuts that skip the command buttons, so that a single blow or the end of a battle can
// be examined by itself. A battle must have been started before blow or win is called.
class FightTest : public BattleTest {
protected:
    // Runs one side's blow and gives its lines. struck_before goes into turn_num, as if that many
    // blows had already fallen this turn.
    std::vector<std::string> blow(Side side, int struck_before = 0) {
        g.turn = side;
        g.turn_num = struck_before;
        return lines_of(battle::連続表示(g));
    }

    // Ends the battle on the heroine's turn, whatever the enemy has left. It is a victory only if
    // she lives through it: with 1 of 体力 the same call gives her death.
    std::vector<std::string> win() {
        g.turn = Side::heroine;
        return lines_of(battle::戦闘終了(g));
    }

    // Replaces her tools with a single new one and equips it by its index, 0. The type picks the
    // affinity entry, so type 1 is looked up as "t1".
    void wield(int type, int durability = 10) {
        const auto describe = [type](auto& item) {
            item.装備 = EquipSlot::weapon;
            item.armo_type = type;
        };
        g.道具詳細 = {{.id = invent("ぼう", describe), .耐久 = durability}};
        g.装備.weapon = 0;
    }
};

TEST_F(FightTest, ATurnIsTwoBlowsAndTwoMinutesAndThenTheCommandsReturn) {
    face(100, 10, 20);
    const int start = core::now_minutes(g);
    dice.always = lowest;
    const std::string pages = fight();
    EXPECT_THAT(pages,
                HasSubstr("「えいっ！！」\nなぎの攻撃！！\nけものに17のダメージ！"));  // 21, bare-handed
    EXPECT_THAT(pages, HasSubstr("けものがかみついた。\n「いたっ！！」\nなぎは11のダメージを受けた！！"));
    EXPECT_LT(pages.find("けものに17"), pages.find("なぎは11"));  // the tie is hers
    EXPECT_THAT(pages, testing::EndsWith("目の前にけものがいる。\nどうしよう。"));
    EXPECT_EQ(g.g_object.e_hp, 83);
    // The enemy's 10 and the 1 of the dice make 11; the further 1 is what the turn itself costs
    // her.
    EXPECT_EQ(g.体力, 100 - 11 - 1);
    EXPECT_EQ(core::now_minutes(g) - start, 2);
    EXPECT_TRUE(can_tap("win_main.mc_bat_cmdbtn.btn_1"));
    EXPECT_FALSE(on_screen("win_main.mc_bat_cmdbtn.btn_3"));
}

TEST_F(FightTest, DoubleTheRollGivesAFollowUpButHersOnlyWhenSheIsInForm) {
    dice.always = lowest;
    face(100, 9, 9);
    // The lowest dice make it 21 against 10, more than double, so she follows up. The cautious
    // mood below has the same numbers and gets no second blow.
    EXPECT_THAT(fight(), HasSubstr("なぎの追撃！！\nけものに6のダメージ！！"));
    g.感情 = Emotion::慎重;
    face(100, 9, 9);
    EXPECT_THAT(fight(), Not(HasSubstr("追撃")));

    g.体力 = 100;
    // Now it is 42 against her 21, exactly double, which is enough. The enemy needs no mood for
    // it.
    face(100, 9, 41);
    const std::string pages = fight();
    EXPECT_THAT(pages, HasSubstr("追撃で4のダメージを受けた！！"));
    EXPECT_THAT(pages, Not(HasSubstr("なぎの追撃")));
    EXPECT_EQ(g.体力, 100 - 10 - 4 - 1);
}

TEST_F(FightTest, HerDamageFollowsAffinityWeaknessAndDefence) {
    struct Case {
        double affinity;
        int critical_roll;
        int sleep, water, defence;
        const char* result;
    };
    // The plain blow is 20 and 1, so 21. A critical doubles it to 42, at a roll of up to 10 for
    // affinity 1 and up to 30 for affinity 2, where the affinity does not double it once more.
    // Otherwise affinity multiplies: 31.5 becomes 32 and 10.5 becomes 11. With poor affinity, no
    // sleep or no water even a roll of 1 is not critical, and a defence of 99 still lets 3
    // through.
    const Case cases[] = {
        {1, 10, 100, 100, 0, "けものに42のクリティカルヒット！"},
        {1, 11, 100, 100, 0, "けものに21のダメージ！"},
        {2, 30, 100, 100, 0, "けものに42のクリティカルヒット！"},
        {1.5, 31, 100, 100, 0, "けものに32のダメージ！"},
        {0.5, 1, 100, 100, 0, "けものに11のダメージ！"},
        {1, 1, 0, 100, 0, "けものに18のダメージ！"},
        {1, 1, 100, 0, 0, "けものに14のダメージ！"},
        {1, 1, 0, 0, 0, "けものに10のダメージ！"},
        {1, 100, 100, 100, 99, "けものに3のダメージ！"},
    };
    dice.always = lowest;
    for (const Case& c : cases) {
        // A new battle for each row gives the enemy its 100 back, so no row depends on the one
        // before.
        face(100, 1, 1);
        wield(1);
        g.g_武器相性obj["t1"] = c.affinity;
        g.睡眠 = c.sleep;
        g.渇き = c.water;
        g.g_object.e_df = c.defence;
        // Queued dice are used in order, ahead of the lowest ones, and the third, out of 100,
        // decides the critical.
        dice.roll(1, 10).roll(1, 2).roll(c.critical_roll, 100);
        EXPECT_THAT(blow(Side::heroine), Contains(c.result));
    }
}

TEST_F(FightTest, ABirdCoversAnyBlowAndTheDogOnlyADangerousOne) {
    dice.always = lowest;
    // Both companions are there for the first blow, and the bird is the one that takes it. Its
    // damage is the full 11, without her defence of 5, and with 10 it cannot stay.
    g.g_ev.e1.koro_o = {.f = true, .hp = 10};
    g.g_mytori_arr = {{.name = "A", .hp = 10}};
    g.守備力 = 5;
    face(100, 10, 1);
    EXPECT_THAT(blow(Side::enemy),
                IsSupersetOf({"鳥Aがかばって11のダメージを受けた！！", "鳥Aはどこかに飛び去っていった。"}));
    EXPECT_THAT(g.g_mytori_arr, IsEmpty());

    // At 37 the dog lets the blow through, and she takes 11 less 5. At 31 it steps in and dies of
    // it, so p_hp stays at 31.
    g.体力 = 37;
    face(100, 10, 1);
    EXPECT_THAT(blow(Side::enemy), Contains("なぎは6のダメージを受けた！！"));
    EXPECT_THAT(blow(Side::enemy), Contains("コロは静かに息を引き取った。"));
    EXPECT_EQ(g.g_object.p_hp, 31);
    EXPECT_FALSE(g.g_ev.e1.koro_o.f);
}

TEST_F(FightTest, AVenomousBlowPoisonsHer) {
    beast().毒lv = 2;
    // A chance of 100, so the blow that lands is sure to poison, and its level passes to her.
    beast().毒p = 100;
    face(100, 5, 20);
    dice.always = lowest;
    fight();
    EXPECT_EQ(g.g_毒lv, 2);
}

TEST_F(FightTest, ACharmLetsHerRiseAndStillStrike) {
    world::set_count(g, core::m_お守りid, 2);
    // The enemy is quicker at 30 against 20, so its deadly blow falls first. One of the two charms
    // is spent, she rises with 50, and the turn takes 1.
    face(100, 200, 30);
    dice.always = lowest;
    const std::string pages = fight();
    EXPECT_LT(pages.find("よみがえった"), pages.find("なぎの攻撃"));
    EXPECT_EQ(g.g_object.e_hp, 83);
    EXPECT_EQ(g.体力, 49);
    EXPECT_EQ(world::count_of(g, core::m_お守りid), 1);
}

TEST_F(FightTest, HerDeathIsRecordedByTheKindOfEnemyUnlessAnEndIsSet) {
    // Sets the end recorded beforehand, lets her die and gives the end recorded afterwards. An end
    // of 0 is filled in by the kind of enemy; one already set, such as 45, is kept.
    const auto end_of_a_lost_fight = [this](int recorded) {
        g.g_obj_ed.end_id = recorded;
        g.体力 = 1;
        EXPECT_THAT(win(), ElementsAre("*00", "*%p4", "*e0死亡", "戦闘中に体力が底をついた。",
                                       "なぎはその場に倒れこんだ。", "*e1死亡"));
        return g.g_obj_ed.end_id;
    };
    face(0, 1, 1);
    EXPECT_EQ(end_of_a_lost_fight(0), 16);
    EXPECT_EQ(end_of_a_lost_fight(45), 45);
    add_rival(1);
    face_rival(0);
    EXPECT_EQ(end_of_a_lost_fight(0), 46);
    g.g_ev.e4.id1_o.jk_f = true;
    battle::start_story_battle(g, 0);
    EXPECT_EQ(end_of_a_lost_fight(0), 42);
}

TEST_F(FightTest, AVictoryBringsSpoilsAndExperienceAndReturnsToTheField) {
    const ItemId meat = invent("にく", [](auto& item) { item.飲食可否 = true; });
    const ItemId fur = invent("けがわ");
    // The lowest dice bring off both chances of 50, but a chance of 0 does not come off even then,
    // so one fur is won and not two.
    beast().drop_item = {{meat, 50}, {fur, 50}, {fur, 0}};
    beast().exp = {2, 3, 1};
    g.最大腕力 = g.最大敏捷性 = 900;  // so that nothing rises and spends the experience
    face(5, 1, 15);
    g.exp敏捷性蓄積num = 3;
    g.g_obj_ed.end_id = 45;
    dice.always = lowest;
    EXPECT_THAT(fight(),
                HasSubstr("やった！！\n大きなけものを打ちのめした。\nにくと、けがわを手に入れました。"));
    EXPECT_EQ(world::food_count(g, meat), 1);
    EXPECT_EQ(world::count_of(g, fur), 1);
    EXPECT_EQ(g.exp腕力, 5);  // half as much again for bare hands
    EXPECT_EQ(g.exp敏捷性, 1 + 9);
    EXPECT_EQ(g.g_討伐動物数obj[beast_id], 1);
    // An end that was set beforehand is kept when she dies but wiped when she wins.
    EXPECT_EQ(g.g_obj_ed.end_id, 0);
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_1"));
}

TEST_F(FightTest, ABeatenRivalLeavesHerWornEquipmentAndSpursTheOthersOn) {
    const ItemId sword = invent("けん", [](auto& item) { item.耐久 = 15; });
    add_rival(3);
    add_rival(2);
    face_rival(0);
    g.g_object.btr_equip_ar_id = sword;
    EXPECT_THAT(win(), Contains("残りのJKは1人です。"));
    // The sword comes with half of its 15, rounded up to 8.
    EXPECT_EQ(g.道具詳細.at(0), (ToolInstance{.id = sword, .耐久 = 8}));
    EXPECT_THAT(g.g_btr_alive_jk_rank_arr, ElementsAre(2));
    // The survivor grows by her own d_hp: 50 and 2.5, rounded to 53.
    EXPECT_EQ(g.g_btr_arr[1].hp, 53);

    face_rival(1);
    EXPECT_THAT(win(), Contains("おめでとう！これで2人すべてのJKを倒しました！"));
    EXPECT_EQ(world::food_count(g, core::カロリーブロックid), 1);
}

TEST_F(FightTest, ThePhantomLeavesAStandInForUnknownEquipmentAndOneKeepsake) {
    // 9999 stands for equipment that the tables do not know and gives the worn-out sword instead;
    // 0 means none and gives nothing.
    g.g_ev.e4.id1_o = {.jk_f = true, .jk_equip = {9999, 0}};
    battle::start_story_battle(g, 0);
    // No chance comes off with these dice, so neither of the two items depends on luck.
    dice.always = highest;
    EXPECT_THAT(win(), Contains("あなたの英霊が祭壇に宿りました。"));
    EXPECT_THAT(g.g_object.入手アイテムarr, ElementsAre(core::m_ボロボロの刀id, 348));
}

TEST_F(FightTest, EveryPageOfAFightWithAnyAnimalFitsTheWindow) {
    g.名前 = "あいうえおかきく";
    // High enough that she outlives any animal's blow; a death would give other pages than the
    // victory's.
    g.最大体力 = 100000;
    dice.always = lowest;  // all of its spoils drop
    stage::Element& measure = element("win_main.mc_msg.tf_msg2");
    for (AnimalId enemy = 1; enemy < g.動物マスタ.size(); ++enemy) {
        // The ids may have gaps, and those are passed over.
        if (!g.動物マスタ.has(enemy)) continue;
        g.体力 = g.最大体力;
        face(1, 1, 1, enemy);
        g.turn = Side::enemy;
        // The enemy's blow is taken before the battle is ended, so its attack text is measured
        // along with the victory and the spoils.
        Script script = battle::連続表示(g);
        g.turn = Side::heroine;
        script.append(battle::戦闘終了(g));
        for (const ScriptLine& line : script.lines) {
            measure.set_text(line.text);
            EXPECT_LE(measure.line_count(), 3) << line.text;
        }
    }
}

TEST_F(FightTest, ChangingWeaponsCostsNoBlowButHalvesHerNextRoll) {
    g.道具詳細 = {{.id = item("木の棒"), .耐久 = 9}};
    element("win_main.mc_mainstat.btn_armo").show();
    face(100, 10, 20);
    // The list is opened and left once without a choice before the real change, so neither the
    // look nor the change may give the enemy a blow.
    tap("win_main.mc_mainstat.btn_armo");
    tap("win_main.mc_common.btn_back");
    tap("win_main.mc_mainstat.btn_armo");
    tap("win_main.mc_d_list.li_1.btn_decide");
    read_messages();
    EXPECT_EQ(g.装備.weapon, 0);
    EXPECT_EQ(g.体力, 100);
    // The halving lasts for one roll: it is in force until she fights and is back to 1 after that
    // turn.
    EXPECT_EQ(g.g_object.装備変更調整敏捷性, 0.5);
    fight();
    EXPECT_EQ(g.g_object.装備変更調整敏捷性, 1);
}

TEST_F(FightTest, TheSharkCatchesUpAtTheLastTurnEnd) {
    // Set before the battle starts, so the start must leave it alone. With 2 turns the first end
    // of turn still asks for a command and the second is her death.
    g.g_object.サメ制限ターン数 = 2;
    battle::start_story_battle(g, core::m_サメid);
    EXPECT_THAT(lines_of(battle::h_間(g)), Contains("どうしよう。"));
    EXPECT_THAT(lines_of(battle::h_間(g)), Contains("*e1死亡"));
    EXPECT_EQ(g.g_obj_ed.end_id, 44);
}

TEST_F(FightTest, NoDisasterBreaksOffAStoryFight) {
    face(100, 1, 1);
    // The ordinary fight shows that the two disaster lines do occur here; without it, their
    // absence below would prove nothing.
    EXPECT_THAT(lines_of(battle::h_間(g)), IsSupersetOf({"*&d終了災害", "*&d発生災害"}));
    battle::start_story_battle(g, core::m_密猟者id);
    EXPECT_THAT(lines_of(battle::h_間(g)), Not(Contains(HasSubstr("災害"))));
}

TEST_F(FightTest, NoDisasterReplacesWhatAVictoryHasWon) {
    // The plain animal is the one case that lets a disaster in, which shows that the line can
    // appear after a win at all.
    const std::pair<AnimalId, bool> lets_disasters_in[] = {
        {beast_id, true},
        {core::m_海賊リーダid, false},      // leaves his ship
        {core::m_武装したゴリラid, false},  // the lion comes next
        {core::m_ライオンid, false},        // ends the run
    };
    for (const auto& [enemy, expected] : lets_disasters_in) {
        battle::start_story_battle(g, enemy);
        EXPECT_EQ(base::contains(win(), "*&d発生災害"), expected) << enemy;
    }
}

}  // namespace
