/*
 * Leads the heroine towards a raft through seven hints, each of which is first armed with an
 * exploration target and later spoken and closed. raft_hint builds the table afresh from the
 * present state, arms hints in passing and returns at the first one that is due, so at most one
 * speaks in a call. Progress is kept in e9, whose f flag stops everything.
 */
#include "game/events/raft_hints.h"

#include <array>

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/events/prose/remarks.h"
#include "game/events/steps.h"
#include "game/ui/trace.h"

namespace events {
namespace {

struct Hint {
    int number;
    // A reference into the game state, like `closed`, so writing through a const Hint still
    // changes the stored progress.
    RaftHint& progress;
    bool& closed;
    bool timely;  // otherwise it is neither armed nor spoken
    // Looked at only until the hint is armed. Hint 7, armed at 最大器用さ 49, is still spoken after
    // that reaches 50.
    bool may_arm;
    Passage words;
};

// The fifth is spoken on arriving in a forest.
std::array<Hint, 7> hints_now(GameRoot& g) {
    RaftChain& e9 = g.g_ev.e9;
    const int day = g.日数;
    const bool on_beach = g.今の地形 == Terrain::beach;
    const bool wants_raft = e9.id3_o.f1;
    const bool lacks_sail = e9.id8_o.f3 && !e9.id8_o.f2;
    return {{
        {1, e9.id1_o, e9.id1_f, true, day >= 20, on_beach ? prose::raft_watch_sea : prose::raft_go_to_coast},
        {2, e9.id2_o, e9.id2_f, e9.id1_o.f1 && on_beach, true, prose::raft_no_ship},
        {3, e9.id3_o, e9.id3_f, day >= 25 && on_beach, g.g_探索lv >= 2, prose::raft_idea},
        {4, e9.id4_o, e9.id4_f, day >= 30, wants_raft && g.今の地形 != Terrain::forest, prose::raft_timber},
        {6, e9.id6_o, e9.id6_f, day >= 60, wants_raft && g.g_りびーるp < 25, prose::raft_explore_more},
        {7, e9.id7_o, e9.id7_f, day >= 50, wants_raft && g.最大器用さ < 50, prose::raft_practise},
        {8, e9.id8_o, e9.id8_f, day >= 80, lacks_sail, prose::raft_other_ways},
    }};
}

Script speak(GameRoot& g, const Hint& hint) {
    // For hint 3 this f1 is also `wants_raft`, so speaking it opens the way for hints 4, 6 and 7.
    hint.closed = hint.progress.f1 = true;
    if (hint.number == 3) g.g_ev.e9.id1_f = g.g_ev.e9.id2_f = true;  // she has stopped waiting for a ship
    now_fリセット_基本(g);
    ui::tracehis(g, base::cat("#i", hint.number));
    return tell_and_log(g, hint.words);
}

}  // namespace

Script raft_hint(GameRoot& g) {
    if (g.g_ev.e9.f) return {};
    for (const Hint& hint : hints_now(g)) {
        if (hint.number == 2) ui::temp_tracehis(g, "2b");
        if (hint.closed || !hint.timely) continue;
        RaftHint& progress = hint.progress;
        // Arming and speaking are separate branches, so a hint armed in this call can be spoken in
        // a later one at the earliest.
        if (progress.f0) {
            if (reached(g, progress.mu)) return speak(g, hint);
        } else if (hint.may_arm) {
            progress.f0 = true;
            progress.mu = 必要探索度算出(g, g.g_ev.e9.must_expr_arr);
            if (hint.number == 2) ui::temp_tracehis(g, base::cat("2b mu=", progress.mu));
        }
    }
    return {};
}

}  // namespace events
