// The state of the disaster: its label, its end and its calling off.
#include "game/turn/disaster.h"

#include <algorithm>

#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/names.h"
#include "game/events/judgements.h"
#include "game/turn/clock.h"
#include "game/turn/temperature.h"
#include "game/world/encounters.h"

namespace turn {
namespace {

using core::rnd;

// An unset time stays unset. Going through plain minutes carries into the hour and the day: 23:50
// plus 30 becomes 0:20 on the next day.
void postpone(std::optional<TimeTriplet>& time, int minutes) {
    if (time) time = core::分を日時分に(core::日時分を分に(*time) + minutes);
}

// How long the island takes to recover: longer late in a run.
int draw_recovery(GameRoot& g, int days) {
    // The clamp also catches a negative `days`, which the drought passes before day 60. With 50
    // the base is 500 minutes, and the draw can nearly double it.
    const int minutes = std::clamp(days * 10, 180, 1200);
    return minutes + rnd(g, minutes);
}

void end_drought(GameRoot& g, Script& script) {
    events::ev判定_災害終了時(g);
    script.command("d1", "日照り").say("日照りがなくなりました。");
    const int recovery = draw_recovery(g, g.日数 - 60);
    // Here the recovery only bounds the draw: with 500 the wait is 480 minutes plus anything below
    // 500.
    g.g_災害影響終了時間arr = core::日時分算出(g, 480 + rnd(g, recovery));
    world::エンカウント更新(g, world::PoolTrigger::災害影響);
}

// The wind flag, its time and the centre cell are reset here because `clear_disaster` leaves them,
// and they would carry over into the next storm. Thunder goes silently too, so 災害終了判定 adds no
// thunder line after this page.
void end_storm(GameRoot& g, Script& script) {
    script.command("d1", "嵐").say("嵐が過ぎ去った。空は晴れ渡っている。");
    g.g_飛ばされflag = false;
    g.g_飛ばされ時間.reset();
    g.g_嵐発生地点 = 0;
    g.嵐の体力消耗量 = 0;
    g.天候 = Weather::clear;
    clear_thunder(g);
}

void end_swarm(GameRoot& g, Script& script) {
    script.command("d1", "虫の大群").say("虫の大群は次の餌場を求めて去っていった。");
    g.g_object.虫の大群終了flag = true;
    const int recovery = draw_recovery(g, g.日数);
    g.g_災害影響終了時間arr = core::日時分算出(g, recovery + rnd(g, 1200));
}

void end_in_time(GameRoot& g, Script& script) {
    events::ev判定_災害終了時(g);
    switch (g.災害) {
        case Disaster::earthquake:
            script.command("d1", "大地震").say("揺れがおさまってきた。");
            break;
        case Disaster::storm:
            end_storm(g, script);
            break;
        case Disaster::swarm:
            end_swarm(g, script);
            break;
        case Disaster::landslide:
            script.command("d1", "土砂崩れ").say("土砂崩れはおさまってきたように見える。");
            break;
        case Disaster::landslip:
            script.command("d1", "地すべり").say("地すべりはおさまってきたように見える。");
            break;
        case Disaster::none:
        case Disaster::drought:
            break;
    }
}

// One that is still waiting ends as well, when a long action has passed over the whole of it.
void end_disaster_if_over(GameRoot& g, Script& script) {
    // A drought is tested against the sky and not the clock, so the first check under any other
    // weather ends it.
    if (g.災害 == Disaster::drought && g.天候 != Weather::clear) {
        end_drought(g, script);
    } else if (g.災害 != Disaster::none && is_due(g, g.災害継続残り)) {
        end_in_time(g, script);
    } else {
        return;
    }
    // Has to wait until the end pages are written, because `end_in_time` still switches on `災害`.
    // The pools are rebuilt after the disaster is gone.
    clear_disaster(g);
    g.g_ネズミ発生フラグ = false;
    world::rebuild_pools(g);
}

}  // namespace

bool disaster_in_progress(const GameRoot& g) {
    return g.災害 != Disaster::none && !g.災害発生待ちフラグ;
}

bool disaster_in_progress(const GameRoot& g, Disaster kind) {
    return g.災害 == kind && disaster_in_progress(g);
}

void 災害表示(GameRoot& g) {
    std::vector<std::string_view> labels;
    if (disaster_in_progress(g)) labels.push_back(core::災害データ[g.災害]);
    // Thunder runs independently of the disaster, so the label may hold both, joined by a comma,
    // or be empty.
    if (g.g_雷フラグ == Thunder::thundering) labels.emplace_back("雷");
    g.win_main["mc_mainstat.tf_disaster"].set_text(base::join(labels, ","));
    温度算出(g);
    温度表示(g);
}

Script 災害終了判定(GameRoot& g) {
    Script script;
    end_disaster_if_over(g, script);
    // The recovery time outlives the disaster that set it, so it is checked on its own and ends
    // without a page.
    if (is_due(g, g.g_災害影響終了時間arr)) {
        g.g_災害影響終了時間arr.reset();
        world::rebuild_pools(g);
    }
    // Also drops a thunderstorm that was only scheduled or has already struck, once its end has
    // passed.
    if (g.g_雷フラグ != Thunder::none && is_due(g, g.g_雷終了時間arr)) {
        clear_thunder(g);
        script.command("d1", "雷").say("雷鳴が聞こえなくなってきた。");
    }
    return script;
}

void adjust_disaster_end(GameRoot& g, int minutes) {
    // A drought has no end time: it lasts as long as the clear sky.
    if (!g.災害発生待ちフラグ || !g.災害継続残り) return;
    // Asleep at 22:00 for 480 minutes she wakes at 6:00. An end at 5:00 moves to 13:00, while one
    // at 7:00 stays. The onset is not moved, so a disaster due in the night is still there when
    // she wakes.
    if (core::now_minutes(g) + minutes < core::日時分を分に(*g.災害継続残り)) return;
    postpone(g.災害継続残り, minutes);
    // The wave was planned from the end of the quake, so it moves by the same amount and keeps its
    // distance.
    if (g.災害 == Disaster::earthquake) postpone(g.津波到達時間, minutes);
    if (g.災害 == Disaster::storm) postpone(g.g_飛ばされ時間, minutes);
}

// Leaves the wind fields and the rat flag alone as well; callers that need them gone reset them
// themselves.
void clear_disaster(GameRoot& g) {
    g.災害 = Disaster::none;
    g.災害発生待ちフラグ = false;
    g.災害による敵ステ変化割合 = 0;
    g.災害予兆時間.reset();
    g.災害発生時間.reset();
    g.災害継続残り.reset();
    g.g_地盤緩みアラート時間.reset();
}

void cancel_scheduled_disaster(GameRoot& g) {
    if (!g.災害発生待ちフラグ) return;
    // Only the waiting quake's own wave is dropped. If another kind is waiting, a wave left by an
    // earlier quake must still arrive.
    if (g.災害 == Disaster::earthquake) g.津波到達時間.reset();
    g.g_飛ばされ時間.reset();
    clear_disaster(g);
}

void clear_thunder(GameRoot& g) {
    g.g_雷フラグ = Thunder::none;
    g.g_雷発生時間arr.reset();
    g.g_雷終了時間arr.reset();
}

Script broken_facility_line(GameRoot& g, const std::vector<ItemId>& broken, std::string_view ending) {
    Script script;
    if (broken.empty()) return script;
    const bool several = broken.size() > 1;
    // A single broken facility is named directly, without a random draw; with three, one is drawn
    // and 等 stands for the others.
    const ItemId named = several ? core::pick(g, broken) : broken.front();
    return script.page_break().say(base::cat(g.アイテムマスタ[named].name, several ? "等" : "", ending));
}

}  // namespace turn
