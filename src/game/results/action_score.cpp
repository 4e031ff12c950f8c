/*
 * Turns a finished action into points for the running totals `jkp` and `ss` in `g_sc`. `zscore`
 * takes the action's own gains, adds the equipment's share to `jkp`, weighs that by emotion, damps
 * both for late days and only then adds them up. The two item functions bypass this chain and add
 * to `jkp` directly. `g_prev_jkp` holds the total before the gain after `zscore`, but the new
 * total after the item functions.
 */
#include "game/results/action_score.h"

#include <algorithm>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "game/body/slots.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/mind/emotion.h"
#include "game/ui/trace.h"

namespace results {
namespace {

using base::cat;
using base::floor_int;
using base::to_int;

struct Gains {
    int jkp = 0;
    int ss = 0;
};

constexpr int mishap_gain = 50;  // for a stumble, or for being attacked at a bad moment

// The enum value is the index, so the texts must keep the order of `ScoredAction`.
constexpr Table<ScoredAction, std::string_view, 0, 9> action_names{
    {"探索", "つまずき", "移動", "製作", "料理", "食事", "飲み水", "睡眠", "入浴", "トイレ"}};

constexpr Table<WaterQuality, double, 0, 4> water_factors{{0, 0.2, 0.5, 1, 2}};

// How far the action took her hygiene below nothing, counting no more than `limit`.
double dirtiness(GameRoot& g, double limit) {
    double& hygiene_left = g.g_object.マイナス値;
    // This clamps the stored value itself, not a copy. With a limit of 10, -14 becomes -10 and
    // yields 10, while a value above zero yields 0.
    hygiene_left = std::max(hygiene_left, -limit);
    return std::max(0.0, -hygiene_left);
}

int ambush_gain(const GameRoot& g) {
    return g.g_object.襲撃 ? mishap_gain : 0;
}

// Only the first sleep of a day is judged, however it went.
int sleep_quality_gain(GameRoot& g) {
    if (std::exchange(g.g_sc.sleep_jkp, true)) return 0;
    const int quality = g.g_object.睡眠の質;
    if (quality < 60) return 0;
    // A quality of 60 to 79 earns 100, and 80 or more earns 300.
    const int gain = quality >= 80 ? 300 : 100;
    g.g_his_dat_arr.push_back(cat("b", gain));
    return gain;
}

int sleep_gain(GameRoot& g) {
    // At most 10 is counted, so dirt costs a sleep no more than 100 points.
    const int dirt = to_int(dirtiness(g, 10) * -10);
    return dirt + g.g_object.睡眠時間.value_or(0) / 10 + sleep_quality_gain(g) + ambush_gain(g);
}

// A recipe at the edge of her skill is worth about 50 a piece, and an easy one next to nothing.
int making_gain(const ActionScratch& action, double required, double skill) {
    // Without skill there is nothing to divide by below.
    if (skill == 0) return 0;
    // With 40 required and a skill of 50 this is 40 - 0.2, rounded to 40, so three pieces earn
    // 120, or 240 when they turned out well. With nothing required it is -1, which the next line
    // raises to 0.
    const int each = base::round_int(50 * required / skill - (skill - required) / skill);
    return std::max(0, each * action.makecook_num) * (action.上手くできた ? 2 : 1);
}

int bath_gain(const GameRoot& g) {
    const int effect = g.g_object.入浴効果;
    if (effect <= 0) return 0;
    // An attack counts only for a bath with an effect of 50 or more. An effect of 60 in water of
    // quality 4 earns 120, and 170 with an attack.
    return to_int(effect * water_factors[g.g_object.使用水質]) + (effect >= 50 ? ambush_gain(g) : 0);
}

Gains own_gains(GameRoot& g, ScoredAction kind) {
    const ActionScratch& action = g.g_object;
    switch (kind) {
        case ScoredAction::探索:
            // The loss is rounded down, away from zero: 0.3 below nothing costs 2 points, and the
            // limit of 2 caps the loss at 8. An area level above 3 earns no `ss`.
            return {.jkp = floor_int(dirtiness(g, 2) * -4), .ss = g.g_探索lv <= 3 ? g.g_探索lv : 0};
        case ScoredAction::つまずき:
            return {.jkp = mishap_gain};
        case ScoredAction::移動:
            return {.jkp = g.衛生 <= 0 ? -2 : 0, .ss = 2};
        case ScoredAction::製作:
            return {.ss = making_gain(action, action.必要器用さ, g.器用さ)};
        case ScoredAction::料理:
            return {.jkp = making_gain(action, action.必要料理の腕, g.料理の腕)};
        case ScoredAction::食事:
            // The two parts are rounded separately, so 9 and 9 earn 1 + 1, not 3.
            return {.jkp = floor_int(action.実体力回復量 / 5.0) + floor_int(action.実渇き回復量 / 5)};
        case ScoredAction::飲み水:
            return {.jkp = base::ceil_int(action.渇き回復量 * water_factors[action.飲んだ水質])};
        case ScoredAction::睡眠:
            return {.jkp = sleep_gain(g)};
        case ScoredAction::入浴:
            return {.jkp = bath_gain(g)};
        case ScoredAction::トイレ:
            // Reads the value without the clamp of `dirtiness`, so this loss has no lower limit:
            // -3 costs 30.
            return {.jkp = to_int(std::min(0.0, action.マイナス値) * 10) + ambush_gain(g)};
    }
    return {};
}

int jks増加量(GameRoot& g) {
    ui::temp_tracehis(g, "f_jks");
    int sum = 0;
    for (const Slot slot : {Slot::weapon, Slot::armour}) {
        sum = to_int(sum + g.アイテムマスタ[body::equipped_id(g, slot)].jks_d);
    }
    ui::temp_tracehis(g, "eof_jks");
    return sum;
}

int with_emotion(const GameRoot& g, int gain) {
    // A loss passes unchanged, whatever the emotion; only gains are scaled or, in 野生化, dropped.
    if (gain <= 0) return gain;
    return g.感情 == Emotion::野生化 ? 0 : base::round_int(g.g_感情効果obj.JK * gain);
}

// Staying on for the score's sake pays less with every day.
int damped(const GameRoot& g, int gain) {
    const int days_over = g.日数 - g._調整開始日数;
    if (gain <= 0 || days_over <= 0) return gain;
    // Twenty days over give a factor of 0.9, so 100 becomes 90. From 200 days on the factor is no
    // longer positive, and the minimum of 1 keeps a gain from turning into nothing or a loss.
    return std::max(1, to_int(core::sg2(1 - days_over * 0.005) * gain));
}

void note_large_gains(GameRoot& g, ScoredAction action, Gains gains) {
    const std::string what = cat(action_names[action], " e=", mind::emotion_name(g.感情));
    // Runs after the totals are updated, so `j=` is the new total and `pr=` the one before the
    // gain.
    if (gains.jkp >= 400 || gains.jkp < -200) {
        const std::string line = cat("ale=", gains.jkp, " d=", g.日数, " s=", what);
        ui::temp_tracehis(g, line);
        g.g_his_dat_arr.push_back(cat(line, " j=", g.g_sc.jkp, " pr=", g.g_prev_jkp, "\n"));
    }
    if (gains.ss >= 50 && g.日数 <= g.g_test_trace_day) {
        g.g_his_dat_arr.push_back(
            cat("#ssupd=", gains.ss, "d=", g.日数, "st=", what, " ss=", g.g_sc.ss, "\n"));
    }
}

}  // namespace

void zscore(GameRoot& g, ScoredAction action) {
    ui::temp_tracehis(g, "func_zs");
    Gains gains = own_gains(g, action);
    // The equipment's share is added first, so it can turn a loss into a gain, which is then
    // scaled and damped. `ss` gets neither this share nor the emotion factor.
    gains.jkp = damped(g, with_emotion(g, gains.jkp + jks増加量(g)));
    gains.ss = damped(g, gains.ss);

    g.g_prev_jkp = g.g_sc.jkp;
    g.g_sc.jkp += gains.jkp;
    g.g_sc.ss += gains.ss;
    note_large_gains(g, action, gains);
    ui::temp_tracehis(g, "endof_func_zs");
}

void 飲食時jkp_up(GameRoot& g, ItemId food) {
    const ItemMasterRecord& item = g.アイテムマスタ[food];
    // Only an item with a `jkpup_d` and no `jkpup_dp` scores here.
    if (item.jkpup_d == 0 || item.jkpup_dp != 0) return;
    g.g_sc.jkp = to_int(g.g_sc.jkp + item.jkpup_d);
    g.g_prev_jkp = g.g_sc.jkp;
}

void 取得時jkp_up(GameRoot& g, ItemId item) {
    g.g_sc.jkp += 1000;
    // Moves the previous total along, so that the 1000 points do not show as a difference between
    // the two.
    g.g_prev_jkp = g.g_sc.jkp;
    g.g_his_dat_arr.push_back(
        cat("###get day=", g.日数, " id=", item, " jkp=", g.g_sc.jkp, " pr=", g.g_prev_jkp));
}

}  // namespace results
