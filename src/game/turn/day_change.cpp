/*
 * Runs one midnight as a fixed sequence of steps that pass nothing to each other directly but read
 * and write the shared game root, so their order carries the meaning. The steps up to the weather
 * draw still see yesterday's sky; the later ones, from disaster seeding to the rainbow, work with
 * the new one. The small helpers above `change_day` each settle one counter or list, and the
 * banner, the facility check and the music close the sequence.
 */
#include "game/turn/day_change.h"

#include <algorithm>

#include "base/list.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/ids.h"
#include "game/craft/practice.h"
#include "game/events/judgements.h"
#include "game/turn/clock.h"
#include "game/turn/disaster.h"
#include "game/turn/growth.h"
#include "game/turn/weather.h"
#include "game/ui/day_banner.h"
#include "game/ui/music.h"
#include "game/world/birds.h"
#include "game/world/facilities.h"
#include "game/world/facility_wear.h"
#include "game/world/inventory.h"
#include "game/world/larder.h"
#include "game/world/produce.h"
#include "game/world/travel.h"

namespace turn {
namespace {

void age_new_recipe_marks(GameRoot& g) {
    NewRecipeBadges& marks = g.g_開示new表示obj;
    // A count of 1 drops to 0 and wipes the whole record; a count already at 0 is left alone, so
    // it never turns negative.
    if (marks.表示期間 > 0 && --marks.表示期間 == 0) marks = {};
}

void grow_lonely(GameRoot& g) {
    double rise = core::sg2((1 + core::rnd(g, 3)) * g.g_f.孤独_p);
    // The photo halves the day's rise, not the total: with `孤独_p` at 2 and a draw of 1 the rise is
    // 4, or 2 with a photo.
    if (world::count_of(g, core::m_思ひ出の写真id) > 0) rise /= 2;
    g.g_感情強度obj.孤独 = core::sg2(g.g_感情強度obj.孤独 + rise);
}

void wear_facilities(GameRoot& g) {
    if (g.天候 == Weather::rain) base::append(g.g_消失設備フラグarr, world::雨によるたき火消失(g));
    base::append(g.g_消失設備フラグarr, world::全耐久減少(g));
}

void close_daily_records(GameRoot& g) {
    TitleCounters& counters = g.g_称号関連obj;
    // Only an excess is carried over. A negative day counts as 0 and cannot pay off earlier days.
    counters.飲食超過量 += std::max(counters.t飲食超過量, 0.0);
    counters.t飲食超過量 = 0;
    g.g_diary_obj.mrec_arr.clear();
    g.g_diary_obj.treccry = 0;
}

// A clear morning after a rainy day may bring a rainbow between four and eight.
void schedule_rainbow(GameRoot& g) {
    // Reset first, so each early return below leaves no rainbow from the day before.
    g.g_虹時間 = 0;
    if (g.g_前日の天候 != Weather::rain || g.天候 != Weather::clear) return;
    if (g.災害 != Disaster::none || g.災害発生待ちフラグ) return;
    const int chance = g.今の地形 == Terrain::mountain ? 30 : 20;
    // The draw goes in as minutes past four and may exceed 59: 150 stands for 6:30.
    if (core::chance(g, chance)) g.g_虹時間 = core::日時分を分に(g.日数, 4, core::rnd(g, 240));
}

void count_day_on_terrain(GameRoot& g) {
    TitleCounters& counters = g.g_称号関連obj;
    switch (g.今の地形) {
        case Terrain::beach:
            ++counters.hama_days;
            break;
        case Terrain::forest:
            ++counters.mori_days;
            break;
        case Terrain::ruins:
            ++counters.iseki_days;
            break;
        case Terrain::mountain:
            ++counters.yama_days;
            break;
        case Terrain::landing:
        case Terrain::grassland:
            break;
    }
}

}  // namespace

void change_day(GameRoot& g) {
    update_enemy_strength(g);
    age_new_recipe_marks(g);
    world::消費期限チェック(g);
    成長率更新(g);
    grow_lonely(g);
    events::ev判定_日付変更時(g);
    g.g_sc.sleep_jkp = false;

    // Everything from here on sees today's weather.
    天候設定(g);
    // Must come before the wear and the rainbow: seeding a drought forces a clear sky, and the
    // rainbow also gives way to a disaster that was scheduled just now.
    災害しこみ(g);
    wear_facilities(g);
    g.罠チェックパターン = core::rnd(g, 3);
    g.g_enc_key = 0;
    close_daily_records(g);
    schedule_rainbow(g);
    base::append(g.g_回収フラグarr, world::回収判定(g));
    craft::製作熟練度減少(g);
    craft::料理熟練度減少(g);
    world::移動記憶減少(g);
    world::鳥待機追加(g);

    ui::日付変更演出(g);
    world::使用設備チェック(g);
    world::reload_pre_inv(g);
    count_day_on_terrain(g);
    ui::play_field_music(g);
}

}  // namespace turn
