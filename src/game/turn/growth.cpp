/*
 * Turns experience into higher maxima and adjusts what the next rise will cost. ステータスアップ sends the
 * heart to its own rule and the other stats to train, which compares the banked experience with
 * 必要exp算出, draws the size of the rise and marks the stat's streak. 成長率更新 later reads and clears
 * those marks and moves each cost factor. That factor feeds back twice: it sets the price of the
 * next rise and the band from which its size is drawn.
 */
#include "game/turn/growth.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/craft/disclosure.h"
#include "game/mind/emotion.h"
#include "game/turn/status.h"
#include "game/ui/trace.h"

namespace turn {
namespace {

using base::cat;
using core::m_必要exp_p;

// How one of the five trained stats grows, and where its numbers are kept.
struct Training {
    // The member pointers let one piece of code serve all five stats. The name is what callers get
    // back, while the key appears only in traces.
    std::string_view name;
    std::string_view key;
    double rate;   // experience needed per point of the maximum
    int offset;    // rises get dearer from ten above this maximum,
    double slope;  // this steeply
    // The smallest rise; the draw adds 0 to 3, so stamina gains 3 to 6 and the others 1 to 4.
    int least_gain;
    int TurnState::*maximum;
    double TurnState::*experience;
    RiseStreak StatRiseTracker::*streak;
    double GrowthProfile::*cost_factor;
    double GrowthProfile::*best_factor;
};

// In the order of Stat.
constexpr std::array<Training, 5> trainings{{
    {"体力", "hp", m_必要exp_p.hp, 400, 0.2, 3, &TurnState::最大体力, &TurnState::exp体力,
     &StatRiseTracker::hp, &GrowthProfile::hpup_p, &GrowthProfile::最高hpup_p},
    {"腕力", "st", m_必要exp_p.st, 80, 0.5, 1, &TurnState::最大腕力, &TurnState::exp腕力,
     &StatRiseTracker::st, &GrowthProfile::stup_p, &GrowthProfile::最高stup_p},
    {"敏捷性", "ag", m_必要exp_p.ag, 80, 0.5, 1, &TurnState::最大敏捷性, &TurnState::exp敏捷性,
     &StatRiseTracker::ag, &GrowthProfile::agup_p, &GrowthProfile::最高agup_p},
    {"器用さ", "de", m_必要exp_p.de, 60, 0.5, 1, &TurnState::最大器用さ, &TurnState::exp器用さ,
     &StatRiseTracker::de, &GrowthProfile::deup_p, &GrowthProfile::最高deup_p},
    {"料理の腕", "co", m_必要exp_p.co, 60, 0.5, 1, &TurnState::最大料理の腕, &TurnState::exp料理の腕,
     &StatRiseTracker::co, &GrowthProfile::coup_p, &GrowthProfile::最高coup_p},
}};

const Training& training_of(Stat stat) {
    // The heart has no row, so at() would throw for it. Callers must branch off Stat::heart first.
    return trainings.at(base::code(stat));
}

// The cheaper a stat has become, the larger its rises tend to be.
struct GainBand {
    std::string_view letter;
    double up_to_factor;
    // Each row must add up to 100, the range of the draw in 成長量算出.
    std::array<int, 4> weights;  // of the least gain and the three above it
};
// Keep the limits rising, because band_of takes the first row that fits.
constexpr std::array<GainBand, 5> gain_bands{{
    {"A", 1.2, {1, 29, 50, 20}},
    {"B", 1.4, {10, 50, 30, 10}},
    {"C", 1.6, {45, 40, 10, 5}},
    {"D", 1.8, {75, 20, 4, 1}},
    {"E", core::m_最低成長率, {90, 8, 1, 1}},
}};

const GainBand& band_of(double factor) {
    for (const GainBand& band : gain_bands) {
        // The limit belongs to its band: 1.2 is still A and 1.25 is B.
        if (factor <= band.up_to_factor) return band;
    }
    return gain_bands.back();
}

int 成長量算出(GameRoot& g, Stat stat) {
    const Training& training = training_of(stat);
    ui::temp_tracehis(g, cat("f_seicyo_d st=", training.key));
    const double factor = g.g_成長.*training.cost_factor;
    const GainBand& band = band_of(factor);
    ui::temp_tracehis(g, "1");
    // In band A half the draws give two above the least, so 5 for stamina and 3 for the others; in
    // E nine in ten give just the least.
    const int gain = training.least_gain + core::weighted_index(band.weights, core::rnd(g, 100));
    ui::temp_tracehis(g, "2");
    if (stat == Stat::器用さ && gain >= 3) {
        g.g_his_dat_arr.push_back(cat("\n###de_d=", gain, " d=", g.日数, " e=", mind::emotion_name(g.感情),
                                      " lv=", band.letter, " g_成長[deup_p]=", factor,
                                      " max_de=", g.最大器用さ));
    }
    ui::temp_tracehis(g, "eof_seicyo_d");
    return gain;
}

void after_dexterity_rise(GameRoot& g) {
    if (g.日数 <= g.g_test_trace_day) {
        g.g_his_dat_arr.push_back(cat("de d=", g.日数, "id=", g.g_object.id, "mde", g.最大器用さ, "n",
                                      g.g_object.makecook_num, "\n"));
    }
    // Cooking trains dexterity too, but brings no ideas for crafts.
    if (base::is_one_of(g.list_mode, "道具", "装備", "設備")) craft::リスト開示判定(g, RecipeKind::craft);
}

bool train(GameRoot& g, Stat stat, int amount) {
    const Training& training = training_of(stat);
    ui::temp_tracehis(g, "func_nextexp");
    // Priced before the maximum rises, and the same figure is subtracted below. With a need of 40,
    // 35 banked and 12 added, 7 remain.
    const int need = 必要exp算出(g, stat);
    ui::temp_tracehis(g, "eof_nextexp");
    g.*training.experience += amount;
    // One call gives at most one rise. Any surplus stays banked for the next call, however large
    // it is.
    if (g.*training.experience < need) return false;

    g.*training.maximum += 成長量算出(g, stat);
    (g.g_ステup間隔obj.*training.streak).f = true;
    g.*training.experience -= need;
    if (stat != Stat::体力) ステータス影響算出(g);
    if (stat == Stat::器用さ) after_dexterity_rise(g);
    if (stat == Stat::料理の腕) craft::リスト開示判定(g, RecipeKind::dish);
    return true;
}

int heart_need(const GameRoot& g) {
    return base::floor_int(g.g_mkokoro * m_必要exp_p.heart);
}

// The heart grows only while she has some to spare and feels good.
bool train_heart(GameRoot& g, int amount) {
    // Banked before the tests, so experience gained while she feels bad or is low on heart still
    // counts later.
    g.exp_heart += amount;
    if (g.g_kokoro < g.g_mkokoro * 0.6 || !mind::is_positive(g.感情) || g.exp_heart < heart_need(g))
        return false;
    g.g_mkokoro += 4;
    g.exp_heart -= heart_need(g);  // by the new maximum, so it may leave -1
    // Gives back a fifth of the gap to the new maximum: 74 of 100 becomes 74 of 104, then 80.
    g.g_kokoro += base::floor_int((g.g_mkokoro - g.g_kokoro) * 0.2);
    return true;
}

// One day's step for one stat. From a count of 0, three days with a rise reach 3 and bring the
// first cut, say from 1.5 to 1.48. Three days without one go to -1, then -2, and only the third
// adds 0.04. The count thus stays between -2 and 6.
void adapt(RiseStreak& streak, double& factor, double best_factor) {
    constexpr int neglected = -2;
    constexpr int practised = 3;
    constexpr int longest = 6;
    if (streak.f) {
        // A rise after neglect only brings the count back to 0, so the climb to a cheaper price
        // starts afresh.
        streak.cnt = streak.cnt < 0 ? 0 : std::min(streak.cnt + 1, longest);
    } else if (streak.cnt <= neglected) {
        factor = std::min<double>(core::sg2(factor + 0.04), core::m_最低成長率);
    } else {
        streak.cnt -= streak.cnt > practised ? 2 : 1;
    }
    streak.f = false;
    // Tested after the count has moved, so an idle day can still earn a cut: 5 falls to 3 and
    // takes off 0.02.
    if (streak.cnt >= practised) {
        factor = std::max(core::sg2(factor - (streak.cnt == longest ? 0.03 : 0.02)), best_factor);
    }
}

}  // namespace

std::string ステータスアップ(GameRoot& g, Stat stat, int amount) {
    const std::string_view name = stat == Stat::heart ? "heart" : training_of(stat).name;
    ui::temp_tracehis(g, cat("f_status_up str=", name, " exp=", amount));
    if (stat == Stat::heart ? train_heart(g, amount) : train(g, stat, amount)) return std::string(name);
    ui::temp_tracehis(g, "end_func_status_up");
    return "";
}

int 必要exp算出(const GameRoot& g, Stat stat) {
    if (stat == Stat::heart) return 0;
    const Training& training = training_of(stat);
    const int maximum = g.*training.maximum;
    const double over = maximum - training.offset;
    // Below ten over the offset there is no surcharge. Stamina at 450 is 50 over: (2.5 - 1.6) *
    // 0.2 + 1 = 1.18, so the rise costs 18 percent more.
    const double surcharge =
        over < 10 ? 1
                  : core::sg2((over * over * 0.001 - (over - 10) * (over - 10) * 0.001) * training.slope + 1);
    return base::floor_int(maximum * training.rate * g.g_成長.*training.cost_factor * surcharge);
}

void 成長率更新(GameRoot& g) {
    ui::temp_tracehis(g, "func_seityouritu");
    for (const Training& training : trainings) {
        ui::temp_tracehis(g, cat("st=", training.key));
        // Every stat is stepped, risen or not, and its mark is used up. A second run on the same
        // day would therefore count as a day without a rise.
        adapt(g.g_ステup間隔obj.*training.streak, g.g_成長.*training.cost_factor,
              g.g_成長.*training.best_factor);
    }
}

}  // namespace turn
