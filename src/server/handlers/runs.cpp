// A run from its start to its end, and the points that may change hands after it.
#include <algorithm>
#include <tuple>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "protocol/points.h"
#include "protocol/replies.h"
#include "protocol/result_texts.h"
#include "server/girls.h"
#include "server/grades.h"
#include "server/handlers/handlers.h"

namespace server {

namespace keys = protocol::keys;

namespace {

constexpr int most_participants_shown = 99'999;
constexpr int most_history_a_day = 10 * static_cast<int>(protocol::longest_report);

Run own_run(Context& server, const Account& account, int id) {
    const std::optional<Run> run = server.store.find_run(id);
    if (!run || run->user != account.id) throw Refusal{Err::not_yours};
    return *run;
}

// The run being started or resumed takes part too, though it has no result yet: without it a player
// would be told that nobody takes part and then that she ranks first.
void add_live_ranking(Context& server, bool wanted, Reply& reply) {
    const int participants = server.store.ranked_count(server.now.period) + 1;
    reply.own.set(keys::dam_true_all_num, std::min(participants, most_participants_shown));
    if (wanted) {
        reply.shared.push_back(server.bulletins.live_ranking(server.store));
    } else {
        reply.own.set(keys::dam_dat, "");
    }
}

bool counts_for_rankings(const Run& run, const settings::Server& settings) {
    return !run.safety_mode && run.version >= version_number(settings.ranked_version) &&
           run.start_date >= base::to_int(settings.ranked_since);
}

int points_earned(const Result& result) {
    return protocol::points_for_run(result.scores.total, result.escaped(), result.days);
}

// Brings the rankings up to date after a result has come or gone. Returns its player's standing.
Standing recount(Context& server, const Result& result) {
    if (result.period == unranked) return {};
    const Standing standing = standing_of(result.user, result.period, server.store.finishes_of(result.user));
    server.store.save(standing);
    server.bulletins.result_changed(result.scores);
    return standing;
}

void withdraw(Context& server, const Result& result) {
    server.store.remove_result(result.run);
    recount(server, result);
}

// The balance is the server's own: the game's figure in the request is what it reckons, not what it is owed.
// A run that ended before was counted then, and the game, which has had the server's figures since, counts
// it again: its play stays counted once, and its score and its escape in the sums are its last ending's.
void take_over_records(Account& account, const WriteRequest& request, const std::optional<Result>& earlier) {
    const Lifetime before = account.lifetime;
    account.lifetime = request.lifetime;
    if (account.lifetime.collection.empty()) account.lifetime.collection = before.collection;
    if (earlier) {
        account.lifetime.scored_finished = before.scored_finished;
        account.lifetime.safety_finished = before.safety_finished;
        if (!request.safety_mode) {
            account.lifetime.total_score =
                before.total_score - earlier->scores.total + request.result.scores.total;
            account.lifetime.escapes =
                before.escapes - (earlier->escaped() ? 1 : 0) + (request.result.escaped() ? 1 : 0);
        }
    }
    account.scored_started = request.scored_started;
    account.last_ended_run = request.result.run;
}

// What the chosen starting items cost. An item that is not offered cannot have been chosen.
int price_of(const std::vector<int>& items, const content::Content& content) {
    int price = 0;
    for (const int item : items) {
        const auto offer = base::find_if(content.starting_items, [&](const content::StartingItem& offered) {
            return offered.item == item;
        });
        require(offer != content.starting_items.end());
        price += offer->cost;
    }
    return price;
}

// Whether a result that came again is the one already taken, as when a reply was lost and the game sent it
// once more. A run played on from its save and ended again ends otherwise.
bool is_same_result(const Result& earlier, const Result& result) {
    const auto key = [](const Result& r) {
        return std::tie(r.end_code, r.scores.total, r.scores.survival, r.scores.heroine, r.scores.speed,
                        r.days, r.title, r.abilities, r.favourite.weapon, r.favourite.armour);
    };
    return key(earlier) == key(result);
}

Reply result_reply(Context& server, const Run& run, const Result& result, const Standing& standing) {
    const bool is_ranked = result.period != unranked;
    const int rank = is_ranked ? server.store.rank_of({run.id, result.period, result.scores.total}) : 0;
    Reply reply;
    reply.own.set(keys::my_rank, rank)
        .set(keys::new_rank, standing.best_run == run.id ? rank : 0)
        .set(keys::today_date, result.date);
    add_rankings(server, reply);
    return reply;
}

// Uses up the reward of the player's last finished run, if that is what these points are.
bool claim_run_reward(Context& server, const Account& account, int points) {
    const std::optional<Result> result = server.store.find_result(account.last_ended_run);
    if (!result || points_earned(*result) != points) return false;
    Run run = own_run(server, account, result->run);
    if (std::exchange(run.rewarded, true)) return false;
    server.store.save_progress(run);
    return true;
}

}  // namespace

void add_rankings(Context& server, Reply& reply) {
    for (const Board board : {Board::total, Board::survival, Board::heroine, Board::speed}) {
        reply.shared.push_back(server.bulletins.ranking(server.store, board));
    }
}

Reply handle(Context& server, const InitRequest& request) {
    Account account = server.authenticate(request.sender);
    server.require_supported(request.run.version);
    account.points -= price_of(request.starting_items, server.content);
    require(account.points >= 0);
    account.scored_started = request.scored_started;
    account.safety_started = request.safety_started;
    server.store.save(account);

    Run run = request.run;
    run.user = account.id;
    run.start_date = server.now.date;
    const bool is_nameless = run.given_name.empty();
    if (is_nameless) run.given_name = server.chance.one_of(server.content.names).given;
    const StoryGirl girl = story_girl_for(account, server.store, server.content, server.chance);
    run.story_girl = girl.number;

    Reply reply;
    reply.own.set(keys::magic_no, server.store.add_run(run))
        .set(keys::new_name, is_nameless ? run.full_name() : "")
        .set(keys::jk, story_girl_record(girl))
        .set(keys::btr_data,
             request.rival_mode ? rivals_for(account, server.now.period, server.store, server.content) : "")
        .set(keys::drop_item, request.rival_mode ? remains_for(account, server.store, server.content) : "");
    add_live_ranking(server, request.live_ranking, reply);
    return reply;
}

Reply handle(Context& server, const ResumeRequest& request) {
    server.authenticate(request.sender);
    Reply reply;
    add_live_ranking(server, request.live_ranking, reply);
    return reply;
}

Reply handle(Context& server, const WriteRequest& request) {
    Account account = server.authenticate(request.sender);
    Run run = own_run(server, account, request.result.run);
    const bool is_ranked = !request.safety_mode && counts_for_rankings(run, server.settings);
    Result result = request.result;
    result.user = account.id;
    result.date = server.now.date;
    result.period = is_ranked ? server.now.period : unranked;
    if (result.escaped()) result.left_behind = {};

    // A result sent again is answered again, and counts once.
    const std::optional<Result> earlier = server.store.find_result(run.id);
    if (earlier && is_same_result(*earlier, result)) {
        const Standing standing =
            earlier->period == unranked
                ? Standing{}
                : standing_of(account.id, earlier->period, server.store.finishes_of(account.id));
        return result_reply(server, run, *earlier, standing);
    }

    // Only the operator reads a result's diagnostic history, and the days that bound its length are the
    // game's own claim: of one account's results of a day, the histories are kept up to the room of ten of
    // the longest, far beyond what honest runs write, and past that the results are kept without them.
    if (!account.histories.take(server.now.day, most_history_a_day,
                                static_cast<int>(result.diagnostics.size())))
        result.diagnostics.clear();
    take_over_records(account, request, earlier);
    // A run whose reply was lost is played on from its save and ends again: its points are those of its
    // last ending, once. What the earlier ending earned and is spent already cannot be taken back, and is
    // never forgiven: sending that ending again would then credit it twice.
    if (earlier) account.points -= points_earned(*earlier);
    account.points += points_earned(result);
    require(account.points >= 0);
    server.store.save(account);
    run.state = RunState::ended;
    server.store.save_progress(run);

    if (earlier) withdraw(server, *earlier);
    server.store.add_result(result);
    const Standing standing = recount(server, result);
    if (is_ranked && request.victor &&
        enshrine(server.store, server.content, run, result, request.defeated, *request.victor)) {
        server.bulletins.girls_changed();
    }
    return result_reply(server, run, result, standing);
}

Reply handle(Context& server, const RestartRequest& request) {
    Account account = server.authenticate(request.sender);
    Run run = own_run(server, account, request.run);
    // Asking twice for the same ending costs nothing more.
    if (run.state != RunState::restarted) {
        const std::optional<Result> result = server.store.find_result(run.id);
        if (!result || result->escaped() || run.safety_mode) throw Refusal{Err::malformed};
        // The ending is undone, and its points with it: the next ending pays again.
        account.points -= points_earned(*result) + protocol::restart_price;
        require(account.points >= 0);
        server.store.save(account);
        withdraw(server, *result);
        run.state = RunState::restarted;
        server.store.save_progress(run);
    }
    Reply reply;
    reply.own.set(keys::my_jkp, account.points);
    return reply;
}

Reply handle(Context& server, const RewardRequest& request) {
    Account account = server.authenticate(request.sender);
    require(request.points == protocol::title_reward || claim_run_reward(server, account, request.points));
    // Nothing proves that a video was watched.
    require(account.rewards.take(server.now.day, server.settings.rewards_per_day), Err::daily_limit);
    account.points += request.points;
    server.store.save(account);
    return {};
}

}  // namespace server
