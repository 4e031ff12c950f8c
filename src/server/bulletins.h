// The parts of replies that are the same for every player. Each is built when first wanted and kept
// until something happens that could change it.
#pragma once

#include <array>
#include <limits>

#include "server/calendar.h"
#include "server/content/content.h"
#include "server/reply.h"
#include "server/store/store.h"

namespace server {

class Bulletins {
public:
    Bulletins(Store& store, const content::Content& content) : store_(store), content_(content) {}

    // Call before every request.
    void advance_to(const Moment& now);

    void result_changed(const Scores& scores);
    void girls_changed() { kept_.girl_names = nullptr; }
    void forget_all() { kept_ = {}; }

    SharedPart masters();
    SharedPart averages();            // `av`, `ma`
    SharedPart girl_names();          // `ev_jk_name`
    SharedPart ranking(Board board);  // `rank1` with `rank1_d`, and so on
    SharedPart good_players();        // `pranking_dat`
    SharedPart live_ranking();        // `dam_dat`

    // Everyone else's scores are adjusted upwards by this player's lead. 0 for nobody.
    int top_user();

private:
    struct List {
        SharedPart part;
        int lowest_score = std::numeric_limits<int>::min();  // a lower one cannot change the list
    };
    struct Kept {
        SharedPart averages;
        SharedPart girl_names;
        SharedPart good_players;
        std::array<List, 4> rankings;
        List live_ranking;
        int top_user = 0;
    };

    Store& store_;
    const content::Content& content_;
    Moment now_;
    SharedPart masters_;
    Kept kept_;
};

}  // namespace server
