/*
 * Checks the texts made from stored codes and item data, and the choice of the sticker that a run
 * earns. Many cases hold numbers that stand for nothing; these must come out as ？？？ or drop away
 * without spoiling the rest of the text. Texts are compared whole, with their spaces and line
 * breaks.
 */
#include "base/list.h"
#include "base/text.h"
#include "game/results/collection_list.h"
#include "game/results/diary_sentences.h"
#include "game/results/result_texts.h"
#include "game/results/sticker_conditions.h"
#include "game/title/diary_text.h"
#include "tests/support/fixture.h"

namespace {

using namespace results;
using base::cat;

TEST_F(RunTest, AnEndCodeReadsAsItsEndAndAForeignOneAsUnknown) {
    const AnimalMasterRecord& hare = g.動物マスタ[1];
    // A code is two digits for the end, four for the animal and one for the outcome: 2800010 is
    // end 28 by animal 1, with 0 for a death. An outcome of 7 is neither death nor escape and
    // leaves only the day.
    const std::pair<std::string, std::string> cases[] = {
        {"1100001", "★12日目にいかだで脱出！"},
        {"1800000", "12日目に水が尽きて死亡"},
        {"2000010", cat("12日目に", hare.name0, "に", hare.end_mes, "死亡")},
        {"2800010", cat("12日目に洗体中に", hare.name0, "に", hare.end_mes, "死亡")},
        {"1699990", "12日目に？？？"},
        {"4299990", "12日目に？？？"},
        {"9900001", "★12日目に？？？"},
        {"1800007", "12日目に"},
        {"あ", "12日目に？？？"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(りざると変換(g, 12, code), text);
    EXPECT_EQ(own_result_text(g, {28, 1}), cat("1日目に", hare.name0, "に洗体中に", hare.end_mes, "死亡"));
    EXPECT_EQ(get_title(g, 38), "？？？なミルネア");
}

TEST_F(RunTest, AStoredDiaryIsWrittenOutEvenWhenItsNumbersMeanNothing) {
    // The day is written only when it changes, so the second entry of day 3 begins with a space.
    // Without a t the hour reads as 0.
    const std::pair<std::string, std::string> cases[] = {
        {"a#sl_ca#d#3#t#8 a#do_fish#d#3#t#9 a#ex_long#d#5#g#2",
         "3日目 8時頃 ケーキの夢を見た。\n 9時頃 釣りに興じた。\n5日目 森林に長期滞在した。"},
        {"a#do_sl#she_id#0#bed_id#0", " 0時頃 野ざらしで地べたに横になった。"},
        {"a#bat_ba#b#0#e#9999", " 0時頃 素手で？？？を仕留めた。"},
        {"a#di#a_id2#di_st", " 0時頃 "},
        {"a#di#a_id2#di_co#w#3#時間帯id#2", " 0時頃 雨の夜間に風邪を引いた。"},
        {"a#do_strat#id#0", " 0時頃 方針なし方針を立てた。"},
        {"a#ac_cry#w#-4#g#77", " 0時頃 ？？？の日に？？？で叫んでまわった。"},
        {"a#jk_feel#feel#16", " 0時頃 ？？？状態になった。"},
        {"a#do_to#id#-3", " 0時頃 ？？？で用を足した。"},
    };
    for (const auto& [stored, text] : cases) EXPECT_EQ(日記作成(g, title::diary変換(stored)), text);
}

TEST(ItemDescription, FollowsTheKindOfItem) {
    ItemMasterRecord item;
    item.投げ = true;
    EXPECT_EQ(説明文作成(item), "素材。投射可能。");

    item = {};
    item.飲食可否 = true;
    item.kigen = 3;
    item.体力回復量 = 30;
    EXPECT_EQ(説明文作成(item), "食料。期限3日。\n体力回復中。");
    item.説明 = "D";
    item.潤い回復量 = 200;
    EXPECT_EQ(説明文作成(item), "食料。期限3日。体力回復中。潤い回復極大。D");

    // The food values are still set but no longer shown: the equipment slot takes precedence over
    // them.
    item.装備 = EquipSlot::weapon;
    item.st効果 = 3;
    item.ag効果 = -1;
    EXPECT_EQ(説明文作成(item), "D\n攻撃力+3 敏捷性-1");
}

TEST_F(RunTest, EachRunEarnsTheGreatestFeatThatThePlayerLacks) {
    // The empty entry at index 0 makes each later sticker's id equal to its index, 1 to 9.
    g.m_sticker = {{}};
    const StickerCondition conditions[] = {{10, 10}, {10, 20}, {10, 40}, {60, 15},  {60, 30},
                                           {60, 25}, {70, 11}, {70, 12}, {20, 1, 0}};
    for (const auto& condition : conditions)
        g.m_sticker.push_back({.id = base::count(g.m_sticker), .explain = condition});
    g.g_取得アイテム数obj.clear();
    g.g_obj_ed = {.クリア = true, .end_id = 11};
    g.日数 = 20;

    std::vector<int> order;
    for (auto award = 入手シール判定(g); !award.empty(); award = 入手シール判定(g)) {
        order.push_back(award.front().id);
        新規シール追加(g, award);
        EXPECT_EQ(入手シール判定(g).at(0).id, order.back()) << "the same run ending again";
        // While the flag is set the same award is given again, so the loop would never end without
        // this.
        g.g_playerdata.add_new_sticker_flag = false;
    }
    EXPECT_EQ(order, (std::vector{7, 6, 5, 2, 1}));
}

}  // namespace
