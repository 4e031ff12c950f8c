/*
 * Turns the account parts of a reply into the player's records. The protocol's record types cut
 * the lists into named text fields, and integer_in and number_in convert them, so a missing field
 * becomes 0 and does not stop the load. parse_lifetime_record builds a fresh record and derives
 * the averages last; take_account_news relies on the total score in that record to look up the
 * provisional score.
 */
#include "game/server_client/account.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/server_client/reply_record.h"
#include "protocol/form.h"
#include "protocol/lists.h"
#include "protocol/replies.h"

namespace server_client {

namespace keys = protocol::keys;

namespace {

void take_standard_record(LifetimeRecord& record, const protocol::StandardRecord& fields) {
    record.jkp = integer_in(fields.jkp.text);
    // The example gives stickers[3] = 1 and stickers[8] = 1, and raises シール数 by 2. It counts
    // records: an id sent twice keeps its last number but is counted twice.
    for (const ReplyRecord& owned : open_records(fields.stickers.text, 2, " ")) {  // "id3 1 id8 1"
        record.stickers[base::to_int(base::replace_all(owned.text(0), "id", ""))] = owned.integer(1);
        ++record.シール数;
    }
    record.最高スコア = integer_in(fields.最高スコア.text);
    record.最高スコア時期 = integer_in(fields.最高スコア時期.text);
    record.プレイ回数 = integer_in(fields.プレイ回数.text);
    for (const ReplyRecord& unlocked : open_records(fields.additem.text, 1, " "))
        record.additem.insert(unlocked.integer(0));
    record.プレイ回数0 = integer_in(fields.プレイ回数0.text);
    record.プレイ回数2 = integer_in(fields.プレイ回数2.text);
    record.プレイ回数3 = integer_in(fields.プレイ回数3.text);
}

void take_pro_record(LifetimeRecord& record, const protocol::ProRecord& fields) {
    record.最短日数 = integer_in(fields.最短日数.text);
    record.最長滞在日数 = integer_in(fields.最長滞在日数.text);
    record.累計スコア = number_in(fields.累計スコア.text);
    record.脱出成功回数 = integer_in(fields.脱出成功回数.text);
    record.最高ランク = integer_in(fields.最高ランク.text);
    record.hunt数 = integer_in(fields.hunt数.text);
    record.最高ランク時期 = integer_in(fields.最高ランク時期.text);
    record.暫定最高ランク = integer_in(fields.暫定最高ランク.text);
    record.暫定最高ランク時期 = integer_in(fields.暫定最高ランク時期.text);
    record.暫定最高ランクスコア = integer_in(fields.暫定最高ランクスコア.text);
    record.ic = fields.ic.text;
}

}  // namespace

GradeCounts parse_grade_counts(std::string_view text) {
    const ReplyRecord counts(text, " ");
    GradeCounts grades{};
    int grade = 0;
    // The size of GradeCounts sets how many fields are read; counts missing at the end of the text
    // become 0.
    for (int& count : grades) count = counts.integer(grade++);
    return grades;
}

LifetimeRecord parse_lifetime_record(const protocol::Form& reply) {
    LifetimeRecord record;
    take_standard_record(record, protocol::record_of<protocol::StandardRecord>(reply[keys::standard_rec]));
    take_pro_record(record, protocol::record_of<protocol::ProRecord>(reply[keys::pro_rec]));
    record.his_obj = parse_grade_counts(reply[keys::prank_his]);
    // Must come after both halves are in: the number of runs is in the standard record, the
    // escapes and the total score in the pro record.
    update_averages(record);
    return record;
}

bool take_confirmed_rank(LifetimeRecord& record, const protocol::Form& reply) {
    const auto confirmed = protocol::record_of<protocol::FixedRank>(reply[keys::fixed_rank_info]);
    // Without a confirmed rank the record stays untouched, so the caller can keep the provisional
    // one.
    if (confirmed.rank.text.empty()) return false;
    record.最高ランク = integer_in(confirmed.rank.text);
    record.最高ランク時期 = integer_in(confirmed.period.text);
    return true;
}

void update_averages(LifetimeRecord& record) {
    const int runs = record.プレイ回数;
    // The 100.0 keeps the division from being cut to a whole number: 3 escapes in 8 runs give 37.5
    // before core::sg2.
    record.生還率 = runs == 0 ? 0 : core::sg2(100.0 * record.脱出成功回数 / runs);
    record.平均スコア = runs == 0 ? 0 : base::round_int(record.累計スコア / runs);
}

void take_account_news(PlayerAccount& account, const protocol::Form& reply) {
    account.res = protocol::split_closed(reply[keys::res], ",");
    account.get_jkp = base::to_int(reply[keys::get_jkp]);
    account.login_cum_num = base::to_int(reply[keys::login_cum_num]);
    // The server's own value stands unless the table lookup below replaces it; eva_type tells the
    // two cases apart.
    account.eva = base::parse_number(reply[keys::eva]).value_or(0);
    account.eva_type = false;
    // A reply without a table leaves the former table in place, and it is not looked up again
    // here.
    if (reply[keys::eva_dat].empty()) return;
    account.eva_dat.clear();
    for (const protocol::ProvisionalStepEntry& step :
         protocol::rows_of<protocol::ProvisionalStepEntry>(reply[keys::eva_dat])) {
        account.eva_dat.push_back(
            {.threshold = number_in(step.up_to_total.text), .value = number_in(step.player_score.text)});
    }
    update_provisional_score(account);
}

void update_provisional_score(PlayerAccount& account) {
    const std::vector<PlayerScoreStep>& steps = account.eva_dat;
    const double total = account.myrec.累計スコア;
    if (steps.empty() || total <= 0) return;
    // The table runs from the highest threshold down, so the search from its end finds the lowest
    // one that still covers the total. With thresholds 300, 200 and 100, a total of 150 takes the
    // value of 200, and a total of 400, above them all, takes that of the first row.
    const auto step = std::find_if(steps.rbegin(), steps.rend(),
                                   [total](const PlayerScoreStep& each) { return each.threshold >= total; });
    account.eva = step == steps.rend() ? steps.front().value : step->value;
    account.eva_type = true;
}

}  // namespace server_client
