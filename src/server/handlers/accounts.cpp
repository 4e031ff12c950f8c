// The launch of the game, and the transfer of an account to another device.
#include <utility>

#include "base/list.h"
#include "protocol/lists.h"
#include "protocol/points.h"
#include "protocol/replies.h"
#include "server/girls.h"
#include "server/grades.h"
#include "server/handlers/handlers.h"

namespace server {

namespace keys = protocol::keys;

namespace {

using protocol::Form;
using protocol::join_closed;

Account open_account(Context& server, const LoadRequest& request, Form& reply) {
    // Accounts cost nothing, and each has its own daily limits: so they are limited where they come from.
    const int limit = server.settings.accounts_per_address_an_hour;
    if (!request.address.empty() && limit > 0) {
        require(server.store.take_opening(request.address, server.now.time, limit), Err::daily_limit);
    }
    std::string device_id = server.chance.device_id();
    while (server.store.find_account(device_id)) device_id = server.chance.device_id();
    const Account account = server.store.add_account(device_id);
    require(account.id < first_authored_user, Err::server_fault);
    reply.set(keys::device_id, device_id);
    return account;
}

// The account with its results; a new one has none.
std::pair<Account, OwnFinishes> find_or_open_account(Context& server, const LoadRequest& request,
                                                     Form& reply) {
    if (!request.first_launch) {
        if (auto known = server.store.find_account_with_finishes(request.device_id)) return std::move(*known);
        // Refusing a device that we do not know would lock that installation out for good.
        reply.set(keys::datareset_alert, 1);
    }
    return {open_account(server, request, reply), {}};
}

// Returns whether this is the day's first launch.
bool credit_login_bonus(Account& account, int today, Form& reply) {
    const bool is_first = account.login_streak == 0 || today > account.login_day;
    if (is_first) {
        account.login_streak = today == account.login_day + 1 ? account.login_streak + 1 : 1;
        account.login_day = today;
        account.points += protocol::login_bonus(account.login_streak);
    }
    reply.set(keys::login_cum_num, is_first ? account.login_streak : 0);
    return is_first;
}

// Credited at launch, where the game learns its balance and announces the gift. Returns whether there were
// any.
bool deliver_mail_answers(Store& store, Account& account, Form& reply) {
    const MailAnswers answers = store.take_answers(account.id);
    account.points += answers.points;
    reply.set(keys::res, join_closed(answers.texts, ",")).set(keys::get_jkp, answers.points);
    return answers.points > 0;
}

struct Placing {
    int rank = 0;
    int period = 0;
    int score = 0;
};

struct Placings {
    Placing best;         // in the periods that are over
    Placing provisional;  // in the current one
};

Placings placings_of(const Context& server, const OwnFinishes& own) {
    Placings placings;
    for (const Finish& finish : best_of_each_period(own.finishes)) {
        const Placing placing{own.rank_of_best.at(finish.period), finish.period, finish.total};
        const bool is_better = placings.best.rank == 0 || placing.rank < placings.best.rank;
        if (finish.period == server.now.period) placings.provisional = placing;
        if (finish.period < server.now.period && is_better) placings.best = placing;
    }
    return placings;
}

void add_grades(const std::vector<Finish>& finishes, Form& reply) {
    const std::optional<int> score = player_score(finishes);
    // The game prefers the table whenever it gets one.
    std::vector<protocol::ProvisionalStepEntry> table;
    if (!score) {
        for (const ProvisionalStep& step : provisional_steps()) {
            table.push_back({.up_to_total = step.up_to_total, .player_score = step.player_score});
        }
    }
    reply.set(keys::prank_his, base::join(count_grades(finishes), " "))
        .set(keys::eva, score.value_or(0))
        .set(keys::eva_dat, protocol::closed_rows(table));
}

void add_records(const Context& server, const Account& account, const OwnFinishes& own, Form& reply) {
    const Lifetime& life = account.lifetime;
    const std::vector<Finish>& finishes = own.finishes;
    const auto [best, provisional] = placings_of(server, own);
    const protocol::StandardRecord standard{.jkp = account.points,
                                            .stickers = life.stickers,
                                            .最高スコア = life.best_score,
                                            .最高スコア時期 = life.best_score_period,
                                            .プレイ回数 = account.scored_started,
                                            .additem = life.starting_items,
                                            .プレイ回数0 = account.safety_started,
                                            .プレイ回数2 = life.scored_finished,
                                            .プレイ回数3 = life.safety_finished};
    const protocol::ProRecord pro{.最短日数 = life.fewest_days,
                                  .最長滞在日数 = life.longest_stay,
                                  .累計スコア = std::to_string(life.total_score),
                                  .脱出成功回数 = life.escapes,
                                  .最高ランク = best.rank,
                                  .hunt数 = life.hunts,
                                  .最高ランク時期 = best.period,
                                  .暫定最高ランク = provisional.rank,
                                  .暫定最高ランク時期 = provisional.period,
                                  .暫定最高ランクスコア = provisional.score,
                                  .ic = life.collection};
    // The game clears its provisional rank on reading this one.
    const bool is_fixed = best.rank != 0 && provisional.rank == 0;
    reply.set(keys::usr_id, account.id)
        .set(keys::my_jkp, account.points)
        .set(keys::standard_rec, protocol::open_record(standard))
        .set(keys::pro_rec, protocol::open_record(pro))
        .set(keys::fixed_rank_info,
             is_fixed ? protocol::open_record(protocol::FixedRank{.rank = best.rank, .period = best.period})
                      : "");
    add_grades(finishes, reply);
}

void add_periods(const Context& server, Form& reply) {
    const settings::Server& settings = server.settings;
    // The game takes the last period that it hears of for the current one.
    std::vector<protocol::RankingPeriodEntry> begun;
    for (int i = 0; i < server.now.period; ++i) {
        begun.push_back({.start = settings.periods[i].start, .name = settings.periods[i].name});
    }
    const protocol::TargetDates dates{.first_day = first_day_of(server.now.period, settings),
                                      .today = server.now.date};
    reply.set(keys::rankreset_time, protocol::closed_rows(begun))
        .set(keys::ranktarget_no, server.now.period)
        .set(keys::prank_target_date, protocol::open_record(dates))
        .set(keys::rank_target_app_ver, settings.ranked_version)
        .set(keys::ranktarget_date,
             settings.ranked_since.empty() ? first_day_of(1, settings) : settings.ranked_since);
}

// The game would show another platform's notice at every launch, so it gets only its own.
std::string notices_for(int platform, const settings::Server& settings) {
    std::vector<protocol::NoticeEntry> list;
    for (const settings::Notice& notice : settings.notices) {
        if (notice.platform != 0 && notice.platform != platform) continue;
        list.push_back({.id = notice.id,
                        .text = notice.text,
                        .platform = notice.platform + 1,
                        .showings = notice.showings});
    }
    return protocol::closed_rows(list);
}

}  // namespace

Reply handle(Context& server, const LoadRequest& request) {
    server.require_supported(request.version);
    Reply reply;
    auto [account, own] = find_or_open_account(server, request, reply.own);
    const bool got_bonus = credit_login_bonus(account, server.now.day, reply.own);
    const bool got_points = deliver_mail_answers(server.store, account, reply.own);
    // The game learns the names of the girls from this reply, which may be a second behind the database.
    const int known_girl =
        std::exchange(account.newest_known_girl, server.bulletins.newest_named_girl(server.store));
    // Most launches change nothing, and then need not wait for the disk.
    if (got_bonus || got_points || known_girl != account.newest_known_girl) server.store.save(account);

    add_records(server, account, own, reply.own);
    add_periods(server, reply.own);
    reply.own.set(keys::top_usr_id, server.bulletins.top_user(server.store))
        .set(keys::detect_mobile, "mobile")
        .set(keys::latest_ver, server.settings.latest_version)
        .set(keys::serv_mes, notices_for(request.platform, server.settings));
    reply.shared = {server.bulletins.masters(), server.bulletins.averages(server.store),
                    server.bulletins.girl_names(server.store), server.bulletins.good_players(server.store)};
    add_rankings(server, reply);
    return reply;
}

// Both accounts stay as they are: the reply may be lost, and the old device keeps working.
Reply handle(Context& server, const MoveRequest& request) {
    server.authenticate(request.sender);
    auto found = server.store.find_account_with_finishes(request.password);
    if (!found) throw Refusal{Err::wrong_password};
    auto& [moved, own] = *found;

    Reply reply;
    if (deliver_mail_answers(server.store, moved, reply.own)) server.store.save(moved);
    add_records(server, moved, own, reply.own);
    reply.own.set(keys::login_cum_num, 0);
    return reply;
}

}  // namespace server
