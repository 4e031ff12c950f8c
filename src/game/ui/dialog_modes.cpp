// What the dialog's buttons do in each of its modes.
#include <vector>

#include "base/list.h"
#include "game/core/game_root.h"
#include "game/core/run_reset.h"
#include "game/results/diary_book.h"
#include "game/results/restart.h"
#include "game/results/result_screen.h"
#include "game/results/submission.h"
#include "game/reward/reward.h"
#include "game/saves/local_config.h"
#include "game/saves/save_flow.h"
#include "game/saves/storage_errors.h"
#include "game/title/launch_messages.h"
#include "game/title/options.h"
#include "game/ui/dialog.h"
#include "platform/shell.h"

namespace ui {
namespace {

// Unlike ダイアログ削除, this keeps the mode and leaves both buttons as they are.
void hide(GameRoot& g) {
    g.win_dialog.hide();
}

void quit(GameRoot& g) {
    g.platform.shell.quit();
}

void reset_starting_items(GameRoot& g) {
    if (g.g_object.item_reset_type == 1) {
        title::選択アイテムリセット1(g);
    } else {
        title::選択アイテムリセット2(g);
    }
    hide(g);
}

void count_ranking_explanation(GameRoot& g) {
    ++g.g_gameinfo.explain_ranking;
    // Written after the increase, so that the stored count includes this showing.
    saves::write_local_config(g);
    ダイアログ削除(g);
}

void reveal_score(GameRoot& g) {
    g.g_gameinfo.op_nonscore0 = false;
    results::入手アナウンス表示(g);
}

void retry_result(GameRoot& g) {
    // Hidden first, so that a dialog opened by after_gameover is not taken down again.
    hide(g);
    results::after_gameover(g);
}

void give_up_result(GameRoot& g) {
    results::タイトルに戻る(g);
    ダイアログ削除(g);
}

void next_launch_message(GameRoot& g) {
    // An id of 0 has nothing to record. The message is marked as read before the next one is asked
    // for, and the dialog is not closed here.
    if (g.g_object.l_mes_id != 0) title::l_mes確認済み記録(g, g.g_object.l_mes_id);
    title::起動時mes表示(g);
}

void launch_again(GameRoot& g) {
    // The mode is cleared before init runs; the other way round, this would wipe out a dialog that
    // the launch opens.
    ダイアログ削除(g);
    core::init(g, core::InitStatus::launch);
}

// A row names only what differs from the defaults. "成果報酬" gives just a decide action, so its
// cancel closes the dialog; "セーブエラー" gives just a cancel action, so its decide does nothing.
struct Buttons {
    std::vector<std::string_view> modes;
    void (*decide)(GameRoot&) = [](GameRoot&) {};
    void (*cancel)(GameRoot&) = ダイアログ削除;
};

// The modes that only wait, or only have something to cancel, need no row.
const Buttons buttons_by_mode[] = {
    {{"reward確認"}, reward::ShowReward},
    {{"アイテム選択リセット確認"}, reset_starting_items},
    {{"explain_ranking"}, count_ranking_explanation},
    {{"成果報酬"}, results::入手アナウンス表示},
    {{"スコア表示確認2"}, reveal_score, results::入手アナウンス表示},
    {{"終了時再開確認"}, results::終了時再開},
    {{"終了時再開確認_jkp使用"}, results::restart_jkp},
    {{"セーブ消去"}, saves::delete_save_confirmed},
    {{"セーブ後広告確認"}, saves::DoWhenAfterSave},
    {{"結果通信リトライ"}, retry_result, give_up_result},
    {.modes = {"セーブエラー"}, .cancel = results::close_save_error},
    {{"起動時mes"}, next_launch_message},
    {{"アイテム選択リセット実行", "感想送信確認", "voice文字数オーバー", "voiceメール回数オーバー",
      "voiceメール送信エラー"},
     hide},
    {{"終了処理内セーブデータ消去エラー"}, ダイアログ削除},
    {{"セーブデータ読み込みエラー"}, launch_again},
    {{"保存容量不足"}, saves::retry_after_room_is_made, quit},
    {{"データ読込不可"}, saves::set_aside_and_start_afresh, quit},
    {{"データ不整合", "データ初期設定エラー", "設定データロードエラー", "アプリ更新", "起動端末エラー",
      "メンテナンス中", "サーバ起動エラー", "データ登録エラー", "結果データ登録エラー",
      "結果データ送信エラー", "データ退避エラー"},
     quit},
};

// Modes are matched by their exact text, and the first row that contains the mode wins. A mode
// without a row, or a cleared one, gets the defaults, so a misspelt mode shows up as a decide
// button that does nothing.
Buttons buttons_of(const std::string& mode) {
    for (const Buttons& buttons : buttons_by_mode) {
        if (base::contains(buttons.modes, mode)) return buttons;
    }
    return {};
}

}  // namespace

void h_dialog_decide(GameRoot& g, const stage::Event&) {
    // The row is returned as a copy before its action runs, so the action is free to clear the
    // mode or open another dialog.
    buttons_of(g.g_dialog_mode).decide(g);
}

void h_dialog_cancel(GameRoot& g, const stage::Event&) {
    buttons_of(g.g_dialog_mode).cancel(g);
}

}  // namespace ui
