// The parts of replies that are the same for every player. Each is built when first wanted and kept
// until something happens that could change it. When other processes share the database, what they
// changed is read from it once a second, so that a part is built again only when a change reaches it;
// on one that they could share but do not, what this one changed is forgotten now and then.
// Any thread may call; each part is built by one of them and shared with the others.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

#include "server/calendar.h"
#include "server/content/content.h"
#include "server/reply.h"
#include "server/store/store.h"

namespace server {

class Bulletins {
public:
    Bulletins(const content::Content& content, bool is_shared) : content_(content), is_shared_(is_shared) {}

    // Call before every request, outside its transaction: this may read what other processes changed.
    void advance_to(const Moment& now, Store& store);

    void result_changed(const Scores& scores);
    void girls_changed();
    void forget_all();

    // Each is built from the store of the request that first wants it.
    SharedPart masters();
    SharedPart averages(Store& store);    // `av`, `ma`
    SharedPart girl_names(Store& store);  // `ev_jk_name`
    // The newest real girl in that list, or 0: the newest whose name a game that got it has.
    int newest_named_girl(Store& store);
    SharedPart ranking(Store& store, Board board);  // `rank1` with `rank1_d`, and so on
    SharedPart good_players(Store& store);          // `pranking_dat`
    SharedPart live_ranking(Store& store);          // `dam_dat`

    // Everyone else's scores are adjusted upwards by this player's lead. 0 for nobody.
    int top_user(Store& store);

private:
    struct List {
        SharedPart part;
        int lowest_score = std::numeric_limits<int>::min();  // a lower one cannot change the list
    };
    struct Kept {
        SharedPart averages;
        SharedPart girl_names;
        int newest_named_girl = 0;
        SharedPart good_players;
        std::array<List, 4> rankings;
        List live_ranking;
        int top_user = 0;
    };
    using Clock = std::chrono::steady_clock;

    SharedPart kept_ranking(Store& store, Board board);
    SharedPart kept_girl_names(Store& store);
    void drop_reached(const Scores& scores);  // the parts that a result that came or went may change
    void read_changes(Store& store, ChangeFeed& feed);
    void forget_changes(Store& store, ChangeFeed& feed);

    const content::Content& content_;
    const bool is_shared_;
    std::mutex mutex_;  // guards all that follows
    Moment now_;
    SharedPart masters_;
    Kept kept_;
    std::map<int, std::string> live_names_;  // of the runs of the last live ranking; a run keeps its name

    // What other processes changed: the horizon of the last reading, when it was, the changes that
    // may be read again with the transactions that made them, and when the oldest were last forgotten.
    // One request at a time reads them (`is_reading_`), and only it uses the last two outside the lock.
    bool is_reading_ = false;
    std::optional<std::int64_t> horizon_;
    Clock::time_point read_at_;
    std::map<std::int64_t, std::int64_t> seen_;
    std::int64_t forgettable_ = 0;
    Clock::time_point forgotten_at_ = Clock::now();
};

}  // namespace server
