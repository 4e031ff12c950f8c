/*
 * Moves the game's time on and applies what depends on it. `時間加算` scales the minutes, spends them
 * on the meal timers, the heart and the stomach, and only then carries them into hours and days,
 * running the day change at each midnight. What reacts to the new time, such as traps, scenery and
 * temperature, comes last.
 */
#include "game/turn/clock.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/battle/traps.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/mind/emotion.h"
#include "game/turn/day_change.h"
#include "game/turn/illness.h"
#include "game/turn/status_display.h"
#include "game/turn/temperature.h"
#include "game/ui/digits.h"
#include "game/ui/music.h"
#include "game/ui/trace.h"
#include "game/world/encounters.h"
#include "game/world/exploration.h"
#include "game/world/scenery.h"
#include "game/world/stamina.h"

namespace turn {
namespace {

// Day runs from 4:00 to 21:59.
constexpr TimeBand band_of(int hour) {
    return hour >= 4 && hour <= 21 ? TimeBand::day : TimeBand::night;
}

// The chill of a meal waits until its warmth has passed.
void run_food_timers(GameRoot& g, int minutes) {
    // One timer runs per call, and minutes beyond its end are not passed on: with 5 minutes of
    // warmth left, a step of 20 ends the warmth and leaves the chill untouched.
    FoodTimer& timer = g.g_飲食温まり.分 > 0 ? g.g_飲食温まり : g.g_飲食寒さ;
    timer.分 = std::max(timer.分 - minutes, 0);
}

// The heart mends at half the pace while she is ill or feeling bad.
void regenerate_heart(GameRoot& g, int minutes) {
    const bool at_ease = mind::is_positive(g.感情) && g.g_病気arr.empty();
    // The wait must run out before anything mends, and the call that ends it brings no gain. Off
    // ease, 15 minutes shorten it by 8.
    if (g.g_kokoro_wait > 0) {
        const int waited = at_ease ? minutes : base::ceil_int(minutes * 0.5);
        g.g_kokoro_wait = std::max(g.g_kokoro_wait - waited, 0);
    } else if (minutes >= 10) {
        // Rounding up gives at least one point from 10 minutes on; 80 minutes give 2 at ease and 1
        // otherwise.
        const int gain = base::ceil_int(minutes / (at_ease ? 40.0 : 80.0));
        g.g_kokoro = std::min(g.g_kokoro + gain, g.g_mkokoro);
        ステータス表示更新(g, Gauge::heart);
    }
}

void settle_stomach(GameRoot& g, int minutes) {
    const double relief = core::sg2(minutes / 40.0);
    g.腹痛値 = core::sg2(g.腹痛値 - relief);
    g.腹痛確率 = core::sg2(g.腹痛確率 - relief);
    floor_stomach_ache(g);
}

// From 23:50, 80 minutes make 130 past 23, which becomes 1:10 on the next day. The hour and day
// are already set when `change_day` runs.
void roll_over(GameRoot& g) {
    while (g.分 >= core::minutes_per_hour) {
        g.分 -= core::minutes_per_hour;
        if (++g.時間 < core::hours_per_day) continue;
        g.時間 = 0;
        ++g.日数;
        change_day(g);
    }
}

void switch_time_band(GameRoot& g, TimeBand band) {
    g.g_時間帯 = band;
    tint_background(g);
    world::show_sky(g);
    ui::play_field_music(g);
    world::エンカウント更新(g, world::PoolTrigger::時間帯);
    world::探索lv表示非表示(g);
}

}  // namespace

void 時間加算(GameRoot& g, int minutes) {
    ui::temp_tracehis(g, base::cat("func_time_count x=", minutes));
    const int day_before = g.日数;
    const int hour_before = g.時間;

    // Outside sleep her emotion stretches or shortens the time: a factor of 1.5 turns 10 minutes
    // into 15. Everything below uses the scaled value.
    if (!g.g_object.睡眠時間) minutes = base::round_int(minutes * g.g_感情効果obj.所要時間);
    g.分 += minutes;
    g.g_object.経過時間_感情用 = minutes;
    run_food_timers(g, minutes);
    regenerate_heart(g, minutes);
    settle_stomach(g, minutes);
    roll_over(g);

    battle::罠チェック(g, day_before, hour_before);
    world::腹中チェック_time(g, minutes);
    ui::時間表示(g);
    // Only the hours at both ends are compared, so the scenery is switched at most once per call.
    if (band_of(g.時間) != band_of(hour_before)) switch_time_band(g, band_of(g.時間));
    温度算出(g);
    温度表示(g);
    ui::temp_tracehis(g, "endof_func_time_count");
}

bool is_due(const GameRoot& g, const std::optional<TimeTriplet>& time) {
    // An unset time is never due; a set one is due from its very minute onward.
    return time && core::now_minutes(g) >= core::日時分を分に(*time);
}

void update_enemy_strength(GameRoot& g) {
    const int first_day = g.g_gameinfo.hard_mode ? 10 : 80;
    const double days_per_point = g.g_gameinfo.hard_mode ? 5 : 10;
    // In the normal mode day 80 gives 0, day 81 gives 1 and day 91 gives 2, up to 100 from day
    // 1071. In hard mode the rise starts after day 10 and reaches 100 on day 506.
    g.敵強化値 = std::clamp(base::ceil_int((g.日数 - first_day) / days_per_point), 0, 100);
}

void tint_background(GameRoot& g) {
    constexpr double night_brightness = 0.62;
    g.win_main["mc_bkg"].set_tint(
        stage::Tint::brightness(g.g_時間帯 == TimeBand::night ? night_brightness : 1));
}

}  // namespace turn
