// The day change schedules disasters and thunderstorms. Nothing strikes here.
#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/tuning.h"
#include "game/turn/disaster.h"
#include "game/ui/day_banner.h"
#include "game/ui/trace.h"

namespace turn {
namespace {

using core::rnd;
using core::分を日時分に;

// She is spared for her first three days.
bool open_to_disaster(const GameRoot& g) {
    return g.災害 == Disaster::none && !g.災害発生待ちフラグ && g.日数 >= 4;
}

void schedule(GameRoot& g, Disaster kind) {
    g.災害 = kind;
    g.災害発生待ちフラグ = true;
    ui::temp_tracehis(g, base::cat("seeded disaster=", base::code(kind)));
}

// The longer she has stayed, the shorter the calm before the next one.
void restart_chance(GameRoot& g, int most) {
    // May turn negative, which makes for a longer calm: on day 40 a draw of 15 gives -5, and the
    // rate then climbs by one on each day without a disaster.
    g.変動災害発生率 = std::min(g.日数 / 4 - rnd(g, 20), most);
}

void seed_slide(GameRoot& g) {
    if (g.g_前日の天候 != Weather::rain) {
        // Both directions wrap around: a dry day at -10 leads to 0, and a rainy one at 20 leads to
        // 1.
        g.g_雨災害発生p -= 2;
        if (g.g_雨災害発生p < -10) g.g_雨災害発生p = 0;
        return;
    }
    g.g_雨災害発生p += 2;
    if (g.g_雨災害発生p > 20) g.g_雨災害発生p = 1;
    // The chance has moved by now even if she cannot be hit today. The roll stands last and is
    // drawn only when all else fits.
    if (!open_to_disaster(g) || g.今の地形 != Terrain::mountain || !core::chance(g, g.g_雨災害発生p)) return;

    g.g_雨災害発生p = base::round_int(g.g_雨災害発生p * 0.6);
    schedule(g, rnd(g, 2) == 1 ? Disaster::landslide : Disaster::landslip);
    // Seeded at midnight with a draw of 500, the slide comes at 12:30 and ends at 13:30. The alert
    // precedes it by 120 to 239 minutes, and as the onset is at least 250 away, it never lies in
    // the past.
    const int onset = core::now_minutes(g) + 250 + rnd(g, 1100);
    g.災害発生時間 = 分を日時分に(onset);
    g.g_地盤緩みアラート時間 = 分を日時分に(onset - 120 - rnd(g, 120));
    g.災害継続残り = 分を日時分に(onset + 60);
    restart_chance(g, 20);
}

// The later in the day it starts, the longer it lasts.
void schedule_thunder(GameRoot& g) {
    g.g_雷hit_p = 3;
    // A storm uses up part of its own chance: 20 with a draw of 8 leaves 12.
    g.g_雷発生p -= rnd(g, g.g_雷発生p);
    g.g_雷フラグ = Thunder::scheduled;
    const int delay = rnd(g, 1200);
    const int start = core::now_minutes(g) + delay;
    g.g_雷発生時間arr = 分を日時分に(start);
    // The delay counts twice: 600 means a start at 10:00, and with a draw of 100 an end 760
    // minutes later, at 22:40.
    g.g_雷終了時間arr = 分を日時分に(start + delay + 60 + rnd(g, 240));
}

void seed_thunder(GameRoot& g) {
    // Noted before the clearing wipes it, so that the panel drops a thunder label from yesterday.
    const bool was_under_way = g.g_雷フラグ != Thunder::none;
    clear_thunder(g);
    if (g.天候 == Weather::rain) {
        if (core::chance(g, g.g_雷発生p)) {
            schedule_thunder(g);
        } else {
            // Each rainy day without thunder raises the chance for the next one, up to 30.
            g.g_雷発生p = std::min(g.g_雷発生p + 2, 30);
        }
    }
    if (was_under_way) 災害表示(g);
}

void schedule_random_disaster(GameRoot& g) {
    schedule(g, static_cast<Disaster>(base::code(Disaster::drought) + rnd(g, 3)));
    const int warning = 120 + rnd(g, 120);
    int duration = std::clamp((g.日数 - 60) * 10, 180, 2400);
    duration += rnd(g, duration);
    const int onset = core::now_minutes(g) + warning + rnd(g, 1200);

    int end = onset + duration;
    if (g.災害 == Disaster::earthquake) {
        // Replaces the long duration: a quake ends 0, 60 or 120 minutes after its onset, and the
        // wave follows up to an hour later.
        end = onset + 60 * rnd(g, 3);
        g.津波到達時間 = 分を日時分に(end + 30 * rnd(g, 3));
        g.災害による敵ステ変化割合 = core::_災害による敵ステ変化割合 / 100.0;  // the animals sense it coming
    } else if (g.災害 == Disaster::storm) {
        const int winds = onset + 240 * rnd(g, 3);
        g.g_飛ばされ時間 = 分を日時分に(winds);
        // Counted from the winds and not from the onset, so the storm cannot end before they rise.
        end = winds + duration;
    }
    g.災害予兆時間 = 分を日時分に(onset - warning);
    g.災害発生時間 = 分を日時分に(onset);
    g.災害継続残り = 分を日時分に(end);
    restart_chance(g, 10);
}

}  // namespace

void 災害しこみ(GameRoot& g) {
    seed_slide(g);
    seed_thunder(g);

    if (g.災害 == Disaster::none) ++g.変動災害発生率;
    const int roll = rnd(g, 100);
    // Applies even while a disaster runs. A value of -5 takes off one point and so cancels the
    // day's rise.
    const double control = g.アイテムマスタ[g.g_使用設備obj.災害制御.id].災害影響obj.効果値1;
    g.変動災害発生率 = base::to_int(g.変動災害発生率 + control / 5);

    if (!open_to_disaster(g)) return;
    if (g.日照りフラグ >= 2) {
        // Needed because a drought ends at the first check under any other sky. Today's weather
        // was already drawn, so it is shown anew.
        g.天候 = Weather::clear;
        ui::show_weather(g);
        schedule(g, Disaster::drought);
    } else if (roll <= g.変動災害発生率) {
        schedule_random_disaster(g);
    }
}

}  // namespace turn
