/*
 * Checks how the collection of finds and the diary are turned into compact texts and read back.
 * The collection tests feed texts or a loaded save into the item groups in g, then read the groups
 * back as text, so one format serves as input and as expected result. Finds add up inside a test
 * because g keeps them between calls. The diary tests parse a text, look at the entries and write
 * them out again.
 */
#include "game/title/collection.h"
#include "game/title/diary_text.h"
#include "tests/support/fixture.h"

namespace {

class Collection : public GameTest {
protected:
    Collection() {
        // Two groups of four make eight items, so each find is worth 12.5 percent. Group 2 is
        // deliberately out of numerical order.
        g.g_ic_arr[1] = {{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}};
        g.g_ic_arr[2] = {{.id = 5}, {.id = 9}, {.id = 7}, {.id = 8}};
    }
    std::string found() { return title::icテキスト変換(g.g_ic_arr).substr(0, 16); }
};

TEST_F(Collection, TextsMarkTheFindsAndGiveTheRate) {
    EXPECT_EQ(title::icコンプ率算出(g, ""), 0);
    // Groups are separated by ^, so this text finds 9 and 5 in the second group: 2 of 8 is 25.
    // They come back as "5 9", in the order of the master and not as sent. "c 0" stands for a
    // complete group of size 0.
    EXPECT_EQ(title::icコンプ率算出(g, "^9 5"), 25);
    EXPECT_THAT(found(), testing::StartsWith("^5 9^c 0^c 0"));
    // "c 4" marks the whole first group of four. The returned 50 rates this text alone, while the
    // stored finds keep 5 and 9 as well: 6 of 8 is 75.
    EXPECT_EQ(title::icコンプ率算出(g, "c 4^"), 50);
    EXPECT_TRUE(g.g_icコンプobj.contains(1));
    EXPECT_EQ(title::アイテムコンプ率算出(g.g_ic_arr), 75) << "earlier finds stay";
}

TEST_F(Collection, WhatNoLongerFitsTheMasterIsIgnored) {
    // Only 8 counts, and 1 of 8 is cut from 12.5 to 12. "c 3" names a size other than the group's
    // four, 1 belongs to the other group, and the last 5 lies beyond the last group.
    EXPECT_EQ(title::icコンプ率算出(g, "c 3^1 999 x 8 -4^c" + std::string(40, '^') + "5"), 12);
    EXPECT_THAT(found(), testing::StartsWith("^8^"));
}

TEST_F(Collection, ASavesFindsAreMergedByItem) {
    g.g_ic_arr[1][0].f = true;
    // The saved list has another order and length, so matching by position would mark the wrong
    // items. The false for item 1 doesn't take back the find already in g.
    g.g_temp_ic_arr[1] = {{.id = 3, .f = true}, {.id = 1, .f = false}};
    title::ロード時g_ic_arr更新(g);
    EXPECT_THAT(found(), testing::StartsWith("1 3^^"));
}

TEST(DiaryText, IsReadBackAsItWasWritten) {
    const std::string text = "a#di#a_id2#di_st#g#2#d#3#t#8#h#4800#id#0 a#do_drink#d#4#t#0#h#5760#量#12.5";
    const auto diary = title::diary変換(text);
    ASSERT_EQ(diary.size(), 2u);
    EXPECT_EQ(diary[0].geo, Terrain::forest);
    EXPECT_EQ(diary[0].id, 0);
    // An id that is absent has to stay distinct from id 0, or the second entry would gain an
    // "id#0" when written.
    EXPECT_EQ(diary[1].id, std::nullopt);
    EXPECT_EQ(title::保存用diaryデータ生成(diary), text);
}

TEST(DiaryText, ToleratesWhatOtherPlayersSend) {
    // A text whose first entry is empty gives nothing, even if a usable entry follows the space.
    for (const char* nothing : {"", " t#8", "undefined"}) EXPECT_TRUE(title::diary変換(nothing).empty());
    // The last key has no value, so the day stays 0 while the hour before it is still read.
    const auto diary = title::diary変換("x#1#t#8#d");
    ASSERT_EQ(diary.size(), 1u);
    EXPECT_EQ(std::tie(diary[0].時間, diary[0].day), std::tuple(8, 0));
}

TEST(DiaryText, KeepsAKeyThatItDoesNotKnowAsItCame) {
    // The second entry ends in the value "a", which is also a key. Reading strictly in pairs keeps
    // it a value.
    const std::string text = "a#do_eat#g#2#d#3#t#8#h#4800#zz#5 d#1#t#0#h#0#new_key#a";
    const auto diary = title::diary変換(text);
    ASSERT_EQ(diary.size(), 2u);
    EXPECT_EQ(title::保存用diaryデータ生成(diary), text);
    EXPECT_EQ(diary[0].a_id, "do_eat");
    EXPECT_EQ(diary[0].other_keys, (std::map<std::string, std::string>{{"zz", "5"}}));
    EXPECT_EQ(diary[1].other_keys, (std::map<std::string, std::string>{{"new_key", "a"}}));
}

}  // namespace
