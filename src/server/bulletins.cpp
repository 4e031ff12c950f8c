#include "server/bulletins.h"

#include "base/list.h"
#include "base/number.h"
#include "protocol/lists.h"
#include "protocol/rankings.h"
#include "protocol/replies.h"
#include "server/girls.h"
#include "server/population.h"

namespace server {

namespace keys = protocol::keys;

namespace {

using protocol::Fields;
using protocol::Form;
using protocol::join_closed;

constexpr int ranking_rows = 99;

// The longest diary that honest runs write takes about 1.2 KB of a reply, with its "#"s and blanks escaped,
// and one as long as the server takes up to three times as much. So the diaries of a list may take 1.5 KB a
// row together, and whatever players send, a reply stays near what honest diaries make it: a row whose
// diary no longer fits goes without, and the game shows its diary empty.
constexpr std::size_t diaries_in_a_list = ranking_rows * std::size_t{1536};

// The live ranking lists the leaders one by one, then samples ever more thinly.
constexpr int live_leaders = 1000;
struct Sampling {
    int step;
    int up_to_rank;
};
constexpr std::array<Sampling, 3> live_samples = {{{100, 5000}, {250, 10000}, {500, 30000}}};
constexpr int live_entries = 1100;

std::vector<int> live_places() {
    std::vector<int> places;
    for (int place = 1; place <= live_leaders; ++place) places.push_back(place);
    int rank = live_leaders;
    for (const Sampling& sampling : live_samples) {
        for (; rank < sampling.up_to_rank; rank += sampling.step) places.push_back(rank + sampling.step);
    }
    return places;
}

Form ranking_variables(Board board, const std::vector<BoardRow>& rows) {
    Fields list;
    Fields diaries;
    std::size_t room = diaries_in_a_list;
    const auto ranking = static_cast<protocol::Ranking>(base::code(board));
    for (const BoardRow& row : rows) {
        protocol::append_ranking_row(list,
                                     {.run = row.run,
                                      .score = row.score,
                                      .name = row.name,
                                      .result = row.end_code,
                                      .day = row.days,
                                      .club = row.club,
                                      .title = row.title,
                                      .ss = row.scores.survival,
                                      .js = row.scores.heroine,
                                      .cs = row.scores.speed,
                                      .date = row.date},
                                     ranking);
        const std::size_t size = Form::encoded_size(row.diary);
        const bool fits = size <= room;
        diaries.push_back(fits ? row.diary : "");
        if (fits) room -= size;
    }
    Form variables;
    variables.set(protocol::ranking_key(ranking), join_closed(list, ","))
        .set(protocol::ranking_diary_key(ranking), join_closed(diaries, ","));
    return variables;
}

// The game divides the top score by the list's average.
int top_user_of(Store& store, const std::vector<BoardRow>& rows) {
    int sum = 0;
    for (const BoardRow& row : rows) sum += row.score;
    if (rows.empty() || sum < base::count(rows)) return 0;
    return store.find_run(rows.front().run).value().user;
}

// What another process writes reaches this one's replies within two seconds.
constexpr std::chrono::seconds reading_interval(1);
// Changes are forgotten after a while. A process that has not read them for this long builds every part
// anew, from the database, rather than trust that it has read them all.
constexpr std::chrono::minutes longest_unread(1);
constexpr std::chrono::minutes forgotten_after(5);

}  // namespace

void Bulletins::advance_to(const Moment& now, Store& store) {
    ChangeFeed* const feed = store.changes();
    {
        const std::lock_guard lock(mutex_);
        if (now.day != now_.day || now.period != now_.period) kept_ = {};
        now_ = now;
        // A database that other processes cannot share has no changes to read, and one that this process
        // alone uses has only its own, which it forgets now and then.
        const auto interval = is_shared_ ? reading_interval : forgotten_after;
        if (!feed || is_reading_ || Clock::now() - read_at_ < interval) return;
        is_reading_ = true;
    }
    // One request reads them, and the others go on with what is kept meanwhile.
    try {
        if (is_shared_) {
            read_changes(store, *feed);
        } else {
            forget_changes(store, *feed);
        }
    } catch (...) {
        const std::lock_guard lock(mutex_);
        is_reading_ = false;
        horizon_.reset();
        kept_ = {};
        throw;
    }
}

void Bulletins::forget_changes(Store& store, ChangeFeed& feed) {
    const Clock::time_point start = Clock::now();
    store.transaction([&] { feed.forget_before(feed.since(std::nullopt).horizon); });
    const std::lock_guard lock(mutex_);
    is_reading_ = false;
    read_at_ = start;
}

void Bulletins::read_changes(Store& store, ChangeFeed& feed) {
    const Clock::time_point start = Clock::now();
    std::optional<std::int64_t> horizon;
    {
        const std::lock_guard lock(mutex_);
        if (start - read_at_ < longest_unread) horizon = horizon_;
    }
    const bool is_time_to_forget = horizon && start - forgotten_at_ >= forgotten_after;
    Changes changes;
    // In a transaction of its own, which finds the database again when it dropped the connection.
    store.transaction([&] {
        changes = feed.since(horizon);
        if (is_time_to_forget && forgettable_ != 0) feed.forget_before(forgettable_);
    });

    const std::lock_guard lock(mutex_);
    is_reading_ = false;
    read_at_ = start;
    horizon_ = changes.horizon;
    if (is_time_to_forget || forgettable_ == 0) {
        forgettable_ = changes.horizon;
        forgotten_at_ = start;
    }
    if (!horizon) {
        // Anything may have changed since the parts were built.
        kept_ = {};
        seen_.clear();
        return;
    }
    for (const Change& change : changes.list) {
        if (!seen_.emplace(change.id, change.transaction).second) continue;
        if (!change.period) {
            kept_.girl_names = nullptr;
        } else if (*change.period == now_.period) {
            drop_reached(change.scores);
        }
    }
    // Those behind the horizon are not read again.
    std::erase_if(seen_, [&](const auto& entry) { return entry.second < changes.horizon; });
}

void Bulletins::girls_changed() {
    const std::lock_guard lock(mutex_);
    kept_.girl_names = nullptr;
}

void Bulletins::forget_all() {
    const std::lock_guard lock(mutex_);
    kept_ = {};
}

void Bulletins::result_changed(const Scores& scores) {
    const std::lock_guard lock(mutex_);
    drop_reached(scores);
}

void Bulletins::drop_reached(const Scores& scores) {
    const auto drop_if_reached = [](List& list, int score) {
        if (score >= list.lowest_score) list = {};
    };
    const std::array by_board = {scores.total, scores.survival, scores.heroine, scores.speed};
    for (int board = 0; board < base::count(by_board); ++board) {
        drop_if_reached(kept_.rankings[board], by_board[board]);
    }
    drop_if_reached(kept_.live_ranking, scores.total);
    kept_.good_players = nullptr;
}

SharedPart Bulletins::masters() {
    const std::lock_guard lock(mutex_);
    if (masters_) return masters_;
    return masters_ = share(Form()
                                .set(keys::item, content_.item)
                                .set(keys::animal, content_.animal)
                                .set(keys::encount, content_.encount)
                                .set(keys::config, content_.config)
                                .set(keys::shimei, content_.shimei)
                                .set(keys::stickers, content_.stickers)
                                .set(keys::additem, content_.additem)
                                .set(keys::additem_addno, base::count(content_.starting_items))
                                .set(keys::del_item_str, content_.del_item_str));
}

SharedPart Bulletins::averages(Store& store) {
    const std::lock_guard lock(mutex_);
    if (kept_.averages) return kept_.averages;
    const content::Averages typical = population_averages(store, content_.averages, now_.date);
    const std::string av = base::cat(base::join(typical.growth_per_day, ","), ",", typical.heroine_score, ",",
                                     typical.escape_day, ",0,0,", base::join(typical.maxima, ","));
    return kept_.averages = share(Form().set(keys::av, av).set(keys::ma, base::join(typical.highest, ",")));
}

SharedPart Bulletins::girl_names(Store& store) {
    const std::lock_guard lock(mutex_);
    return kept_girl_names(store);
}

int Bulletins::newest_named_girl(Store& store) {
    const std::lock_guard lock(mutex_);
    kept_girl_names(store);
    return kept_.newest_named_girl;
}

SharedPart Bulletins::kept_girl_names(Store& store) {
    if (kept_.girl_names) return kept_.girl_names;
    std::vector<protocol::GirlNameEntry> pairs;
    kept_.newest_named_girl = 0;
    for (const StoryGirl& girl : all_story_girls(store, content_)) {
        pairs.push_back({.number = girl.number, .name = girl.name});
        if (girl.number >= content::first_real_girl)
            kept_.newest_named_girl = std::max(kept_.newest_named_girl, girl.number);
    }
    return kept_.girl_names = share(Form().set(keys::ev_jk_name, protocol::open_rows(pairs)));
}

SharedPart Bulletins::ranking(Store& store, Board board) {
    const std::lock_guard lock(mutex_);
    return kept_ranking(store, board);
}

SharedPart Bulletins::kept_ranking(Store& store, Board board) {
    List& list = kept_.rankings.at(base::code(board));
    if (list.part) return list.part;
    const std::vector<BoardRow> rows = store.board(board, now_.period, ranking_rows);
    if (base::count(rows) == ranking_rows) list.lowest_score = rows.back().score;
    if (board == Board::total) kept_.top_user = top_user_of(store, rows);
    return list.part = share(ranking_variables(board, rows));
}

int Bulletins::top_user(Store& store) {
    const std::lock_guard lock(mutex_);
    kept_ranking(store, Board::total);
    return kept_.top_user;
}

SharedPart Bulletins::good_players(Store& store) {
    const std::lock_guard lock(mutex_);
    if (kept_.good_players) return kept_.good_players;
    Fields list;
    for (const Standing& row : store.good_players(now_.period, ranking_rows)) {
        protocol::append_row(list, protocol::GoodPlayerEntry{.usr_id = row.user,
                                                             .prank_val = row.points,
                                                             .his = row.grades,
                                                             .av = row.average,
                                                             .play_num = row.plays,
                                                             .escapes = row.escapes});
    }
    return kept_.good_players = share(Form().set(keys::pranking_dat, join_closed(list, ",")));
}

SharedPart Bulletins::live_ranking(Store& store) {
    const std::lock_guard lock(mutex_);
    List& list = kept_.live_ranking;
    if (list.part) return list.part;
    static const std::vector<int> places = live_places();
    const std::vector<LiveEntry> entries = store.entries_at(now_.period, places);
    if (base::count(entries) == live_entries) list.lowest_score = entries.back().total;
    // A new result moves the others down a place or a sample, so most names are those of the last list.
    std::vector<int> unnamed;
    for (const LiveEntry& entry : entries) {
        if (!live_names_.contains(entry.run)) unnamed.push_back(entry.run);
    }
    std::map<int, std::string> names = store.names_of(unnamed);
    std::vector<protocol::LiveRankingEntry> rows;
    for (const LiveEntry& entry : entries) {
        if (const auto known = live_names_.find(entry.run); known != live_names_.end()) {
            names.insert(live_names_.extract(known));
        }
        rows.push_back({.name = names[entry.run], .score = entry.total});
    }
    live_names_ = std::move(names);
    return list.part = share(Form().set(keys::dam_dat, protocol::closed_rows(rows)));
}

}  // namespace server
