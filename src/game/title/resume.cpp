#include "game/title/resume.h"

#include <array>
#include <utility>

#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/events/chains.h"
#include "game/events/judgements.h"
#include "game/events/unlock.h"
#include "game/mind/emotion.h"
#include "game/reward/reward.h"
#include "game/saves/save_slot.h"
#include "game/saves/snapshot.h"
#include "game/server_client/request.h"
#include "game/title/collection.h"
#include "game/title/menu.h"
#include "game/title/new_run.h"
#include "game/turn/clock.h"
#include "game/turn/command_bar.h"
#include "game/turn/disaster.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/ui/day_banner.h"
#include "game/ui/dialog.h"
#include "game/ui/digits.h"
#include "game/ui/message.h"
#include "game/ui/music.h"
#include "game/world/birds.h"
#include "game/world/encounters.h"
#include "game/world/exploration.h"
#include "game/world/map_screen.h"
#include "game/world/rivals.h"
#include "game/world/scenery.h"
#include "protocol/requests.h"

namespace title {
namespace {

// The controls that appear as the run unlocks them. A restart after game over resumes on the screen of
// the dead run, which may have unlocked some of them since the save.
constexpr std::array<std::string_view, 22> unlockable_controls{
    "mc_cmdbtn1.btn_5",  "mc_cmdbtn2.btn_1",  "mc_cmdbtn2.btn_3", "mc_cmdbtn2.btn_4", "mc_cmdbtn2.btn_5",
    "mc_cmdbtn2.btn_6",  "mc_make.mc_title1", "mc_make.btn_1",    "mc_make.btn_2",    "mc_make.btn_3",
    "mc_make.mc_title2", "mc_make.btn_4",     "mc_make.btn_5",    "mc_make.btn_6",    "mc_rest.mc_shower",
    "mc_rest.mc_toilet", "mc_rest.mc_fire",   "mc_water.btn_1",   "mc_water.btn_2",   "mc_water.btn_3",
    "mc_water.btn_4",    "mc_water.btn_5",
};

// Going back to a save after playing on would be a way to try one's luck again, so it costs luck.
void charge_penalty(GameRoot& g) {
    if (!std::exchange(g.g_playerdata.resetflag, false)) return;
    g.g_中断調整 += g.日数 * 2 + 10;
    ++g.g_ng_reset;
}

void restore_heroine(GameRoot& g) {
    turn::restore_illnesses(g);
    turn::ステータス影響算出(g);
    turn::病気表示(g);
    turn::災害表示(g);
    g.win_main["mc_param.mc_destroy"].hide();
    turn::redraw_all_gauges(g);
    label_handbook(g);
    mind::感情効果更新(g, g.感情);
}

void restore_island(GameRoot& g) {
    g.敵強化値 = 0;  // after a restart it is still that of the dead run
    turn::update_enemy_strength(g);
    ui::日数表示(g);
    ui::時間表示(g);
    ui::show_weather(g);
    switch_pictures(g);
    world::show_place(g);
    g.win_main["mc_visual"].hide();
    turn::tint_background(g);
    world::探索lv表示非表示(g);
    world::draw_map(g);
    world::draw_cell(g, {g.漂着地x, g.漂着地y});  // standing there, the landing picture hides her marker
    world::set_btr_param(g, g.g_gameinfo.btr);
    world::エンカウント更新(g, world::PoolTrigger::時間帯);
}

void restore_commands(GameRoot& g) {
    for (const std::string_view control : unlockable_controls) g.win_main[control].hide();
    events::show_unlocked_commands(g);
    turn::飲食内UI表示更新(g);
    if (g.g_cmdopenチェック_obj.strat) turn::ch_param_btn(g);
    mind::感情効果行動制限表示(g);
    world::鳥表示(g);
    ui::サウンドボタン表示更新(g);
    turn::コマンドボタン表示(g);
    turn::ch_btn1_bkg(g);
    world::hardmode_vis(g, g.g_gameinfo.hard_mode);
}

void play_arrival(GameRoot& g) {
    events::新イベント適用設定(g);
    const Script story = events::ev判定_到着時(g);
    ui::play_script(g, Script().say(std::string(core::地形表現データ[g.今の地形])).append(story));
}

void h_再開処理完了(GameRoot& g) {
    g.win_main["mc_mainstat"].show();
    g.win_main["mc_main_back"].show();
    g.win_main.show();
    g.win_dialog.hide();
    ui::play_field_music(g);
    reward::DestroyReward(g);
}

// Asks for the live ranking, and goes on whether or not that works.
void ask_live_ranking(GameRoot& g, void (*then)(GameRoot&)) {
    ui::show_waiting_dialog(g, "日記を読み込んでいます。");
    hide_title(g);
    const AppInfo& app = g.g_gameinfo;
    const bool story_girl_beaten = g.g_ev.e4.f;
    if (app.op_norealtimeranking && story_girl_beaten) return then(g);
    server_client::send_request(
        g,
        protocol::to_request(protocol::Saikai{.usr_id = g.g_playerdata.usr_id,
                                              .op_norealtimeranking = app.op_norealtimeranking,
                                              .rival_beaten = story_girl_beaten,
                                              .app_ver = app.app_ver}),
        [&g, then](const std::optional<protocol::Form>& reply) {
            take_live_ranking(g, reply.value_or(protocol::Form()));
            // With no answer, as offline, the day's banner says that it could not be had, rather than
            // showing it empty.
            g.g_dam_unknown = !reply && !g.g_gameinfo.op_norealtimeranking;
            then(g);
        });
}

// Everything that follows from the restored fields.
void rebuild_run(GameRoot& g) {
    ロード時g_ic_arr更新(g);
    g.g_gameinfo.op_nonscore0 = g.g_gameinfo.op_nonscore;
    hide_title_picture(g);
    restore_heroine(g);
    restore_island(g);
    restore_commands(g);
}

// As the page left it: the message that it showed, and neither the resume's penalty, its arrival nor a
// change to the save slot, which is as it was while she played.
void back_where_she_was(GameRoot& g) {
    g.g_playerdata.resetflag = false;
    rebuild_run(g);
    stage::Element& message = g.win_main["mc_msg.tf_msg"];
    message.set_text(std::exchange(g.snapshot_message, {}));
    message.show();
    h_再開処理完了(g);
    saves::drop_snapshot(g);
    saves::replay_snapshot_steps(g);
}

}  // namespace

void 再開処理0(GameRoot& g) {
    ask_live_ranking(g, 再開処理);
}

void 再開処理(GameRoot& g) {
    charge_penalty(g);
    rebuild_run(g);
    play_arrival(g);
    // Should this fail, the player only escapes the next penalty: no reason to keep her from playing.
    saves::set_save_status(g, saves::SaveStatus::played_on, [&g](bool) { h_再開処理完了(g); });
}

void return_to_kept_run(GameRoot& g) {
    ask_live_ranking(g, back_where_she_was);
}

}  // namespace title
