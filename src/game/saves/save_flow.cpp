#include "game/saves/save_flow.h"

#include "game/core/game_root.h"
#include "game/core/run_reset.h"
#include "game/results/transfer.h"
#include "game/saves/save_slot.h"
#include "game/ui/dialog.h"
#include "platform/database.h"
#include "platform/shell.h"

namespace saves {
namespace {

void confirm_save(GameRoot& g, AfterSave next) {
    g.g_playerdata.savedataexist = true;
    g.g_object.when_for_inad = next;
    ui::ダイアログ表示(g, {.mode = "セーブ後広告確認",
                           .text = "セーブが完了しました。",
                           .decide = next == AfterSave::go_on ? "continue" : "quit"});
}

void h_セーブ後継続処理終了(GameRoot& g) {
    g.win_dialog.hide();
    g.g_gamestatus = "cmdbtn1";
}

// Should the disk refuse even this, the save is there and only the next penalty is missed: asking again
// would hold the player in this dialog for as long as the disk is full.
void セーブ後継続(GameRoot& g) {
    set_save_status(g, SaveStatus::played_on, [&g](bool ok) {
        h_セーブ後継続処理終了(g);
        if (!ok) show_save_error(g);
    });
}

}  // namespace

void h_セーブボタン押下(GameRoot& g, const stage::Event&) {
    g.g_gamestatus = "0セーブ後確認有り";
    ui::ダイアログ表示n3(g, "これまでの生活を\n日記にしたためます。");
}

void セーブ実行(GameRoot& g, int choice) {
    ++g.g_playerdata.save_num;
    ui::show_waiting_dialog(g, "セーブしています。\n少々お待ちください。");
    core::begin_action(g);
    write_save(g, SaveStatus::clean, [&g, choice](bool ok) {
        ok ? confirm_save(g, static_cast<AfterSave>(choice)) : show_save_error(g);
    });
}

void DoWhenAfterSave(GameRoot& g) {
    if (g.g_object.when_for_inad == AfterSave::go_on) {
        セーブ後継続(g);
    } else {
        g.platform.shell.quit();
    }
}

// A save that fails changes nothing of the save before it, and the player is told so.
void show_save_error(GameRoot& g) {
    std::string text = "セーブエラー(00A)が発生しました。";
    if (g.platform.database.storage_full()) {
        text += "\n端末の空き容量が足りません。\n空きを作ってから、\nもう一度セーブしてください。";
    }
    if (g.g_playerdata.savedataexist) text += "\n前回のセーブデータは\nそのまま残っています。";
    ui::ダイアログ表示(g, {.mode = "セーブエラー", .text = std::move(text), .cancel = "cancel"});
}

void h_delete_savedata(GameRoot& g, const stage::Event&) {
    if (g.g_playerdata.savedataexist) {
        ui::ダイアログ表示(g, {.mode = "セーブ消去",
                               .text = "本当に本当にセーブデータを消去しますか？",
                               .cancel = "cancel",
                               .decide = "delete"});
    } else {
        core::begin_action(g);
        results::open_move_win(g);
    }
}

void delete_save_confirmed(GameRoot& g) {
    ui::show_waiting_dialog(g, "セーブデータを消去しています。", "セーブ消去中");
    delete_save(g, [&g](bool ok) {
        if (ok) return h_セーブ消去完了(g);
        ui::ダイアログ表示(
            g, {.mode = "セーブ消去失敗", .text = "セーブデータ消去に失敗しました。", .cancel = "cancel"});
    });
}

void h_セーブ消去完了(GameRoot& g) {
    ui::ダイアログ削除(g);
    g.g_playerdata.savedataexist = false;
    g.win_title.hide();
    core::init(g, core::InitStatus::back_to_title);
}

}  // namespace saves
