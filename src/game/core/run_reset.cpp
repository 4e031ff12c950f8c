#include "game/core/run_reset.h"

#include <initializer_list>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/enemy.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/screen_reset.h"
#include "game/mind/diary_log.h"
#include "game/reward/reward.h"
#include "game/saves/save_flow.h"
#include "game/saves/save_record.h"
#include "game/saves/save_slot.h"
#include "game/saves/snapshot.h"
#include "game/server_client/load.h"
#include "game/title/resume.h"
#include "game/ui/dialog.h"
#include "game/ui/message.h"
#include "game/ui/presentation.h"
#include "game/ui/sequences.h"
#include "game/ui/trace.h"
#include "platform/shell.h"

namespace core {
namespace {

// The tags show in a problem report how far the reset got.
void trace(GameRoot& g, std::initializer_list<const char*> tags) {
    for (const char* tag : tags) ui::tracehis(g, tag);
}

// These owners keep nothing but the run, and their defaults are its start values.
void reset_rules_state(GameRoot& g) {
    const int thunder_chance = g.g_雷発生p;
    const auto stumbled_last = g.g_直近転倒履歴;
    static_cast<TurnState&>(g) = {};
    static_cast<WorldState&>(g) = {};
    static_cast<CraftState&>(g) = {};
    static_cast<BodyState&>(g) = {};
    static_cast<BattleState&>(g) = {};
    static_cast<MindState&>(g) = {};
    static_cast<EventsState&>(g) = {};
    g.g_武器相性obj = battle::even_affinities();
    mind::add_record_counters(g.g_reconce_obj);
    g.scene = Scene::none;
    g.g_中断調整 = 0;

    // These two carry over from run to run.
    g.g_雷発生p = thunder_chance;
    g.g_直近転倒履歴 = stumbled_last;
}

void reset_ui_state(GameRoot& g) {
    ui::stop_script(g);
    ui::stop_presentations(g);
    g.g_表示mes.clear();
    g.g_m_key = 0;
    g.クリック有効 = false;
    g.g_gamestatus.clear();
    g.g_dialog_mode.clear();
    g.list_mode.clear();
    g.page = 1;
}

void forget_heroine(TitleState& heroine) {
    heroine.名前.clear();
    heroine.氏名.clear();
    heroine.部活 = 1;
    heroine.g_成長 = {};
    heroine.g_f = {};
    heroine.g_ng_reset = 0;
    heroine.g_dam_arr.clear();
    heroine.g_dam_unknown = false;
    heroine.g_btr_arr.clear();
    heroine.g_pdrop.clear();
}

void forget_result(ResultsState& result) {
    result.g_sc = {};
    result.g_prev_rank = -1;
    result.g_his_dat_arr.clear();
    result.g_obj_ed = {};
    result.g_rader_obj = {};
}

void forget_awards(PlayerAccount& account) {
    account.myrec.初期アイテム開示アラート = false;
    account.myrec.btr開示アラート = false;
    account.restart_num = 0;
    account.add_new_sticker_flag = false;
    account.add_new_sticker_obj = {};
    account.add_new_additem_id = 0;
    account.myrank_add_record_no = 0;
    account.trans_err_cnt = 0;
}

void copy_master_tables(GameRoot& g) {
    g.g_iエンカウント = g.m_iエンカウント;
    g.g_i食べ物エンカウント = g.m_i食べ物エンカウント;
    g.g_釣りエンカウント = g.m_釣りエンカウント;
    g.g_有限アイテムobj = g.m_有限アイテムobj;
    g.製作ボーナス = g.m_製作ボーナスarr;
    g.料理ボーナス = g.m_料理ボーナスarr;
    g.持ち物.assign(g.アイテムマスタ.size(), 0);
}

// The family name and the given name come from two separate draws.
void propose_name(GameRoot& g) {
    const int count = base::count(g.姓名データ);
    if (count == 0) return;
    g.姓 = g.姓名データ[rnd(g, count) - 1].family;
    g.名前 = g.姓名データ[rnd(g, count) - 1].given;
}

void play_opening(GameRoot& g) {
    trace(g, {"12a"});
    g.mc_back.show();
    server_client::hide_loading_display(g);
    trace(g, {"13 before op"});
    g.mc_cover.hide();

    // A new game or a resume shows the run's own volume later.
    stage::Element& sound = g.win_main["mc_cmdbtn1.btn_sound"];
    sound["mc_mute"].hide();
    sound["mc_snd_vol1"].show();
    sound["mc_snd_vol2"].hide();

    ui::op準備(g);
    g.win_title.show();
    trace(g, {"14"});
}

// Whether or not the slot can be blanked, the game goes on without a save, through the opening.
void discard_damaged_save(GameRoot& g) {
    trace(g, {"12b"});
    g.g_playerdata.savedataexist = false;
    saves::blank_save(g, [&g](bool blanked) {
        if (blanked) {
            saves::h_セーブ消去完了(g);
            play_opening(g);
            return;
        }
        ui::ダイアログ表示(g, {.mode = "セーブデータ読み込みエラー",
                               .text = "セーブデータ読込エラーが発生しました。",
                               .decide = "cancel"});
    });
}

// A phone that put the page away and then discarded it comes back into the run as it was, past the
// opening and the title.
void return_to_kept_run(GameRoot& g) {
    g.mc_back.show();
    server_client::hide_loading_display(g);
    g.mc_cover.hide();
    title::return_to_kept_run(g);
}

void restore_and_open(GameRoot& g) {
    trace(g, {"11a"});
    const std::string record = std::exchange(g.g_playerdata.savedata, {});
    if (saves::restore_snapshot(g)) return return_to_kept_run(g);
    if (saves::read_savedata(g, record) == saves::Restore::refused) {
        discard_damaged_save(g);
    } else {
        play_opening(g);
    }
}

}  // namespace

void init(GameRoot& g, InitStatus init実行ステータス) {
    ui::tracehis(g, base::cat("func_init status=", base::code(init実行ステータス)));
    reset_ui_state(g);
    begin_action(g);
    trace(g, {"1", "1.01", "1.02"});

    forget_awards(g.g_playerdata);
    forget_result(g);
    forget_heroine(g);
    trace(g, {"1", "1.1", "1.2", "1.5"});

    reset_rules_state(g);
    copy_master_tables(g);
    trace(g, {"2", "3", "3", "35", "36", "3"});

    reset_screens(g);
    trace(g, {"4", "4", "5", "5", "6", "7", "8"});

    propose_name(g);
    reward::CreateRewardAd(g, RewardPlacement::title);
    reward::load_re_ad(g);
    trace(g, {"9", "10"});

    if (init実行ステータス == InitStatus::launch) {
        restore_and_open(g);
    } else {
        trace(g, {"11b"});
        g.win_title.show();
        g.platform.shell.between_runs();
    }
    trace(g, {"endof_func_init"});
}

}  // namespace core
