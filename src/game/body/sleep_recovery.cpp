/*
 * Applies a settled Night to her body. The quality, once held within 0 to 100, picks a band, and
 * the band gives the length of sleep, the stamina and sleep regained, and the water and hygiene
 * lost. Growth comes first, so that recovery already works with the new maximums. The cold and
 * stomach values are moved before run_illnesses judges them, so a cure can come in the same night.
 */
#include "game/body/sleep_recovery.h"

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "base/number.h"
#include "game/body/equipment.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/mind/heart.h"
#include "game/results/action_score.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"

namespace body {
namespace {

using core::chance;
using core::rnd;

struct SleepBand {
    int lowest_quality;
    int most_stamina;
    double share_of_sleep;  // of what she lacks
    int water;
    int minutes;
    int dirt;
    const char* words;
};

// Ordered from the best down, because band_of takes the first row that fits: 59 fails 80 and 60
// and lands at 40. The last row starts at 0, so no quality within 0 to 100 is left without a band.
constexpr SleepBand bands[] = {
    {80, 100, 1, 30, 480, 5, "熟睡できた！"},           {60, 80, 0.8, 30, 420, 4, "心地よく眠れた！"},
    {40, 60, 0.7, 30, 360, 3, "普通に眠れた。"},        {20, 40, 0.5, 20, 300, 4, "あまり眠れなかった。"},
    {0, 20, 0.3, 20, 240, 5, "ほとんど眠れなかった。"},
};

constexpr const SleepBand& sound_sleep = bands[0];

// Needs a quality of at least 0, since the result of the search is dereferenced unchecked. The
// clamp in sleep_through sees to that.
const SleepBand& band_of(int quality) {
    return *base::find_if(bands, [&](const SleepBand& band) { return quality >= band.lowest_quality; });
}

// Hard days make her tougher.
int stamina_growth(GameRoot& g) {
    if (g.g_消費体力 >= 1.5 * g.最大体力) return 2 + rnd(g, 2);
    return g.g_消費体力 >= g.最大体力 && chance(g, 60) ? rnd(g, 2) : 0;
}

// A maximum grows by the chance that has built up for it, and that is then spent.
bool grows(GameRoot& g, int& built_up, int& maximum) {
    if (!chance(g, built_up)) return false;
    built_up = 0;
    maximum += 2;
    return true;
}

Script grow(GameRoot& g, int quality) {
    Script lines;
    if (const int growth = stamina_growth(g); growth > 0) {
        g.最大体力 += growth;
        // The effort is spent only when it made her grow; otherwise it stays in the count.
        g.g_消費体力 = 0;
        lines.say("体力が上がった気がする！");
    }
    // Added before the roll, so tonight's sound sleep already improves its own chance.
    if (quality >= sound_sleep.lowest_quality) g.g_最大睡眠上昇p += 5;
    const bool more_wakeful = grows(g, g.g_最大睡眠上昇p, g.最大睡眠);
    if (grows(g, g.g_最大潤い上昇p, g.最大渇き)) lines.say("潤いが上がった気がする！");
    if (more_wakeful) lines.say("より起きていられるようになった！");
    return lines;
}

// Sleep alone never fills a large store of stamina, and gives none to a parched body.
void recover(GameRoot& g, const SleepBand& band) {
    // With a maximum of 200 and a roll of 10 the ceiling is 180. From 120, a band that gives up to
    // 80 would reach 200 and is held at 180.
    const int ceiling = 150 + rnd(g, 20) + base::round_int(g.最大体力 / 10.0);
    if (g.渇き - band.water > 0 && g.体力 < ceiling) {
        g.体力 = std::min(g.体力 + std::min(g.最大体力 - g.体力, band.most_stamina), ceiling);
    }
    // The best band is recognised by its address, so the band must be passed on by reference and
    // never copied. At 40 of 100, a share of 0.5 brings her to 70.
    g.睡眠 =
        &band == &sound_sleep ? g.最大睡眠 : g.睡眠 + std::floor((g.最大睡眠 - g.睡眠) * band.share_of_sleep);
}

int water_lost(const SleepBand& band, int temperature) {
    // Heat costs more with each degree: at 3, a band's 30 becomes 48. Below 0 it is halved to 15.
    if (temperature > 2) return base::round_int(band.water * (1 + temperature * 2 / 10.0));
    return temperature < 0 ? base::round_int(band.water * 0.5) : band.water;
}

// A chilly night brings a cold nearer and a warm one sweats it out. Returns the hygiene that costs.
int move_cold(GameRoot& g, int temperature, bool weak) {
    if (temperature < 0) {
        // The temperature is negative here, so subtracting raises both values: -2 adds 8 to each.
        g.風邪値 -= 4 * temperature;
        g.風邪確率 -= 4 * temperature;
        return 0;
    }
    const int warmth = std::min(temperature, 4);
    int drop = (weak ? 5 : 15) + rnd(g, 10) + 8 * warmth;
    if (g.渇き >= 0.75 * g.最大渇き) drop += rnd(g, 10);
    // Good sleep helps too. At a temperature of 2, if she is not weak, a roll of 4 and a quality
    // of 80 make 15 + 4 + 16 + 20 = 55.
    drop += g.g_object.睡眠の質 / 4;
    g.風邪値 -= drop;
    g.風邪確率 -= drop;
    // During a cold the sweat costs a third of the drop, 18 for 55; without one, only twice the
    // warmth.
    return g.風邪フラグ ? drop / 3 : 2 * warmth;
}

void settle_stomach(GameRoot& g, bool weak) {
    const int drop = (weak ? 30 : 20) + rnd(g, g.g_object.睡眠の質 / 4);
    g.腹痛値 -= drop;
    g.腹痛確率 -= drop;
}

// The fields of an illness that sleep can cure.
struct Ailment {
    Illness illness;
    bool ill;
    // References, so that what sleep_off changes lands in the game state itself.
    double& value;
    double& chance;
    int& resistance;
    int most_resistance;
    bool& resistance_rose;
};

// Getting over it without a pill usually hardens her against it.
void sleep_off(GameRoot& g, const Ailment& ailment) {
    if (!ailment.ill || ailment.value > 0) return;
    turn::cure(g, ailment.illness);
    // There is one pill flag for both illnesses. The cold is handled first, so if both pass in one
    // night it uses up the pill, and the stomach ache may still build resistance.
    if (g.g_錠剤服用済) {
        g.g_錠剤服用済 = false;
    } else if (chance(g, 80)) {
        // Reported as a rise only when all 5 points fit. With a limit of 50, 46 still goes up to
        // 50 but is not reported.
        ailment.resistance_rose = ailment.resistance + 5 <= ailment.most_resistance;
        ailment.resistance = std::min(ailment.resistance + 5, ailment.most_resistance);
    }
    // Resistance pushes the value further below 0, which leaves more room before the next illness.
    ailment.value -= ailment.resistance;
    ailment.chance = std::min(ailment.chance - ailment.resistance, 20.0);
}

void run_illnesses(GameRoot& g, int minutes) {
    sleep_off(g, {Illness::cold, g.風邪フラグ, g.風邪値, g.風邪確率, g.風邪抵抗値, core::_風邪上限値,
                  g.g_object.風邪抵抗up});
    sleep_off(g, {Illness::stomach_ache, g.腹痛フラグ, g.腹痛値, g.腹痛確率, g.腹痛抵抗値, core::_腹痛上限値,
                  g.g_object.腹痛抵抗up});
    turn::病気閾値チェック(g, Illness::cold);
    turn::病気閾値チェック(g, Illness::stomach_ache);
    turn::wear_off(g, minutes / 5);
    turn::病気発生判定(g, Illness::cold);
}

void wear_armour(GameRoot& g) {
    // Without a bed her armour wears twice as much.
    g.g_object.壊れたmes = wear_piece(g, Slot::armour, g.g_使用設備obj.ベッド.id != 0 ? 1 : 2);
    if (!g.g_object.壊れたmes.empty()) g.壊れたフラグ[base::code(Slot::armour)] = true;
}

}  // namespace

Script sleep_through(GameRoot& g, const Night& night) {
    const Script growth = grow(g, night.quality);
    g.g_object.睡眠の質 = std::clamp(night.quality, 0, 100);
    const SleepBand& band = band_of(g.g_object.睡眠の質);
    g.g_object.睡眠時間 = band.minutes;

    // Judged before recover raises her stamina, so her illnesses answer to the state in which she
    // lay down.
    const bool weak = g.体力 < 0.75 * g.最大体力;
    recover(g, band);
    mind::recover_heart(g, mind::HeartRefill::sleep);
    turn::渇き減少(g, water_lost(band, night.temperature));
    const int dirt = band.dirt + move_cold(g, night.temperature, weak) + night.extra_dirt;
    // Worked out from the hygiene before it is lowered on the next line.
    g.g_object.マイナス値 = g.衛生 - dirt;
    turn::衛生低下(g, dirt);
    results::zscore(g, results::ScoredAction::睡眠);

    settle_stomach(g, weak);
    wear_armour(g);
    run_illnesses(g, band.minutes);
    return Script{}.say(band.words).append(growth);
}

}  // namespace body
