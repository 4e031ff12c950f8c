/*
 * Shows the two storage dialogs and carries out the ways on that they offer. The full-storage
 * dialog leaves its continuation in GameRoot until the retry picks it up. The unreadable-storage
 * dialog stores nothing, as its way on is fixed: the database is set aside and the start-up chain
 * runs again from there.
 */
#include "game/saves/storage_errors.h"

#include "game/core/game_root.h"
#include "game/saves/start_up.h"
#include "game/ui/dialog.h"
#include "game/ui/trace.h"
#include "platform/database.h"

namespace saves {

void show_storage_full(GameRoot& g, std::function<void()> again, Kept kept) {
    // There is one slot, so a later full-storage dialog replaces a continuation still waiting
    // here.
    g.after_room_is_made = std::move(again);
    ui::ダイアログ表示(
        g, {.mode = "保存容量不足",
            .text = kept == Kept::the_end ? "端末の空き容量が足りません。\nこの結果は、とっておいた\n"
                                            "予備の空きに保存しました。\n"
                                            "空きを作ってから\n「もう一度」を押してください。"
                                          : "端末の空き容量が足りないため、\nデータを保存できませんでした。\n"
                                            "これまでのセーブデータは無事です。\n"
                                            "空きを作ってから\n「もう一度」を押してください。",
            .cancel = "quit",
            .decide = "retry"});
}

void retry_after_room_is_made(GameRoot& g) {
    // Taken out and cleared before the call: `again` may run into a full storage once more and
    // store a new continuation, which clearing afterwards would wipe out.
    const std::function<void()> again = std::move(g.after_room_is_made);
    g.after_room_is_made = nullptr;
    ui::ダイアログ削除(g);
    if (again) again();
}

void show_unreadable_storage(GameRoot& g) {
    ui::tracehis(g, "unreadable storage");
    ui::ダイアログ表示(g, {.mode = "データ読込不可",
                           .text = "保存されたデータを\n読み込めませんでした。\n"
                                   "データの一部がなくなったか、\n壊れています。\n"
                                   "「はじめから」を押すと、\n読めないデータは消さずに\n"
                                   "別の名前で残して、\n新しく始めます。",
                           .cancel = "quit",
                           .decide = "afresh"});
}

void set_aside_and_start_afresh(GameRoot& g) {
    ui::show_waiting_dialog(g, "読めないデータを\n別の名前で残しています。");
    g.platform.database.set_aside(database_file, database_key_entry, [&g](const platform::SqlResult& result) {
        // A failure ends the start-up here, since the chain may go on only once the old database
        // is out of the way.
        if (!result.ok) {
            return ui::show_fatal_dialog(
                g, "データ退避エラー",
                "読めないデータを別の名前で\n残せなかったため、\n何も変えていません。\n"
                "アプリを再起動してください。");
        }
        ui::tracehis(g, "set aside");
        ui::ダイアログ削除(g);
        open_local_database(g);
    });
}

}  // namespace saves
