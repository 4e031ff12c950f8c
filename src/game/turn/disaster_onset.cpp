// The check at the end of an action: it starts the disaster that is due, or else runs its warnings
// and what follows from an earlier one.
#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/turn/clock.h"
#include "game/turn/disaster.h"
#include "game/turn/disaster_blows.h"
#include "game/world/encounters.h"
#include "game/world/facilities.h"
#include "game/world/facility_wear.h"
#include "game/world/island.h"

namespace turn {
namespace {

void start_drought(GameRoot& g, Script& script) {
    script.command("d0", "日照り").say("連日の晴天により日照りが発生した。");
    script.command("fe", "_災害").say("動物たちもかなり滅入っているようだ。");
    // The tuning value is a percentage, and the state keeps it as a fraction.
    g.災害による敵ステ変化割合 = core::_日照りによる敵ステ変化割合 / 100.0;
    world::エンカウント更新(g, world::PoolTrigger::日照り);
}

void start_earthquake(GameRoot& g, Script& script) {
    // Takes back the change that was set when the quake was scheduled; it applies only until the
    // quake breaks out.
    g.災害による敵ステ変化割合 = 0;
    script.command("d0", "大地震");
    script.say({"突然立っていられないくらいの大きな揺れが" + g.名前 + "をおそった！！", "「きゃあ！」"});
    script.command("fe", "_災害").say("設置物が大きなダメージを受けました。");
    script.append(broken_facility_line(g, world::耐久減少_災害(g, 100, 10), "が壊れました。"));
    world::使用設備チェック(g);
}

void start_storm(GameRoot& g, Script& script) {
    world::エンカウント更新(g, world::PoolTrigger::嵐);
    // The centre is the cell she stands in at the onset. `check_storm_winds` compares against it,
    // so while awake she escapes the winds by leaving that cell.
    g.g_嵐発生地点 = world::here_id(g);
    g.嵐の体力消耗量 = core::_嵐の体力消耗量;
    script.command("d0", "嵐");
    script.say({"突然雲行きがめまぐるしく変わり、暴風雨が" + g.名前 + "をおそった！！",
                "「ひやぁああぁ！！飛ばされそうっ！！」"});
    script.command("fe", "_災害");
    // Against the earthquake's 100 and 10 this has a lower chance but a greater possible loss.
    script.append(broken_facility_line(g, world::耐久減少_災害(g, 60, 30), "が壊れました。"));
    world::使用設備チェック(g);
    // Replaces the list, where the day change appends to it, so the test below sees only the fires
    // that this rain put out.
    g.g_消失設備フラグarr = world::雨によるたき火消失(g);
    if (!g.g_消失設備フラグarr.empty()) script.page_break().append(world::設備消失mesチェック(g));
}

void start_swarm(GameRoot& g, Script& script) {
    world::エンカウント更新(g, world::PoolTrigger::虫の大群);
    script.command("d0", "虫の大群").say({"突然どこからともなく虫の大群がやってきた！！", "「きゃあ！」"});
    script.command("fe", "_災害");
}

void record_in_diary(GameRoot& g) {
    mind::rec(g, "oc_dis", {.id = base::code(g.災害)});
}

// A slide is a single blow, and misses her unless she is on a mountain.
void run_slide(GameRoot& g, Script& script) {
    // Judged by where she is when the slide is due, not by where she was when it was scheduled.
    if (g.今の地形 == Terrain::mountain && !g.g_object.特殊災害禁止) {
        const auto strike = g.災害 == Disaster::landslide ? strike_landslide : strike_landslip;
        if (strike(g, script) == Aftermath::stop) return;
        // Written here because `start_disaster` returns before its own entry for slides, and
        // before the clearing, as the entry takes its id from `災害`.
        record_in_diary(g);
    }
    clear_disaster(g);
    events::ev判定_災害終了時(g);
}

void start_disaster(GameRoot& g, Script& script) {
    // Using up the times and lowering the waiting flag turns a scheduled disaster into one in
    // progress. `災害継続残り` stays, since the end check needs it.
    g.災害発生時間.reset();
    g.災害予兆時間.reset();
    g.災害発生待ちフラグ = false;
    g.g_ネズミ発生フラグ = false;
    events::ev判定_災害発生時(g);
    switch (g.災害) {
        case Disaster::drought:
            start_drought(g, script);
            break;
        case Disaster::earthquake:
            start_earthquake(g, script);
            break;
        case Disaster::storm:
            start_storm(g, script);
            break;
        case Disaster::swarm:
            start_swarm(g, script);
            break;
        case Disaster::landslide:
        case Disaster::landslip:
            return run_slide(g, script);
        case Disaster::none:
            return;
    }
    record_in_diary(g);
}

// The rats may sense what is coming, and flee across her path.
void check_omen(GameRoot& g) {
    if (!g.災害発生待ちフラグ || !is_due(g, g.災害予兆時間)) return;
    if (core::chance(g, 30)) g.g_ネズミ発生フラグ = true;
    // Dropped whether or not the rats came, so each scheduled disaster gets one roll.
    g.災害予兆時間.reset();
}

void check_loose_ground(GameRoot& g, Script& script) {
    // Unlike the omen, the alert stays due until she stands on a mountain: if she climbs one an
    // hour late she still gets the warning, provided the slide has not begun.
    if (!g.災害発生待ちフラグ || !is_due(g, g.g_地盤緩みアラート時間) || g.今の地形 != Terrain::mountain)
        return;
    g.g_地盤緩みアラート時間.reset();
    if (g.災害 == Disaster::landslide) {
        script.page({"小石が上の方からぽろぽろと落ちてくる。", "雨で地盤が緩んでいるのかもしれない。"});
    } else if (g.災害 == Disaster::landslip) {
        script.page("「…くんくん。何だかとっても土のにおいがしてきた。」");
    }
}

}  // namespace

Script 災害発生(GameRoot& g) {
    Script script;
    // A drought has no onset time, and begins at the first check.
    if (g.災害発生待ちフラグ && (!g.災害発生時間 || is_due(g, g.災害発生時間))) {
        // An onset takes the whole round. A wave, thunder or winds that are due wait for the next
        // check.
        start_disaster(g, script);
        return script;
    }
    check_omen(g);
    // The order matters, as a wave or a lightning strike that returns `stop` spares her the checks
    // after it, including the hint of loose ground.
    for (const auto check : {check_tidal_wave, check_thunder, check_storm_winds}) {
        if (check(g, script) == Aftermath::stop) return script;
    }
    check_loose_ground(g, script);
    return script;
}

}  // namespace turn
