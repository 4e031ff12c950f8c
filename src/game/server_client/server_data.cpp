/*
 * Takes the server's lists and tuning values into GameRoot and AppInfo. Each take_ function reads
 * its own keys of the reply and mostly replaces what an earlier load left, so a second load does
 * not pile up entries. Some state is kept on purpose: the notice history, the names of girls that
 * are not sent again, and a start day that is missing. take_score_adjustment also reads the
 * player's id and the ranking, which must be stored before it runs.
 */
#include "game/server_client/server_data.h"

#include <algorithm>
#include <optional>

#include "base/list.h"
#include "base/number.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/server_client/reply_record.h"
#include "game/ui/trace.h"
#include "protocol/form.h"
#include "protocol/lists.h"
#include "protocol/replies.h"

namespace server_client {

namespace keys = protocol::keys;

namespace {

using protocol::Form;

// The fields of `config`.
enum ConfigField {
    transfer_closed = 1,
    strength_penalty = 3,
    first_title_coefficient = 4,
    most_score_adjustment = 23,
    last_traced_day = 24,
    hard_mode_illness = 25,
    hard_mode_emotion = 26,
};

// In the order of their fields.
using T = TitleCoefficients;
// The position in this array decides which field a coefficient is read from: the first is field 4,
// the last field 22. An entry added or moved in the middle shifts all that follow, and a twentieth
// would read field 23, which is the score adjustment's limit.
constexpr std::array title_coefficients{
    &T::pa_fe_dream, &T::pa_fe_real,  &T::pa_fe_cau,    &T::pa_feel_num, &T::pa_byo,
    &T::pa_hunt,     &T::pa_stay,     &T::pa_stay_ruin, &T::pa_byo_num,  &T::pa_alone,
    &T::pa_morashi,  &T::qu_too_eat,  &T::pa_noguso,    &T::qu_hukutu,   &T::pa_yasei,
    &T::pa_upper,    &T::pa_upper_hp, &T::pa_strat,     &T::pa_trap,
};

constexpr int exploration_levels = 6;
// Other targets are this value plus a platform number, so platform 2 is addressed by target 3.
constexpr int notice_for_everyone = 1;

// One group of `encount` for each level: terrains joined by ":", their percentages by blanks.
EncounterKindWeights encounter_weights(const ReplyRecord& groups, int first_group) {
    // Starts at zero, and level 0 stays so, since the levels of the list begin at 1.
    EncounterKindWeights weights{};
    for (int level = 1; level <= exploration_levels; ++level) {
        // Level 1 is in the group first_group itself: with first_group 6, level 3 is read from
        // group 8.
        const ReplyRecord terrains(groups.text(first_group + level - 1), ":");
        for (int terrain = 0; terrain < base::count(weights); ++terrain) {
            const ReplyRecord percentages(terrains.text(terrain), " ");
            int kind = 0;
            // The list is ordered by level, terrain and kind, but the table by terrain, level and
            // kind. Percentages that are missing become 0.
            for (double& weight : weights[terrain][level]) weight = percentages.number(kind++);
        }
    }
    return weights;
}

// Everyone but the leader is helped in proportion to the leader's margin over the average. Nothing
// when there is no ranking to measure the margin by.
std::optional<double> score_adjustment(const GameRoot& g, int top_usr_id, double limit) {
    const std::vector<RankingRow>& ranking = g.g_rankdata.to;
    // An empty ranking has no front row and no average, and a leader's id of 0 names nobody.
    if (top_usr_id == 0 || top_usr_id == g.g_playerdata.usr_id || ranking.empty()) return std::nullopt;
    double sum = 0;
    for (const RankingRow& row : ranking) sum += row.score;
    const double average = core::sg2(sum / base::count(ranking));
    // Avoids dividing by zero. This still counts as an adjustment, so the caller traces it, unlike
    // the cases above.
    if (average == 0) return 0;
    // Scores of 300, 200 and 100 average 200, and 300 / 200 - 1 gives 0.5; with a limit of 0.3 the
    // result is 0.3.
    return std::min(core::sg2(ranking.front().score / average) - 1, limit);
}

// Answers whether to show the notice, and enters one seen for the first time in the history, so it
// is more than a query. A notice for another platform is turned away before that and leaves no
// entry.
bool is_due(AppInfo& app, const ServerNotice& notice) {
    if (notice.target != notice_for_everyone && notice.target != notice_for_everyone + app.platform)
        return false;
    const auto seen = base::find(app.lauch_mes_his_arr, notice.id, &SeenNotice::id);
    // With 3 showings, a notice confirmed twice is still due and one confirmed three times is not.
    if (seen != app.lauch_mes_his_arr.end()) return seen->confirmed < notice.showings;
    app.lauch_mes_his_arr.push_back({.id = notice.id});
    // A new notice is due whatever its number of showings; the limit counts from the next time on.
    return true;
}

}  // namespace

void take_ranking_periods(AppInfo& app, const Form& reply) {
    app.rankreset_time.clear();
    for (const protocol::RankingPeriodEntry& period :
         protocol::rows_of<protocol::RankingPeriodEntry>(reply[keys::rankreset_time])) {
        app.rankreset_time.push_back({.date12 = period.start.text, .name = period.name.text});
    }
    app.rankreset_time_no = base::to_int(reply[keys::ranktarget_no]);
    const auto dates = protocol::record_of<protocol::TargetDates>(reply[keys::prank_target_date]);
    app.prank_target_date = {dates.first_day.text, dates.today.text};
    app.rank_target_app_ver = reply[keys::rank_target_app_ver];
    app.ranktarget_date = reply[keys::ranktarget_date];
}

void take_population(GameRoot& g, const Form& reply) {
    const ReplyRecord av(reply[keys::av], ",");
    const ReplyRecord ma(reply[keys::ma], ",");
    g.go_称号関連obj = {av.number(0), av.number(1), av.number(2), av.number(3),
                        av.number(4), av.number(5), av.number(6)};
    g.go_rader_obj = {av.number(9), av.number(10), av.number(11), av.number(12), av.number(13),
                      ma.number(0), ma.number(1),  ma.number(2),  ma.number(3),  ma.number(4)};
    // Read only when the field is there, because a missing one would read as 0 and overwrite the
    // present value.
    if (!av.text(6).empty()) g._調整開始日数 = av.integer(6);

    for (const protocol::GirlNameEntry& girl :
         protocol::open_rows_of<protocol::GirlNameEntry>(reply[keys::ev_jk_name])) {
        // Names are replaced one at a time, so a number that is not in the reply keeps its name;
        // the list below is rebuilt instead.
        g.m_ev_jk_obj[integer_in(girl.number.text)] = girl.name.text;
    }
    g.姓名データ.clear();
    for (const protocol::ProposedNameEntry& name :
         protocol::rows_of<protocol::ProposedNameEntry>(reply[keys::shimei])) {
        g.姓名データ.push_back({.family = name.family.text, .given = name.given.text});
    }
}

void take_stickers(GameRoot& g, const Form& reply) {
    const auto records = protocol::rows_of<protocol::StickerEntry>(reply[keys::stickers]);
    // Entry 0 is a blank in both lists, so the first sticker sent is at 1 and the counts can be
    // indexed by page number.
    g.m_sticker.assign(1, {});
    g.m_シール表示数arr.assign(1, 0);
    for (const protocol::StickerEntry& record : records) {
        const ReplyRecord condition(record.condition.text, " ");
        // Keeps the page a valid index and the list of counts no longer than the stickers call
        // for. With 4 stickers, page 9 becomes 4 and a missing page 1. The upper bound is at least
        // 1 here, as std::clamp needs, because the loop runs only when there are records.
        const int page = std::clamp(integer_in(record.page.text), 1, base::count(records));
        g.m_sticker.push_back({
            .id = integer_in(record.id.text),
            .name = record.name.text,
            .page = page,
            .explain = {condition.integer(0), condition.integer(1), condition.integer(2)},
            .x_val = number_in(record.x.text),
            .y_val = number_in(record.y.text),
            .name_open = integer_in(record.secret.text) == 1,
        });
        // Pages can come in any order; the ones skipped by the growth start with a count of 0.
        if (!base::has_index(g.m_シール表示数arr, page)) g.m_シール表示数arr.resize(page + 1);
        ++g.m_シール表示数arr[page];
    }
}

void take_starting_items(GameRoot& g, const Form& reply) {
    std::vector<StartingItemRecord>& items = g.m_additem_arr;
    items.clear();
    for (const protocol::StartingItemEntry& record :
         protocol::rows_of<protocol::StartingItemEntry>(reply[keys::additem])) {
        items.push_back({
            .no = integer_in(record.number.text),
            .id = integer_in(record.item.text),
            .説明 = record.text.text,
            .cost = integer_in(record.cost.text),
            .vis_type = integer_in(record.hidden.text),
            .num = integer_in(record.count.text),
            .bkg_id = integer_in(record.background.text),
            .sp_id = integer_in(record.safety_only.text) == 1,
            .order = integer_in(record.order.text),
            .ev = integer_in(record.priority.text),
        });
    }
    // A higher `ev` comes first, and within the same `ev` the lower `order`. Items equal in both
    // keep the order in which they were sent.
    base::stable_sort(items, [](const StartingItemRecord& a, const StartingItemRecord& b) {
        return a.ev != b.ev ? a.ev > b.ev : a.order < b.order;
    });
    // Puts a blank item at 0, so the real ones count from 1. It has to follow the sort, which
    // could otherwise move it away from the front.
    items.emplace(items.begin());
}

void take_encounter_weights(GameRoot& g, const Form& reply) {
    const ReplyRecord groups(reply[keys::encount], ",");
    // The first six groups belong to one table and the next six to the other, one for each level.
    g.m_ldエンカウントp = encounter_weights(groups, 0);
    g.m_lnエンカウントp = encounter_weights(groups, exploration_levels);
}

void take_remote_config(GameRoot& g, const Form& reply) {
    ui::tracehis(g, "33");
    const ReplyRecord config(reply[keys::config], ",");
    // This only hides the button; another value leaves it as it is.
    if (config.integer(transfer_closed) == 1) g.win_title["mc_move.mc_pass.btn_decide"].hide();
    g.g_gameinfo.st_pena_c = config.number(strength_penalty);
    ui::tracehis(g, "34");
    int field = first_title_coefficient;
    // Walks the array and the fields in step, so `field` must start at the first coefficient.
    for (const auto coefficient : title_coefficients)
        g.m_称号判定係数obj.*coefficient = config.number(field++);
    ui::tracehis(g, "35");
    g.g_test_trace_day = config.integer(last_traced_day);
    ui::tracehis(g, "36");
    g.m_hardmode_adj_p = {.dis = config.number(hard_mode_illness), .feel = config.number(hard_mode_emotion)};
    ui::tracehis(g, "37");
}

void take_score_adjustment(GameRoot& g, const Form& reply) {
    const ReplyRecord config(reply[keys::config], ",");
    const std::optional<double> adjustment =
        score_adjustment(g, base::to_int(reply[keys::top_usr_id]), config.number(most_score_adjustment));
    if (adjustment) ui::tracehis(g, "a");
    // Without an adjustment the value goes back to 0, so none is left over from an earlier load.
    g.g_sc_ad_p = adjustment.value_or(0);
}

void take_withdrawn_items(GameRoot& g, const Form& reply) {
    g.g_del_item_arr.clear();
    for (const std::string& id : protocol::split_open(reply[keys::del_item_str], ",")) {
        g.g_del_item_arr.push_back(base::to_int(id));
    }
}

void take_notices(AppInfo& app, const Form& reply) {
    app.latest_ver = reply[keys::latest_ver];
    app.l_mes_fr_serv_arr.clear();
    // New notices enter the history from the last to the first, but are shown in the order sent.
    const auto records = protocol::rows_of<protocol::NoticeEntry>(reply[keys::serv_mes]);
    // For A, B and C, all new, the history receives C, B, A, while inserting at the front makes
    // the list to show A, B, C again.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const ServerNotice notice{integer_in(record->id.text), record->text.text,
                                  integer_in(record->platform.text), integer_in(record->showings.text)};
        if (is_due(app, notice)) app.l_mes_fr_serv_arr.insert(app.l_mes_fr_serv_arr.begin(), notice);
    }
}

}  // namespace server_client
