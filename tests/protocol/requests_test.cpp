/*
 * Checks the typed messages above the envelope: structs whose fields are walked by name and turned
 * into the flat text lists that requests, rankings and records consist of. detail::visit_flat
 * gives name and text of each field, nested blocks included, and the helpers here use it both to
 * fill a message and to compare two of them. Most tests write a value out, read it back and
 * compare the named fields.
 */
#include "protocol/requests.h"

#include <gtest/gtest.h>

#include "protocol/rankings.h"
#include "protocol/replies.h"

namespace protocol {
namespace {

// Sealing and opening must use the same salts, so both take them from here.
const settings::Salts salts{.id = "1234", .str = "abcdefghij", .type = "klmnopq", .color = "しおかぜの"};

using Named = std::vector<std::pair<std::string, std::string>>;

// Every field by its name, with a text of its own: its name, and a ":" in the one free text.
template <class Message>
Message filled() {
    Message message;
    // A field that lands in another's place shows itself, as its text is the name of where it came
    // from. The colons around "x" make the free text look like several fields, the last one empty.
    detail::visit_flat(message, [](const std::string& name, Field& field) {
        field.text = name == Message::framing.free_text ? name + ":x:" : name;
    });
    return message;
}

// Flattens a message into name and text pairs, so that a failed comparison prints which field
// differs.
template <class Message>
Named named(const Message& message) {
    Named fields;
    detail::visit_flat(
        message, [&](const std::string& name, const Field& field) { fields.emplace_back(name, field.text); });
    return fields;
}

// Sends one message type through to_request, seal, open and from_request. The verb and script are
// held against the message's own framing, which ties the struct to the envelope's tables.
template <class Message>
void expect_round_trip() {
    const Message sent = filled<Message>();
    const std::optional<Request> opened = open(seal(to_request(sent), salts, [](int n) { return n; }), salts);
    ASSERT_TRUE(opened) << Message::framing.name;
    EXPECT_EQ(opened->verb, Message::verb);
    EXPECT_EQ(script_name(opened->verb), Message::framing.script);
    EXPECT_EQ(named(from_request<Message>(*opened)), named(sent)) << Message::framing.name;
}

TEST(Requests, EveryVerbComesThroughTheEnvelopeFieldByField) {
    expect_round_trip<Load>();
    expect_round_trip<Init>();
    expect_round_trip<Write>();
    expect_round_trip<Saikai>();
    expect_round_trip<Restart>();
    expect_round_trip<Move>();
    expect_round_trip<Voice>();
    expect_round_trip<CheckDat>();
    expect_round_trip<Reward>();
}

// The nested block takes positions 9 to 23, fifteen fields, and usr_id follows at 24. The order
// matters beyond reading: the signature of write picks fields by position, so a field added or
// moved here would change what is signed.
TEST(Requests, TheResultRecordCarriesItsLifetimeBlockAsFieldsOfItsOwn) {
    const std::vector<std::string>& names = field_names<Write>();
    ASSERT_EQ(names.size(), 47u);
    EXPECT_EQ(names[8], "device_id");
    EXPECT_EQ(names[9], "lifetime.最高スコア");
    EXPECT_EQ(names[23], "lifetime.additem");
    EXPECT_EQ(names[24], "usr_id");
    EXPECT_EQ(names.back(), "restart_num");
}

// A true flag is written as "1" and numbers as their digits. Voice leaves two fields unset, and
// they go out with their defaults "1" and "", since a field must never be skipped in a list read
// by position.
TEST(Requests, FieldsAreWrittenAsTextsAreJoined) {
    const Request request =
        to_request(Load{.first_launch = true, .device_id = "0", .app_ver = "2.2", .platform = 1});
    EXPECT_EQ(request.fields, (Fields{"1", "0", "2.2", "1"}));
    EXPECT_EQ(to_request(Voice{.usr_id = 7, .message = "a"}).fields, (Fields{"7", "a", "1", ""}));
    EXPECT_THROW(from_request<Load>({Verb::load, {"1", "0"}}), std::invalid_argument) << "too few fields";
    // Three fields are the right number for Reward, so it is the verb alone that is refused.
    EXPECT_THROW(from_request<Reward>({Verb::load, {"1", "2", "3"}}), std::invalid_argument);
}

// A full row has 11 fields; without ss, js and cs it has 8. Two rows are appended because a wrong
// row size would show in the second, which would start at the wrong element.
TEST(Rankings, OnlyTheTotalScoreRankingCarriesThePartScores) {
    const RankingEntry entry{.run = 2,
                             .score = 600,
                             .name = "浜野 なぎさ",
                             .result = "1100001",
                             .day = 12,
                             .club = 4,
                             .title = 21,
                             .ss = 1,
                             .js = 2,
                             .cs = 3,
                             .date = 20260301};
    for (const Ranking ranking : {Ranking::total, Ranking::speed}) {
        Fields list;
        append_ranking_row(list, entry, ranking);
        append_ranking_row(list, entry, ranking);
        ASSERT_EQ(list.size(), 2u * ranking_row_size(ranking));
        EXPECT_EQ(list.back(), "20260301");
        // The added "9," begins a third row that has only one element.
        const std::vector<RankingEntry> rows = ranking_rows(join_closed(list, ",") + "9,", ranking);
        ASSERT_EQ(rows.size(), 2u) << "the incomplete last row is dropped";
        // For the speed ranking the three part scores are expected back empty, not as zero.
        EXPECT_EQ(named(rows[1]), named(has_part_scores(ranking) ? entry : [&] {
                      RankingEntry without = entry;
                      without.ss = without.js = without.cs = Field();
                      return without;
                  }()));
    }
    EXPECT_EQ(ranking_row_size(Ranking::total), 11);
    EXPECT_EQ(ranking_row_size(Ranking::survival), 8);
    EXPECT_EQ(ranking_key(Ranking::speed), "rank4");
    EXPECT_EQ(ranking_diary_key(Ranking::total), "rank1_d");
}

// The eleven fields are joined without a closing comma, and unset ones leave an empty place, so
// that the later ones keep their position. A shorter text is read from the front.
TEST(Replies, RecordsAreReadAsTheyAreWritten) {
    const ProRecord pro{.最短日数 = 12, .累計スコア = "9000", .hunt数 = 3, .ic = "c 4^^1 2"};
    const std::string text = open_record(pro);
    EXPECT_EQ(text, "12,,9000,,,3,,,,,c 4^^1 2");
    EXPECT_EQ(named(record_of<ProRecord>(text)), named(pro));
    EXPECT_EQ(record_of<ProRecord>("1,2").最長滞在日数.text, "2");
    EXPECT_EQ(record_of<ProRecord>("1,2").ic.text, "") << "a missing field is empty";
    // Not every field starts out empty: spare2 defaults to "0", and the default is written out and
    // read back.
    EXPECT_EQ(record_of<StandardRecord>(open_record(StandardRecord{})).spare2.text, "0");

    Fields list;
    append_row(list, GoodPlayerEntry{.usr_id = 7, .prank_val = 2.5, .his = "0 1 0 0 0 0 0 0"});
    // A row has six fields, each closed by its own comma, so the three unset ones at the end add
    // three commas. The "8,1," below has two of the six.
    EXPECT_EQ(join_closed(list, ","), "7,2.5,0 1 0 0 0 0 0 0,,,,");
    const std::vector<GoodPlayerEntry> rows = rows_of<GoodPlayerEntry>(join_closed(list, ",") + "8,1,");
    ASSERT_EQ(rows.size(), 1u) << "the incomplete last row is dropped";
    EXPECT_EQ(rows[0].prank_val.text, "2.5");
}

}  // namespace
}  // namespace protocol
