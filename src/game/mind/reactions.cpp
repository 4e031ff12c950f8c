#include "game/mind/reactions.h"

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/ids.h"
#include "game/core/tables/tuning.h"
#include "game/mind/emotion.h"
#include "game/mind/mood_swing.h"
#include "game/turn/disaster.h"
#include "game/ui/trace.h"

namespace mind {
namespace {

using core::rnd;
using enum Scale;

constexpr double most_calm_after_risky_rest = 40;

bool is_grubby(const GameRoot& g) {
    return g.衛生 <= 30;
}

void lose_focus(GameRoot& g, MoodSwing& swing, double amount) {
    if (g.g_感情強度obj.集中 > 0) swing.fall(集中, amount);
}

void lose_focus_over(GameRoot& g, MoodSwing& swing, int minutes) {
    lose_focus(g, swing, 2 * std::ceil(minutes / 30.0));
}

// A rainbow or a shooting star.
MoodSwing& marvel(MoodSwing& swing) {
    return swing.rise_by_share({穏やか}, 1).fall_by_share({慎重, 現実逃避, 退屈, 必死}, 0.5);
}

// How hard an ambush hit her, from 0 to 10.
int damage_step(const GameRoot& g) {
    const int percent = base::floor_int(100.0 * g.ダメージ / g.最大体力);
    return percent <= 10 ? 0 : std::min(base::round_int(percent / 10.0), 10);
}

// How much caution and desperation each step of an ambush's damage brings.
struct Fright {
    int caution = 4;
    int desperation = 1;
};

MoodSwing& take_fright(GameRoot& g, MoodSwing& swing, Fright fright) {
    const int step = damage_step(g);
    swing.fall(穏やか, 4 * step + rnd(g, step));
    swing.rise(慎重, fright.caution * step + rnd(g, step));
    swing.rise(必死, fright.desperation * step);
    swing.rise(錯乱, step / 2.0 + rnd(g, 5));
    return swing.fall(孤独, 0.5 * step);
}

// Her condition tells on her once for every whole 80 minutes of the action.
void endure(GameRoot& g, MoodSwing& swing) {
    const std::optional<int> minutes = g.g_object.経過時間_感情用;
    const int spans = minutes ? *minutes / 80 : 1;
    if (g.衛生 <= 0) swing.fall(穏やか, spans);
    if (g.睡眠 <= 0) swing.fall(穏やか, spans);
    if (!g.g_病気arr.empty()) swing.fall(穏やか, 2 * spans).rise(慎重, spans).rise(必死, spans);
    if (turn::disaster_in_progress(g))
        swing.rise(慎重, spans).rise(孤独, 0.4 * spans).fall(穏やか, 0.5 * spans);
    if (g.便意 <= 30) swing.fall(穏やか, 2 * spans);
    if (g.渇き <= 0) swing.fall(穏やか, spans).rise(必死, 2 * spans).rise(慎重, spans);
    if (is_too_hot_or_cold(g)) swing.fall(穏やか, 1.5 * spans);
    if (is_freezing(g)) swing.rise(必死, 2 * spans).rise(慎重, 4 * spans);
}

void disaster(GameRoot&, MoodSwing& swing) {
    swing.fall(穏やか, 2).rise(慎重, 4).fall(退屈, 4).rise(必死, 4);
}

void great_disaster(GameRoot& g, MoodSwing& swing) {
    swing.fall_by_share({穏やか}, 0.5).rise(錯乱, rnd(g, 2));
    swing.rise(慎重, 10).fall(現実逃避, 10).fall(退屈, 10).rise(必死, 10).fall(集中, 5);
}

bool has_food_for(const GameRoot& g, int refills) {
    return g.g_総カロリー >= refills * g.最大体力;
}

bool meters_at_least(const GameRoot& g, double share) {
    return g.体力 >= g.最大体力 * share && g.渇き >= g.最大渇き * share && g.睡眠 >= g.最大睡眠 * share;
}

void weigh_her_reserves(GameRoot& g, MoodSwing& swing) {
    const bool frail = g.体力 <= 100;
    if (meters_at_least(g, 0.8) && has_food_for(g, 3))
        swing.rise(穏やか, 0.5);
    else if (meters_at_least(g, 0.5) && has_food_for(g, 2))
        swing.rise(穏やか, 0.2);
    else if (frail)
        swing.fall(穏やか, 1);

    if (frail && g.体力 < g.最大体力 * 0.3)
        swing.rise(必死, 2);
    else if (!frail || g.体力 >= g.最大体力 * 0.6)
        swing.fall(必死, 1);

    if (has_food_for(g, 2))
        swing.fall(慎重, 1);
    else
        swing.rise(必死, frail ? 3 : 0).rise(慎重, 0.5);
}

void exploring(GameRoot& g, MoodSwing& swing) {
    weigh_her_reserves(g, swing);

    if (is_grubby(g)) swing.rise(現実逃避, g.衛生 <= 0 ? 1 : 0.2);
    if (g.衛生 >= 60) swing.fall(現実逃避, 0.4);

    const int days_here = g.g_滞在時間 / core::minutes_per_day;
    if (days_here < 3 || !is_positive(g.感情))
        swing.fall(退屈, 1);
    else if (core::chance(g, 60))
        swing.rise(退屈, days_here >= 7 ? 2 : 1);

    lose_focus(g, swing, 1);
}

void stumble(GameRoot& g, MoodSwing& swing) {
    swing.fall_by_draw({穏やか}, 5).rise(慎重, 2).fall(退屈, 1).fall(現実逃避, 1.5);
    if (g.体力 <= g.最大体力 * 0.3) swing.rise_by_share({必死}, 0.5);
    if (g.g_感情強度obj.集中 > 0) swing.fall_by_draw({集中}, 4);
}

void rainbow(GameRoot&, MoodSwing& swing) {
    marvel(swing).clear(錯乱);
}

void getting_lost(GameRoot&, MoodSwing& swing) {
    swing.fall_by_share({穏やか, 退屈}, 0.1).rise_by_share({慎重}, 0.4).rise_by_share({必死, 錯乱}, 0.1);
}

// Working with her hands settles her, and tames her by `taming` for each unit of effort.
void handiwork(GameRoot& g, MoodSwing& swing, int taming) {
    const ActionScratch& job = g.g_object;
    const int length = base::floor_int(static_cast<double>(job.所要時間) / core::m_製作料理時間最大 * 10);
    const int effort = std::clamp(length, 1, 10) * base::round_int(job.makecook_num * 0.5);

    swing.fall_by_draw({慎重, 現実逃避, 必死, 錯乱}, effort);
    if (is_grubby(g)) swing.rise(現実逃避, rnd(g, effort) / 5.0);
    if (!job.連続行動 || job.初作)
        swing.fall(退屈, effort);
    else if (is_positive(g.感情))
        swing.rise(退屈, 1.5 * rnd(g, effort));
    if (job.連続行動 && g.感情 == Emotion::野生化) ++taming;
    swing.fall(野性, taming * effort);
    lose_focus_over(g, swing, job.所要時間);
}

void crafting(GameRoot& g, MoodSwing& swing) {
    handiwork(g, swing, 2);
}

void cooking(GameRoot& g, MoodSwing& swing) {
    handiwork(g, swing, 3);
}

double restfulness(int percent) {
    return std::min(core::sg2(percent / 100.0), 1.0);
}

void waking(GameRoot& g, MoodSwing& swing) {
    const ActionScratch& sleep = g.g_object;
    const double rest = restfulness(sleep.睡眠の質 + rnd(g, 20));
    swing.rise(穏やか, 20 * rest).fall_by_share({慎重, 現実逃避}, rest).fall_by_share({退屈}, 0.5 * rest);
    swing.fall(必死, (10 + rnd(g, 20)) * rest);
    swing.fall(錯乱, (20 + rnd(g, 20)) * rest);
    if (sleep.shooting) marvel(swing).clear(錯乱);
    if (is_grubby(g)) swing.rise(現実逃避, 5);
    swing.fall_by_share({孤独}, sleep.孤独値減少量);
    if (base::is_one_of(sleep.シェルターlv, 6, 7)) swing.rise(孤独, rnd(g, 4));
    swing.clear(集中);
}

void broken_sleep(GameRoot& g, MoodSwing& swing) {
    int percent = rnd(g, g.g_object.睡眠の質);
    percent += rnd(g, 20);
    percent -= rnd(g, 20);
    const double rest = restfulness(percent);

    if (damage_step(g) > 0) {
        take_fright(g, swing, {.desperation = 2});
    } else {
        swing.rise(穏やか, 10 * rest).fall_by_share({退屈, 現実逃避}, rest).rise(錯乱, 2 * rest);
        swing.fall_without_factor(現実逃避, rnd(g, 10));
    }
    if (g.g_object.shooting) marvel(swing);
    if (is_grubby(g)) swing.rise(現実逃避, 5);
    swing.clear(集中);
}

void taking_a_blow(GameRoot& g, MoodSwing& swing) {
    const auto lost = [&g](double share) { return g.ダメージ >= share * g.最大体力; };
    if (lost(0.8))
        swing.fall(穏やか, 30)
            .rise(必死, 30)
            .rise(慎重, 20)
            .rise(錯乱, 2.5)
            .fall(退屈, 20)
            .fall(現実逃避, 20);
    else if (lost(0.5))
        swing.fall(穏やか, 20).rise(必死, 20).rise(慎重, 10).rise(錯乱, 1).fall(退屈, 10).fall(現実逃避, 10);
    else if (lost(0.25))
        swing.fall(穏やか, 5).rise(必死, 10).rise(慎重, 5).fall(退屈, 4).fall(現実逃避, 2);
    else if (lost(0.2) && core::chance(g, 50))
        swing.fall(穏やか, 2).rise(慎重, 1).fall(退屈, 2).fall(現実逃避, 1);

    if (is_grubby(g)) swing.rise(現実逃避, 2);
    if ((g.体力 <= 100 && lost(0.25)) || g.体力 <= 60) swing.fall(穏やか, 20).rise(必死, 15).fall(退屈, 15);
    lose_focus(g, swing, 2);
}

void striking(GameRoot& g, MoodSwing& swing) {
    if (g.装備.weapon)
        swing.fall(野性, 2);
    else if (g.日数 >= 7)
        swing.rise(野性, 2);

    if (g.g_object.クリティカルヒット)
        swing.fall(退屈, 1).rise(穏やか, 2);
    else
        swing.fall(退屈, 0.1);
}

void drawing_water(GameRoot& g, MoodSwing& swing) {
    swing.fall_by_draw({錯乱, 必死}, 5);
    lose_focus_over(g, swing, g.g_object.経過時間_感情用.value_or(0));
}

void fishing(GameRoot& g, MoodSwing& swing) {
    drawing_water(g, swing);  // the waterside soothes her in the same way
    swing.fall(野性, 5);
    if (is_positive(g.感情)) swing.rise(退屈, rnd(g, 10));
    swing.rise(孤独, rnd(g, 4));
}

void toilet(GameRoot& g, MoodSwing& swing) {
    const ActionScratch& visit = g.g_object;
    if (visit.腹痛回復フラグ) swing.rise(穏やか, 5 + rnd(g, 10));
    swing.fall_by_draw({錯乱, 必死}, 5);
    if (is_grubby(g)) swing.rise(現実逃避, 2);
    if (visit.快便フラグ) swing.rise(穏やか, rnd(g, 10)).fall_by_draw({錯乱}, 10);
    if (visit.noguso) swing.rise(現実逃避, 5).rise(野性, 4);
    if (visit.襲撃) take_fright(g, swing, {}).fall(集中, damage_step(g));
}

void hot_spring(MoodSwing& swing) {
    swing.fall_by_share({慎重, 現実逃避, 退屈, 必死, 錯乱}, 0.5).fall(孤独, 2);
    swing.rise_by_share({穏やか}, 0.5).clear(集中);
}

void bathing(GameRoot& g, MoodSwing& swing) {
    const ActionScratch& bath = g.g_object;
    if (bath.入浴type == WashSource::hot_spring) return hot_spring(swing);

    const bool only_killing_time = bath.連続行動 && bath.前回衛生 == g.最大衛生;
    if (only_killing_time) {
        g.g_sc.ss -= g.日数 * 10;
        swing.rise(退屈, rnd(g, 6));
        swing.rise(孤独, rnd(g, 6));
    }
    if (bath.襲撃) {
        take_fright(g, swing, {.caution = 6}).fall(集中, damage_step(g));
    } else {
        const int comfort = bath.入浴効果_感情;
        for (const Scale scale : {慎重, 現実逃避, 必死, 錯乱}) swing.fall(scale, comfort);
        swing.rise(穏やか, comfort).fall(退屈, 0.4 * comfort).fall(集中, 4);
    }
}

void eating(GameRoot& g, MoodSwing& swing) {
    const ActionScratch& meal = g.g_object;
    const double fill = static_cast<double>(meal.体力回復量) / g.最大体力;
    swing.rise(野性, meal.腹痛上昇値 / 10);
    if (meal.あたったmes.empty()) {
        swing.rise(穏やか, 4 * fill).fall(錯乱, 3 * fill).fall(必死, 2 * fill);
        if (meal.選択アイテムid == core::m_味噌汁id) swing.fall(孤独, 20 * fill);
    } else {
        swing.fall(穏やか, 0.5 * meal.腹痛上昇値).rise(慎重, meal.腹痛上昇値);
    }
    lose_focus(g, swing, 4);
    if (g.アイテムマスタ[meal.選択アイテムid].加工品) swing.fall_by_share({野性}, 0.1);
    swing.fall(慎重, 8 * fill);
}

void drinking(GameRoot& g, MoodSwing& swing) {
    const double fill = g.g_object.渇き回復量 / g.最大渇き;
    swing.rise(穏やか, 4 * fill).fall(錯乱, 10 * fill).fall(必死, 4 * fill).fall(慎重, 10 * fill);
}

void shouting(GameRoot& g, MoodSwing& swing) {
    swing.rise(野性, 3 + rnd(g, 3)).fall(孤独, 1);
    const int repeats = g.g_連続行動obj.叫び.value_or(0);
    if (repeats >= 40) swing.rise(野性, 0.25 * repeats);
    lose_focus(g, swing, 4);
}

void fumbling(GameRoot& g, MoodSwing& swing) {
    swing.fall_by_draw({錯乱}, 4);
    lose_focus(g, swing, 4);
}

void falling_ill(GameRoot&, MoodSwing& swing) {
    swing.fall_by_share({穏やか, 退屈}, 0.5).rise_by_share({孤独}, 0.5).rise_by_share({慎重, 必死}, 1);
}

// The heart window has moved the scales already.
void using_heart(GameRoot&, MoodSwing&) {}

struct Reaction {
    EmotionTrigger trigger;
    const char* name;
    void (*gather)(GameRoot&, MoodSwing&);
    bool FeltRisks::*risk = nullptr;  // of a rest
};

constexpr Reaction reactions[] = {
    {EmotionTrigger::探索, "探索", exploring},
    {EmotionTrigger::つまずき, "つまずき", stumble},
    {EmotionTrigger::虹, "虹", rainbow},
    {EmotionTrigger::災害, "災害", disaster},
    {EmotionTrigger::大災害, "大災害", great_disaster},
    {EmotionTrigger::製作, "製作", crafting},
    {EmotionTrigger::料理, "料理", cooking},
    {EmotionTrigger::水汲み, "水汲み", drawing_water},
    {EmotionTrigger::迷い, "迷い", getting_lost},
    {EmotionTrigger::起床, "起床", waking, &FeltRisks::sleep},
    {EmotionTrigger::睡眠妨害, "睡眠妨害", broken_sleep, &FeltRisks::sleep},
    {EmotionTrigger::入浴, "入浴", bathing, &FeltRisks::wash},
    {EmotionTrigger::トイレ, "トイレ", toilet, &FeltRisks::toilet},
    {EmotionTrigger::戦闘受け, "戦闘受け", taking_a_blow},
    {EmotionTrigger::戦闘攻め, "戦闘攻め", striking},
    {EmotionTrigger::釣り, "釣り", fishing},
    {EmotionTrigger::病気発生, "病気発生", falling_ill},
    {EmotionTrigger::heart_p, "heart_p", using_heart},
    {EmotionTrigger::heart_m, "heart_m", using_heart},
    {EmotionTrigger::叫び, "叫び", shouting},
    {EmotionTrigger::飲水, "飲水", drinking},
    {EmotionTrigger::飲食, "飲食", eating},
    {EmotionTrigger::錯乱経過, "錯乱経過", fumbling},
};
static_assert(std::size(reactions) == base::code(EmotionTrigger::錯乱経過) + 1);

void reset_broken_scales(GameRoot& g, const Reaction& reaction) {
    for (const Scale scale : all_scales) {
        if (!std::isnan(intensity(g, scale))) continue;
        ui::tracehis(g, base::cat("NaNerr st:", scale_name(scale), " id:", reaction.name));
        intensity(g, scale) = 0;
    }
}

}  // namespace

bool is_too_hot_or_cold(const GameRoot& g) {
    return g.g_温度arr.felt >= 3 || g.g_温度arr.felt <= -2;
}

bool is_freezing(const GameRoot& g) {
    return g.g_温度arr.felt <= -4;
}

void 強度算出(GameRoot& g, EmotionTrigger trigger) {
    const Reaction& reaction = *base::find(reactions, trigger, &Reaction::trigger);
    MoodSwing swing(g);
    if (!base::is_one_of(trigger, EmotionTrigger::災害, EmotionTrigger::大災害)) endure(g, swing);
    reaction.gather(g, swing);
    swing.apply();

    double& calm = g.g_感情強度obj.穏やか;
    if (reaction.risk != nullptr && g.g_object.risk_feel_arr.*reaction.risk)
        calm = std::min(calm, most_calm_after_risky_rest);
    reset_broken_scales(g, reaction);
    強度閾値チェック(g);
}

}  // namespace mind
