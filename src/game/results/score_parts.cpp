#include "game/results/score_parts.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/grid.h"
#include "game/core/tables/ids.h"
#include "game/world/inventory.h"

namespace results {
namespace {

constexpr ByClub<double> club_factors{{1, 1, 1, 1.1, 1.1, 1.2, 1.2, 1.3, 1.4, 1.3}};
constexpr int cells_known_at_start = 2;

struct ShareStep {
    double percent;
    int making;
    int exploring;
};

constexpr ShareStep share_steps[] = {
    {100, 10000, 5000}, {50, 5000, 2500}, {25, 2500, 1500}, {12, 1250, 1000}};

ShareStep step_reached(double percent) {
    for (const ShareStep& step : share_steps) {
        if (percent >= step.percent) return step;
    }
    return {};
}

struct Share {
    int part = 0;
    int whole = 0;

    void count(const MadeCounts& made, ItemId id) {
        const auto times = made.find(id);
        ++whole;
        if (times != made.end() && times->second > 0) ++part;
    }

    // Cut to one decimal.
    double percent() const { return whole == 0 ? 0 : std::floor(1000.0 * part / whole) / 10; }
};

}  // namespace

ScorePair adjusted_scores(GameRoot& g) {
    g.g_his_dat_arr.push_back(base::cat("g_sc_ad_p=", g.g_sc_ad_p));
    ScorePair scores{g.g_sc.ss, g.g_sc.jkp};
    if (g.g_sc_ad_p <= 0 || !g.g_obj_ed.クリア) return scores;
    scores.ss = base::ceil_int(scores.ss * (1 + g.g_sc_ad_p));
    if (scores.jkp > 0) scores.jkp = base::ceil_int(scores.jkp * (1 + g.g_sc_ad_p));
    return scores;
}

int with_club_factor(const GameRoot& g, int jkp) {
    return jkp > 0 ? base::ceil_int(jkp * club_factors[g.部活]) : jkp;
}

ScorePair growth_bonus(const GameRoot& g) {
    const GrowthProfile& start = g.g_成長;
    return {
        .ss = (g.最大体力 - start.初期hp) * 20 + (g.最大器用さ - start.初期de) * 30,
        .jkp = (g.最大敏捷性 - start.初期ag) * 30 + (g.最大料理の腕 - start.初期co) * 40,
    };
}

double strength_penalty(const GameRoot& g) {
    const double muscle = g.最大腕力 - g.g_成長.初期st;
    return muscle * muscle * g.g_gameinfo.st_pena_c;
}

int late_penalty(const GameRoot& g) {
    const double days_over = g.日数 - g._調整開始日数;
    return days_over > 10 ? base::to_int(4 * days_over * days_over + 180 * days_over - 1200) : 0;
}

int after_wetting(const GameRoot& g, int jkp) {
    if (jkp <= 0) return jkp;
    const int times = g.g_称号関連obj.morashi_num;
    const double share = (times <= 7 ? 0.1 * times : 0.8) / 2;
    return jkp - base::round_int(jkp * share);
}

int cells_discovered(const GameRoot& g) {
    const auto revealed = std::count(g.りびーる.begin() + 1, g.りびーる.end(), true);
    return static_cast<int>(revealed) - cells_known_at_start;
}

BonusRecord achievements(const GameRoot& g) {
    Share crafted;
    Share cooked;
    for (const ItemMasterRecord& item : g.アイテムマスタ.all()) {
        if (item.exclude_bonus) continue;
        if (item.製作) {
            crafted.count(g.製作ボーナス, item.id);
        } else if (item.料理) {
            cooked.count(g.料理ボーナス, item.id);
        }
    }
    const Share explored{cells_discovered(g), core::point_count - cells_known_at_start};
    return {
        .ものつくり名人 = step_reached(crafted.percent()).making,
        .料理上手 = step_reached(cooked.percent()).making,
        .エクスプローラ = step_reached(explored.percent()).exploring,
        .金の王冠 = world::count_of(g, core::金の王冠idデータ) > 0 ? 5000 : 0,
        .製作割合 = crafted.percent(),
        .料理割合 = cooked.percent(),
        .開拓割合 = explored.percent(),
    };
}

}  // namespace results
