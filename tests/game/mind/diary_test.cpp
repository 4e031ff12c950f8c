/*
 * Feeds actions into the diary log through mind::rec and checks which of them the log keeps, which
 * records mind::decide_rec picks from it, and whether the text built from those records passes the
 * protocol's own check. The fixture empties the log held in g.g_diary_obj before each test, so the
 * counts in a test come from its own calls. Records go in with rising ids and times, which lets a
 * test tell from the ids alone which ones were picked and in what order. The last two tests follow
 * records through to the finished text and compare it with the bounds in protocol.
 */
#include <algorithm>
#include <numeric>

#include "base/list.h"
#include "game/mind/diary_log.h"
#include "game/title/diary_text.h"
#include "protocol/result_texts.h"
#include "tests/support/fixture.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class DiaryTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        g.g_diary_obj = {};
        g.g_reconce_obj = {};
        log().clear();
    }

    // Hands out a reference into g, so a test can clear the log or change its records in place.
    std::vector<DiaryActionRecord>& log() { return g.g_diary_obj.arec_arr; }

    // Records `count` of a kind a minute apart, numbered by `id`.
    void note(const char* kind, int count, int first_id = 1) {
        for (int i = 0; i < count; ++i) {
            // The counter lives in the fixture and is raised before use, so later calls in a test
            // carry on in time order; the first record falls on day 1 at 0:01.
            ++minute_;
            // Minute 1500, for example, becomes day 2, 1:00: 1500 / 1440 adds one day, 25 % 24
            // leaves hour 1, and 1500 % 60 leaves minute 0.
            mind::rec(g, kind, {.id = first_id + i},
                      TimeTriplet{1 + minute_ / 1440, minute_ / 60 % 24, minute_ % 60});
        }
    }

    static std::vector<int> ids(const std::vector<DiaryActionRecord>& records) {
        std::vector<int> result;
        // A record without an id shows up as 0, so the result stays as long as the input.
        for (const DiaryActionRecord& record : records) result.push_back(record.id.value_or(0));
        return result;
    }

    static int count_of(const std::vector<DiaryActionRecord>& records, const char* kind) {
        // Compares a_id alone; an illness folded into "di" is not counted under the name that
        // moved to a_id2.
        return static_cast<int>(std::ranges::count(records, std::string(kind), &DiaryActionRecord::a_id));
    }

private:
    int minute_ = 0;
};

// With 1 + 18 + 1 records the log is at twenty. The next do_eat is dropped, but the ma_de after it
// still goes in and makes nineteen, so the limit does not hold for every kind.
TEST_F(DiaryTest, EverydayActionsStopOnceTheLogIsFull) {
    note("do_eat", 1);
    note("ma_de", 18);
    note("do_eat", 1);  // the twentieth
    note("do_eat", 1);
    note("ma_de", 1);
    note("do_mo", 1);  // the first of its kind is always kept
    EXPECT_EQ(count_of(log(), "do_eat"), 2);
    EXPECT_EQ(count_of(log(), "ma_de"), 19);
    EXPECT_EQ(count_of(log(), "do_mo"), 1);
}

TEST_F(DiaryTest, TheFourthShoutOfADayIsOneLoudRecord) {
    for (int shout = 0; shout < 4; ++shout) mind::rec(g, "do_cry");
    ASSERT_EQ(count_of(log(), "ac_cry"), 1);
    const auto loud = std::ranges::find(log(), "ac_cry", &DiaryActionRecord::a_id);
    EXPECT_EQ(loud->num, 4);
    // The loud record stands directly before a plain do_cry, so a plain shout stays in the log
    // beside it.
    EXPECT_EQ(std::next(loud)->a_id, "do_cry");
    EXPECT_EQ(g.g_diary_obj.treccry, 0);
}

TEST_F(DiaryTest, TheFourthTrapOfADayIsMassProduction) {
    // Four of the five traps make up the ma_mtr record; the fifth starts a new count, which is why
    // one entry with num 1 is left.
    for (int made = 0; made < 5; ++made) mind::rec(g, "ma_tr", {.id = 77});
    EXPECT_EQ(count_of(log(), "ma_mtr"), 1);
    EXPECT_THAT(g.g_diary_obj.mrec_arr, ElementsAre(Field(&MakeCount::num, 1)));
}

TEST_F(DiaryTest, AShortLogIsTheWholeDiaryWithIllnessesFolded) {
    note("do_eat", 10);
    note("di_co", 1);
    note("su_sl", 1);
    const std::vector<DiaryActionRecord> diary = mind::decide_rec(log());
    ASSERT_EQ(diary.size(), 12u);
    // Ten meals take places 0 to 9, so the illness is at 10 and the su_sl record at 11. Folding
    // shortens a_id and keeps the full kind of the illness in a_id2.
    EXPECT_EQ(diary[10].a_id, "di");
    EXPECT_EQ(diary[10].a_id2, "di_co");
    EXPECT_EQ(diary[11].a_id, "su");
}

TEST_F(DiaryTest, StoryMilestonesComeFiveAPassEarliestFirst) {
    note("do_ev", 30);
    const std::vector<DiaryActionRecord> diary = mind::decide_rec(log());
    // Ids rise with time, so 1 to 20 stands for the earliest twenty of the thirty records, still
    // in order. At five a pass that is four passes.
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(ids(diary), expected);
}

TEST_F(DiaryTest, EachPassTakesTheLatestAndEarliestFeelingAndTheEarliestMeal) {
    note("jk_feel", 12, 1);
    note("do_eat", 12, 101);
    const std::vector<DiaryActionRecord> diary = mind::decide_rec(log());
    // Two feelings and one meal a pass use up the twelve feelings in six passes, with six meals
    // beside them. Two more meals then fill the diary to twenty, the last being number 108.
    EXPECT_EQ(count_of(diary, "jk_feel"), 12);
    EXPECT_EQ(count_of(diary, "do_eat"), 8);
    EXPECT_EQ(ids(diary).back(), 108);
    EXPECT_TRUE(std::ranges::is_sorted(diary, {}, &DiaryActionRecord::分換算));
}

TEST_F(DiaryTest, ARareFindCountsOnce) {
    note("do_eat", 17);
    note("ge_ri", 5, 0);
    // The ids are made equal after recording, so mind::rec still saw five different ones and it is
    // decide_rec that has to notice the repeats. Of the 22 records 17 meals and one find remain,
    // although twenty would fit.
    for (auto& record : log()) {
        if (record.a_id == "ge_ri") record.id = 500;
    }
    const std::vector<DiaryActionRecord> diary = mind::decide_rec(log());
    EXPECT_EQ(diary.size(), 18u);
    EXPECT_EQ(count_of(diary, "ge_ri"), 1);
}

}  // namespace

// The server refuses a diary longer than the game can write for so many days, so the longest records
// that the game makes, on the last day and the last minute of a long run, must fit, and not by far.
TEST_F(DiaryTest, TheLongestDiaryOfARunFitsTheServersBound) {
    constexpr ItemId widest_id = 9999;
    struct Case {
        const char* kind;
        DiaryDetails details;
    };
    const Case cases[] = {
        {"di_co", {.weather = 3, .時間帯id = 2}},
        {"di_po", {.id = widest_id, .reason = 2}},
        {"do_sl", {.bed_id = widest_id, .she_id = widest_id}},
        {"do_drink", {.量 = 9999.99}},
        {"bat_ba", {.動物id = widest_id, .武器id = widest_id}},
    };
    // The values cross the points where a day number gains a digit, since the length of the text
    // depends on it.
    for (const int days : {1, 9, 10, 99, 200, 9999}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.kind << " on day " << days);
            log().clear();
            g.今の地形 = Terrain::ruins;
            // The record's day is one more than the count given to the protocol, so 9 days already
            // write the two-digit day 10.
            for (int i = 0; i < 2 * protocol::most_diary_records; ++i)
                mind::rec(g, c.kind, c.details, TimeTriplet{days + 1, 23, 59});
            const std::string text = title::保存用diaryデータ生成(mind::decide_rec(log()));
            EXPECT_LE(text.size(), protocol::longest_diary(days));
            EXPECT_TRUE(protocol::is_diary(text, days)) << text;
            if (std::string_view(c.kind) == "di_co") {
                // Equality for this kind keeps the bound tight: a limit set too generously would
                // pass the check above but fail here.
                EXPECT_EQ(text.size(), protocol::longest_diary(days));
            }
        }
    }
}

// Every key that a record may carry is one that the server takes, with its value as the game writes it.
TEST_F(DiaryTest, TheServerTakesEveryFieldOfARecord) {
    DiaryActionRecord record{{.id = 12,
                              .type = 5,
                              .reason = 2,
                              .feel = 11,
                              .num = 4,
                              .weather = 3,
                              .時間帯id = 1,
                              .地点 = 49,
                              .動物id = 31,
                              .武器id = -1,
                              .bed_id = 314,
                              .she_id = 0,
                              .name_no = 1000,
                              .量 = 41.25},
                             "di",
                             "di_co",
                             Terrain::ruins,
                             10,
                             23,
                             15839};
    // Two copies of the record bring the joint between records into the check as well.
    const std::string text = title::保存用diaryデータ生成({record, record});
    EXPECT_TRUE(protocol::is_diary(text, 1000)) << text;
    // A single key that the protocol does not know is enough to have the whole diary refused.
    record.other_keys["later"] = "1";
    EXPECT_FALSE(protocol::is_diary(title::保存用diaryデータ生成({record}), 1000));
}
