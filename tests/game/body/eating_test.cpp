/*
 * Drives the food and drink screens through button presses and checks both the shown text and the
 * game state behind it. `food` shapes one master record and stocks it, `eat` and
 * `drink_from_the_first_container` walk the menus, and the panel helpers read a summary off the
 * open screen. Dice are scripted before the press that uses them. Some effects are in the state
 * right after the press and others land only as `read_messages` turns the pages, so it matters on
 * which side of that call a check stands. `Drinking` is the same fixture under a second suite
 * name.
 */
#include "tests/game/body/body_test.h"

namespace {

class Eating : public BodyTest {
protected:
    // A raw food with only the traits that a test gives it.
    ItemMasterRecord& food(int stamina, int moisture, int held = 1) {
        // The caller gets a reference into the master table, so traits set on it after this call
        // still count for the pieces already stocked.
        ItemMasterRecord& record = g.アイテムマスタ.edit(item("野いちご"));
        // Assigning through the base class clears the food traits alone; the id and the rest of
        // the record stay.
        static_cast<FoodTraits&>(record) = {};
        record.飲食可否 = true;
        record.体力回復量 = stamina;
        record.潤い回復量 = moisture;
        for (int unit = 0; unit < held; ++unit) world::add_food(g, record.id);
        return record;
    }

    void eat(int count = 1) {
        open_eat();
        press("mc_eat.btn_1");
        press("mc_list.li_1.btn_decide");
        // The counter opens at 1, so eating three takes two presses.
        for (int more = 1; more < count; ++more) press("mc_eat_subwin.btn_tapable_up_e");
        press("mc_eat_subwin.btn_decide");
    }

    void drink_from_the_first_container() {
        open_eat();
        press("mc_eat.btn_3");
        press("mc_list.li_1.btn_decide");
    }

    std::string panel(std::string_view name, std::initializer_list<const char*> fields) {
        open_eat();
        std::vector<std::string> texts;
        // The texts have to be read before `back()` leaves the screen. Opening it anew on each
        // call makes the panel reflect what the test changed in between.
        for (const char* field : fields) texts.push_back(g.win_main["mc_eat"][name][field].text());
        EXPECT_THAT(overflowing_texts(), IsEmpty());
        back();
        return base::join(texts, "|");
    }

    std::string water_panel() { return panel("mc_drink", {"tf_type", "tf_name", "tf_qu"}); }
    std::string store_panel() {
        return panel("mc_storage", {"tf_reduce1", "tf_reduce2", "tf_name", "tf_du"});
    }
};

using Drinking = Eating;

TEST_F(Eating, TheListPagesAndTheCountStaysWithinWhatSheHolds) {
    for (const char* name :
         {"野いちご", "タンポポ", "ツルマメ", "ハッカ", "どんぐり", "山ぶどう", "イチジク"}) {
        world::add_food(g, item(name), 30);
    }
    world::add_food(g, item("どんぐり"), 30);
    // The piece with 1 in place of 30 is the one reported as about to expire, and its kind heads
    // the list although it was added third.
    world::add_food(g, item("ツルマメ"), 1);
    open_eat();
    press("mc_eat.btn_1");
    EXPECT_EQ(shown("mc_list.li_1.tf_name"), "■ ツルマメ（ 2 ）");
    EXPECT_EQ(shown("mc_list.li_1.tf_explain"), "消費期限：40日\n*期限切れ間近：1");
    press("mc_common.btn_right2");
    EXPECT_EQ(shown("mc_common.tf_page"), "2 / 2");

    press("mc_list.li_1.btn_decide");
    EXPECT_EQ(shown("mc_eat_subwin.tf_mes"), "どんぐりをいくつ食べますか？");
    // Two どんぐり are held, so the counter runs from 1 to 2: down is blocked at the start and up
    // after one press.
    EXPECT_FALSE(can_press("mc_eat_subwin.btn_tapable_down_e"));
    EXPECT_FALSE(can_press("mc_cmdbtn1.btn_1"));
    press("mc_eat_subwin.btn_tapable_up_e");
    EXPECT_EQ(shown("mc_eat_subwin.tf_num"), "2");
    EXPECT_FALSE(can_press("mc_eat_subwin.btn_tapable_up_e"));

    press("mc_eat_subwin.btn_cancel");
    // Left open and right blocked means that cancelling came back to page 2, not to page 1.
    EXPECT_TRUE(can_press("mc_common.btn_left2"));
    EXPECT_FALSE(can_press("mc_common.btn_right2"));
    back();
    back();
    EXPECT_EQ(g.g_gamestatus, "cmdbtn1");
    EXPECT_TRUE(can_press("mc_cmdbtn1.btn_1"));
}

TEST_F(Eating, SheRefusesWhenSheWantsForNothing) {
    food(10, 10);
    eat();
    EXPECT_EQ(read_messages(), "「お腹がすいてないよ。」");
    // The piece is still held, so a refusal must come before anything is consumed.
    EXPECT_EQ(g.食べ物詳細.size(), 1U);
}

TEST_F(Eating, AStomachAcheHindersEachHelpingApart) {
    food(25, 10, 3);
    fall_ill(Illness::stomach_ache);
    g.体力 = 100;
    g.渇き = 50;
    // Each helping is reduced and rounded by itself: 25 halves to 12.5 and counts as 13, so two
    // give 26, where halving the total of 50 would give 25. Moisture of 10 counts as 8 each time,
    // hence 50 + 16 = 66.
    eat(2);
    EXPECT_EQ(g.体力, 126);
    EXPECT_EQ(g.渇き, 66);
    EXPECT_EQ(g.食べ物詳細.size(), 1U);
    EXPECT_EQ(g.g_腹中arr.back().val, -57);  // 66 / 4, less the 74 that she still lacks
    // 66 / 4 is 16.5, rounded to 17. The 74 in the line above is 200 - 126, and 17 - 74 = -57.
    EXPECT_EQ(g.g_絶対腹中arr.back().val, 17);
    EXPECT_THAT(read_messages(), HasSubstr("野いちごを食べた。\nもぐもぐ。"));
}

TEST_F(Eating, OvereatingStretchesTheToiletMaximumOnce) {
    food(100, 0);
    // 180 + 100 passes the ceiling of 200 by 80; stamina stops there and the surplus is recorded
    // on its own.
    g.体力 = 180;
    dice.roll(8, 100);
    eat();
    read_messages();
    EXPECT_EQ(g.体力, 200);
    EXPECT_EQ(g.g_称号関連obj.t飲食超過量, 80);
    EXPECT_EQ(g.最大便意, 102);
    // The pending chance is back at zero after the rise, so it cannot stretch the maximum a second
    // time.
    EXPECT_EQ(g.g_最大便意上昇p, 0);
}

TEST_F(Eating, EachRiseWaitsForItsOwnPage) {
    ItemMasterRecord& tonic = food(1, 0, 3);
    tonic.hp_up = 6;
    tonic.hp_up_p = 20;
    tonic.hp_up2 = 10;
    tonic.jkpup_p2 = 100;
    g.体力 = 100;
    // The first roll decides whether the rise comes, the second how big it is, up to the 6 in
    // `hp_up`. 24 is above the 20 of a single tonic, yet the rise comes when three are eaten.
    dice.roll(24, 100).roll(3, 6);
    eat(3);
    // Nothing has risen before the pages are read; afterwards it is 200 + 3 + 10. Reading the
    // messages first would make this check fail.
    EXPECT_EQ(g.最大体力, 200);
    EXPECT_THAT(read_messages(), HasSubstr("なんと体力が3上がった！！\nなんと体力が10上がった！！"));
    EXPECT_EQ(g.最大体力, 213);
}

TEST_F(Eating, ABadPieceDoublesTheChanceAndHardModeTheAche) {
    food(1, 0).腹痛上昇値 = 4;
    g.g_gameinfo.hard_mode = true;
    g.m_hardmode_adj_p.dis = 1.5;
    g.体力 = 100;
    g.腹痛値 = g.腹痛確率 = g.腹痛抵抗値 = 0;
    dice.roll(10, 100).roll(1, 20).always = highest_rolls;
    eat();
    // The two factors act on different values: 4 * 2 = 8 for the chance, without the hard mode
    // factor, and 4 * 1.5 = 6 for the ache.
    EXPECT_EQ(g.腹痛確率, 8);
    EXPECT_EQ(g.腹痛値, 6);
    EXPECT_EQ(g.腹痛抵抗値, 1);
    EXPECT_THAT(read_messages(), HasSubstr("「おえっ……悪くなってるし…」"));
}

TEST_F(Eating, TheStorePanelAddsUpItsStores) {
    EXPECT_EQ(store_panel(), "0 %|0 %|無し|- / -");
    // The baskets differ only in durability. The panel shows the one with 20 left, which was built
    // neither first nor last.
    for (const int durability : {5, 20, 9}) build("つり下げかご", durability);
    EXPECT_EQ(store_panel(), "90 % (max)|30 %|つり下げかご|20 / 25");
    build("高床式倉庫", 7);
    // The storehouse replaces the basket on the panel with just 7 of 110 left, so the kind of
    // store outranks its wear.
    EXPECT_EQ(store_panel(), "100 % (max)|60 %|高床式倉庫|7 / 110");
}

TEST_F(Drinking, ThePanelNamesTheBestWaterAtHand) {
    EXPECT_EQ(water_panel(), "地形：|-|-");
    g.今の地形 = Terrain::beach;
    EXPECT_EQ(water_panel(), "地形：|はまべ|海水");
    g.天候 = Weather::rain;
    EXPECT_EQ(water_panel(), "地形：|はまべ|雨水");
    // Rain and beach are both taken away so that the lake is judged alone. From here on sources
    // pile up, and each new one has to beat those before it.
    g.天候 = Weather::sunny;
    g.今の地形 = Terrain::forest;
    add_source(SpecialTerrain::lake);
    EXPECT_EQ(water_panel(), "地形：|湖|濁った水");
    build("蒸留装置");
    EXPECT_EQ(water_panel(), "設備：|蒸留装置|きれいな水");
    add_source(SpecialTerrain::spring);
    EXPECT_EQ(water_panel(), "地形：|湧き水|透明な水");
}

TEST_F(Drinking, AContainerGivesWhatSheLacksAndShowsNoResidue) {
    // She lacks 33.4, which binary fractions cannot hold exactly. The checks demand a clean 100
    // and a shown 150 - 33.4 = 116.6, so rounding residue must not leak into either.
    g.渇き = 100 - 0.1 - 33.3;
    drink_from_the_first_container();
    EXPECT_THAT(read_messages(), HasSubstr("きれいな水を飲んだ。\nごくごく。"));
    EXPECT_EQ(g.渇き, 100);
    EXPECT_EQ(g.分, 0);
    open_eat();
    press("mc_eat.btn_3");
    EXPECT_EQ(shown("mc_list.li_1.tf_explain"), "きれいな水 116.6 / 150\n容器耐久: 79 / 80");
}

TEST_F(Drinking, ASipCountsAsThirtyWhenSheIsIll) {
    g.水入れ容器.clear();
    // 20 units of water in a flask with one point of durability: the drink counts in full, 40 +
    // 20, before the flask breaks and leaves the list.
    carry("竹の水筒", WaterQuality::rain, 20, 1);
    fall_ill(Illness::stomach_ache);
    g.渇き = 40;
    g.腹痛値 = 50;
    dice.always = highest_rolls;
    drink_from_the_first_container();
    EXPECT_EQ(g.渇き, 60);
    EXPECT_EQ(g.腹痛値, 50 - 15 + 3);
    EXPECT_THAT(read_messages(), HasSubstr("竹の水筒が壊れました。"));
    EXPECT_THAT(g.水入れ容器, IsEmpty());
}

TEST_F(Drinking, ADirectDrinkNeedsWaterAndTakesTime) {
    g.渇き = 40;
    dice.always = highest_rolls;
    open_eat();
    press("mc_eat.mc_drink.btn_drink");
    EXPECT_EQ(read_messages(), "周辺に飲める水がありません。");

    add_source(SpecialTerrain::spring);
    open_eat();
    press("mc_eat.mc_drink.btn_drink");
    read_messages();
    EXPECT_EQ(g.渇き, 100);
    // The 13 minutes cover both attempts, the refused one and the real one.
    EXPECT_EQ(g.分, 13);
}

TEST_F(Drinking, AnAmbushLeavesHerHalfTheDrink) {
    add_source(SpecialTerrain::spring);
    g.渇き = 40;
    dice.roll(1, 5).roll(1, 100);
    open_eat();
    press("mc_eat.mc_drink.btn_drink");
    // She lacks 60 and gets 30 of it. The state already holds this before the messages are read.
    EXPECT_EQ(g.渇き, 70);
    EXPECT_THAT(read_messages(), HasSubstr("が襲いかかってきた！！\n「きゃあ！！」"));
    EXPECT_EQ(g.scene, Scene::battle);
    EXPECT_EQ(g.prev_scene, Scene::main);
    EXPECT_EQ(g.体力, 200 - g.ダメージ);
    EXPECT_EQ(g.g_risk_obj.時間帯別[1].count, 0);
}

}  // namespace
