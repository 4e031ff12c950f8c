#include "game/results/interim_rank.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/results/score_parts.h"

namespace results {
namespace {

constexpr int days_of_grace = 3;  // in which a negative heroine score does not eat into the bonuses

struct Neighbour {
    std::string name;
    std::string score;
};

Neighbour neighbour(const LiveRankEntry& entry, int rank) {
    return {base::cat(rank, "位  ", entry.name), base::cat(entry.score, "点")};
}

Neighbour neighbour_at(const std::vector<LiveRankEntry>& ranking, int index) {
    if (!base::has_index(ranking, index)) return {};
    return neighbour(ranking[index], ranking[index].rank);
}

LiveRank between(int rank, const Neighbour& above, const Neighbour& below) {
    return {rank, above.name, above.score, below.name, below.score};
}

// The run takes the rank of the first entry that it beats, or of the last when it beats none.
LiveRank place_in(const std::vector<LiveRankEntry>& ranking, int score) {
    if (ranking.empty()) return between(1, {"該当者無し"}, {"該当者無し"});
    if (ranking.front().score < score) return between(1, {}, neighbour(ranking.front(), 2));

    int index = 0;
    while (index + 1 < base::count(ranking) && ranking[index].score >= score) ++index;
    return between(ranking[index].rank, neighbour_at(ranking, index - 1), neighbour_at(ranking, index + 1));
}

LiveRank::Trend trend(int before, int now) {
    using enum LiveRank::Trend;
    if (before == -1) return up;
    if (now == before) return unchanged;
    if (now > before) return down;
    return before - now >= 100 && now <= 10000 ? leap : up;
}

}  // namespace

int now_score算出(GameRoot& g) {
    auto [ss, jkp] = adjusted_scores(g);
    const ScorePair growth = growth_bonus(g);
    const BonusRecord bonus = achievements(g);

    ss += growth.ss + bonus.ものつくり名人 + bonus.エクスプローラ + bonus.金の王冠;
    // The running total is whole after each step, so the penalty is cut together with it.
    jkp = base::to_int(with_club_factor(g, jkp) - strength_penalty(g)) + growth.jkp - late_penalty(g) +
          bonus.料理上手;
    if (g.日数 <= days_of_grace) jkp = std::max(jkp, 0);
    if (g.g_ev.e4.f) {
        ss += story_girl_bonus;
        jkp += story_girl_bonus;
    }
    jkp = after_wetting(g, std::max(jkp, 0));
    return std::min(ss, score_cap) + std::min(jkp, score_cap);
}

void 中間順位算出(GameRoot& g, int score) {
    LiveRank& live = g.g_gameinfo.dam_info;
    live = place_in(g.g_dam_arr, score);
    live.trend = trend(g.g_prev_rank, live.rank);
    g.g_prev_rank = live.rank;
}

}  // namespace results
