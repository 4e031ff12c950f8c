/*
 * Runs a journey from setting out to arrival or return, one action at a time. 移動開始 clears what
 * belonged to the cell and plans the route. Each 進む then pays for a step and ends in one of four
 * ways: collapse, getting lost, arrival or the check for a meeting. 戻る breaks the journey off. The
 * state between calls lives in GameRoot, chiefly in g_obj2 with its stage and its halves, while 進む
 * and 戻る gather their pages in a local Script and hand it over at the end.
 */
#include "game/world/travel.h"

#include <array>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/results/action_score.h"
#include "game/turn/clock.h"
#include "game/turn/illness.h"
#include "game/turn/scene.h"
#include "game/turn/status.h"
#include "game/turn/temperature.h"
#include "game/ui/message.h"
#include "game/ui/music.h"
#include "game/ui/trace.h"
#include "game/world/closing_pages.h"
#include "game/world/encounters.h"
#include "game/world/exploration.h"
#include "game/world/facilities.h"
#include "game/world/island.h"
#include "game/world/map_screen.h"
#include "game/world/meetings.h"
#include "game/world/reveal.h"
#include "game/world/revival.h"
#include "game/world/route.h"
#include "game/world/scenery.h"
#include "game/world/sky.h"
#include "game/world/special_terrain.h"
#include "game/world/stamina.h"

namespace world {
namespace {

using namespace page;

// Passed to collapse_exhausted as its end_id.
constexpr int exhausted_on_the_way = 15;
constexpr int steps_alert_after_getting_lost = 3;
constexpr double daily_forgetting = 0.2;
constexpr double way_back_share = 0.8;
constexpr int way_back_minutes_per_step = 10;

constexpr std::array<std::array<const char*, 2>, 4> lost_remarks{{
    {"「・・・迷っちゃった。」", ""},
    {"「あれ？ここさっき来たような。」", "道に迷いました。"},
    {"「ここは！・・・えっと・・・どこかしら。」", "道に迷いました。"},
    {"「この感じ・・・まさか・・・迷った？」", ""},
}};

// Whatever belonged to her stay at the cell is left behind.
void break_camp(GameRoot& g) {
    g.g_scene = Whereabouts::travelling;
    g.g_tori_arr.clear();
    g.g_消失設備フラグarr.clear();
    g.g_津波flag = false;
    g.g_使用設備obj = {};
    g.g_特殊地形pointer_arr.clear();
    g.g_未発見特殊地形pointer_arr.clear();
    探索lv表示非表示(g);
    hide_special_terrain(g);
}

// Shared by arrival and return. The caller must already have put her in the right cell, since none
// is entered here.
void stop_travelling(GameRoot& g) {
    g.scene = Scene::main;
    g.prev_scene = Scene::travel;
    g.g_scene = Whereabouts::at_cell;
    reload_pre_inv(g);
}

void catch_cold(GameRoot& g, turn::Exposure exposure) {
    if (turn::風邪値増減(g, exposure)) turn::病気発生判定(g, Illness::cold);
}

void refresh_temperature(GameRoot& g) {
    turn::温度算出(g);
    turn::温度表示(g);
}

void pay_for_step(GameRoot& g, int minutes) {
    turn::時間加算(g, minutes);
    探索度減算(g, 1);
    ++g.g_enc_key;
    turn::ステ減少(g, turn::Exertion::移動);
    results::zscore(g, results::ScoredAction::移動);
    catch_cold(g, turn::Exposure::移動);
}

void consult_guide(GameRoot& g, Script& script) {
    // The count per item id drops only when one wears out, and the message waits for the last: of
    // two alike, the first to go is not mentioned.
    const ItemId used_up = use_wear_counter(g, g.g_迷防arr);
    if (used_up && --g.g_迷防id別数obj[used_up] == 0)
        script.page(g.アイテムマスタ[used_up].name + "がなくなりました。");
}

// Something that shows the way saves her, and wears for it.
bool goes_astray(GameRoot& g, Script& script) {
    int chance = current_half(g).迷う確率;
    // A chance of 10 becomes 15 in rain, 40 at night and 60 in both.
    if (g.天候 == Weather::rain) chance = base::to_int(chance * 1.5);
    if (g.g_時間帯 == TimeBand::night) chance *= 4;
    // Tested before the guides, so one wears only on a step that would have led her astray.
    if (!core::chance(g, chance) || g.g_直近迷い履歴 > 0) return false;
    if (g.g_迷防arr.empty()) return true;
    consult_guide(g, script);
    return false;
}

void get_lost(GameRoot& g, Script& script) {
    // While this is above zero she cannot get lost, and each such step takes one off: the next
    // three steps cannot lead her astray.
    g.g_直近迷い履歴 = steps_alert_after_getting_lost;
    // The half grows by 1 to 4 steps, while the step just walked keeps its progress.
    current_half(g).必要歩数 += core::rnd(g, 4);
    ++current_half(g).迷い回数;
    update_lost_chance(g);
    for (const char* line : core::pick(g, lost_remarks)) script.say(line);
    close_with(script, {cures, onsets, {"fe", "_迷い時"}, disaster_end, disaster_onset});
}

bool has_finished(GameRoot& g, TravelStage stage) {
    return g.g_obj2.移動中地点 == stage && current_half(g).歩数実績 >= current_half(g).必要歩数;
}

// From here on the destination is her cell, though the map keeps her mark where she set out.
void cross_midpoint(GameRoot& g) {
    // Done while 移動中地点 still names the first half; arrive does the same for the second.
    remember_half(g);
    g.g_obj2.移動中地点 = TravelStage::後半;
    g.g_obj2.AB = 1 - g.g_obj2.AB;
    enter_cell(g, g.移動先);
    draw_cell(g, here(g));
    背景表示(g, g.今の地形);
    update_lost_chance(g);
    エンカウント更新(g, PoolTrigger::移動中後半);
    refresh_temperature(g);
}

void count_arrival(GameRoot& g) {
    if (g.今の地形 == Terrain::ruins) mind::rec(g, "fi_an", {.weather = base::code(g.天候)});
    ++g.g_称号関連obj.ar_num;
    TravelTutorial& tutorial = g.g_cmdopenチェック_obj.移動説明;
    // Only the first state moves on, so a tutorial that is already due or explained is not reset.
    if (tutorial == TravelTutorial::never_arrived) tutorial = TravelTutorial::due;
}

std::string terrain_description(const GameRoot& g) {
    return std::string(core::地形表現データ[g.今の地形]);
}

// No cell is entered here: cross_midpoint has already moved her, so 今の地形 is the terrain of the
// destination.
void arrive(GameRoot& g, Script& script) {
    remember_half(g);
    end_stay(g);
    g.win_main["mc_mainstat.mc_exp1"].hide();
    stop_travelling(g);
    使用設備チェック(g);
    script.command("到着").say({"移動先に到着した。", terrain_description(g)});
    if (g.今の地形 == Terrain::mountain) script.say(周囲地形チェック_山到着時(g));
    script.page_break().append(events::ev判定_到着時(g));
    エンカウント更新(g, PoolTrigger::移動先到着);
    count_arrival(g);
    ui::play_field_music(g);
    draw_map(g);
    refresh_temperature(g);
    close_with(script, {{"co", "到着"}, cures, onsets, {"fe", "_到着"}, disaster_end, disaster_onset});
}

void walk(GameRoot& g, Script& script) {
    const int minutes = 20 + core::rnd(g, 10);
    pay_for_step(g, minutes);
    script.command("%p", "移動");
    // A collapse ends the action before the step's progress is counted.
    if (g.体力 <= 0) {
        collapse_exhausted(g, script, exhausted_on_the_way);
        return;
    }
    script.append(ch_umb(g));
    // Judged before she can change cells but appended later, so the page about a used-up guide
    // comes first.
    const Script rainbow = 虹発見判定(g, minutes).page_break();
    turn::wear_off(g, 1);
    current_half(g).歩数実績 += step_progress(g);
    移動参考情報作成表示(g, steps_walked(g));
    ui::temp_tracehis(g, base::cat("step walked=", steps_walked(g)));

    if (goes_astray(g, script)) {
        get_lost(g, script.append(rainbow));
        return;
    }
    if (g.g_直近迷い履歴 > 0) --g.g_直近迷い履歴;
    // Two tests in a row, not a choice: cross_midpoint changes the stage, so the same step can
    // also arrive if the second half already has the steps it needs.
    if (has_finished(g, TravelStage::前半)) cross_midpoint(g);
    if (has_finished(g, TravelStage::後半)) {
        arrive(g, script.append(rainbow));
        return;
    }
    prepare_meeting(g, script);
    meet(g, script.append(rainbow), Roaming::travelling);
}

// False when she is too weak for it; the refusal is then playing.
bool walk_back(GameRoot& g, Script& script, int steps) {
    // The snapshot has to precede the three costs, or a refusal would restore the wrong values.
    keep_vitals(g);
    turn::体力減少(g, steps);
    turn::渇き減少(g, steps);
    turn::睡眠減少(g, steps);
    if (!残存体力チェック(g, Effort::turn_back)) return false;
    // Hygiene is not in the snapshot, so it falls only once the check has passed.
    turn::衛生低下(g, core::rnd(g, steps));
    script.page("もとのところに戻ります。");
    for (const char* dots : {"・・・", "・・・・・・", "・・・・・・・・・"}) script.say(dots).wait(1000);
    if (g.毒フラグ) turn::毒回復判定(g);
    catch_cold(g, turn::Exposure::戻る);
    return true;
}

}  // namespace

void 移動開始(GameRoot& g) {
    g.win_main["mc_map"].hide();
    break_camp(g);
    const std::string remark = plan_route(g);
    ui::temp_tracehis(g, base::cat("set_out experience=", g.g_obj2.移動経験num));
    // Keeps the first step from going astray.
    g.g_直近迷い履歴 = 1;
    mind::rec(g, "do_mo");
    turn::change_scene(g, Scene::travel);
    g.win_main["mc_mainstat.mc_geo.tf_geo"].set_text("移動中");
    移動参考情報作成表示(g, 0);

    ui::play_script(g, Script{}.say({"ここから移動しよう！！", remark}).command("co", "移動開始"));
    g.win_main["mc_msg"].show();
    エンカウント更新(g, PoolTrigger::移動中前半);
    reload_pre_inv(g);
}

void 進む(GameRoot& g) {
    core::begin_action(g);
    Script script;
    walk(g, script);
    ui::play_script(g, std::move(script));
}

void 戻る(GameRoot& g) {
    core::begin_action(g);
    // Five steps out cost 4 on the way back, and 4 times 10 gives 40 minutes.
    const int steps = base::round_int(steps_walked(g) * way_back_share);
    g.g_object.経過時間 = way_back_minutes_per_step * steps;
    ui::temp_tracehis(g, base::cat("turn_back steps=", steps));
    Script script;
    // Before the first step the return is free. After a refusal nothing below runs, so she is
    // still travelling.
    if (g.g_obj2.前半.歩数実績 != 0 && !walk_back(g, script, steps)) return;

    // Past the midpoint she is already in the destination cell, so the cell of departure has to be
    // entered again.
    enter_cell(g, g.g_obj2.移動前);
    stop_travelling(g);
    script.command("%p", "4").command("時間", g.g_object.経過時間).command("戻る");
    script.page({"出発地点に戻りました。", terrain_description(g)}).append(events::ev判定_到着時(g));
    エンカウント更新(g, PoolTrigger::戻る);
    close_with(script, {cures, onsets, disaster_end, disaster_onset});
    ui::play_script(g, std::move(script));
}

void 移動記憶減少(GameRoot& g) {
    for (Cell cell : all_cells()) {
        for (double& memory : g.g_移動回数arr[cell.x][cell.y]) {
            // 0.5 fades to 0.3 and then to 0.1, where it stays: less than a day's loss is not
            // taken, which keeps the memory from falling below zero.
            if (memory >= daily_forgetting) memory -= daily_forgetting;
        }
    }
}

}  // namespace world
