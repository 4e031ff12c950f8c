#include "game/saves/start_up.h"

#include "game/core/game_root.h"
#include "game/results/ranking_lists.h"
#include "game/results/restart.h"
#include "game/results/submission.h"
#include "game/saves/kept_result.h"
#include "game/saves/local_config.h"
#include "game/saves/reserve.h"
#include "game/saves/save_slot.h"
#include "game/saves/snapshot.h"
#include "game/saves/storage_errors.h"
#include "game/server_client/load.h"
#include "game/ui/dialog.h"
#include "game/ui/trace.h"
#include "platform/database.h"
#include "platform/key_store.h"
#include "platform/shell.h"

// The steps stand here from the last to the first, each calling the one above it.
namespace saves {
namespace {

constexpr const char* Encrypted_Store_Key_Name = database_key_entry;
constexpr const char* Encrypted_Db_File = database_file;
constexpr int key_size = 16;

using Rows = std::vector<base::SqlRow>;

// A step on the database failed: for want of room, and the chain starts again once room is made, or
// because what is stored cannot be read.
void storage_failed(GameRoot& g) {
    if (g.platform.database.storage_full()) return show_storage_full(g, [&g] { open_local_database(g); });
    show_unreadable_storage(g);
}

// A completion that goes on to the next step, or ends the start-up.
Done then(GameRoot& g, void (*next)(GameRoot&)) {
    return [&g, next](bool ok) { ok ? next(g) : storage_failed(g); };
}

void select(GameRoot& g, std::string sql, void (*next)(GameRoot&, const Rows&)) {
    g.platform.database.execute({std::move(sql)}, [&g, next](const platform::SqlResult& result) {
        result.ok ? next(g, result.rows) : storage_failed(g);
    });
}

// A restart or a result that a closed game left unanswered goes before the start-up request, whose reply
// then counts it.
void send_kept_requests(GameRoot& g) {
    results::send_kept_restart(g,
                               [&g] { results::send_kept_result(g, [&g] { server_client::loadData(g); }); });
}

// Unless its result is still to be sent, or a restart of it to be asked again: their answers decide
// whether the run is given back.
void delete_ended_run(GameRoot& g) {
    const std::string unless_kept =
        "SELECT 1 FROM t_unsent WHERE ends_save=1 UNION ALL SELECT 1 FROM t_restart";
    run_statements(g, {{"DELETE FROM savedata WHERE no=1 AND NOT EXISTS(" + unless_kept + ")"}},
                   [&g](bool ok) {
                       if (ok) return;
                       ui::tracehis(g, "3c error");
                       ui::ダイアログ表示(g, {.mode = "終了処理内セーブデータ消去エラー",
                                              .text = "通信エラーが発生しました。",
                                              .decide = "cancel"});
                   });
}

void take_save_row(GameRoot& g, const base::SqlRow& row) {
    ui::tracehis(g, "2");
    const auto status = static_cast<SaveStatus>(row["status"].as_int());
    if (status == SaveStatus::ended) {
        ui::tracehis(g, "3c");
        delete_ended_run(g);
        // Nor does the run come back as a hidden page kept it.
        run_statements(g, {forget_snapshot()}, {});
        return;
    }
    PlayerAccount& account = g.g_playerdata;
    account.savedata = row["data"].text();
    account.savedataexist = true;
    account.resetflag = status == SaveStatus::played_on;
    if (status == SaveStatus::played_on) ui::tracehis(g, "3b");
    if (status == SaveStatus::clean) ui::tracehis(g, "3a");
}

void h_loadsavedata(GameRoot& g, const Rows& rows) {
    ui::tracehis(g, "h_loadsavedata");
    if (!rows.empty() && !rows[0]["data"].text().empty()) take_save_row(g, rows[0]);
    read_snapshot(g, then(g, [](GameRoot& g) { results::loadrankdata(g, then(g, send_kept_requests)); }));
}

void checkHandler2(GameRoot& g) {
    ui::tracehis(g, "checkHandler2");
    select(g, "SELECT * FROM savedata", h_loadsavedata);
}

void checkHandler(GameRoot& g, const Rows& rows) {
    ui::tracehis(g, "func_checkHandler");
    g.g_firstlaunch = rows.empty();
    if (g.g_firstlaunch) {
        ui::tracehis(g, "2new");
        server_client::loadData(g);
    } else {
        ui::tracehis(g, "1");
        g.g_playerdata.usr_id = rows[0]["usr_id"].as_int();
        g.g_playerdata.device_id = rows[0]["device_id"].text();
        read_local_config(g, rows[0]["config"].text(), then(g, checkHandler2));
    }
    ui::tracehis(g, "endof_func_checkHandler");
}

void datacheck(GameRoot& g) {
    ui::tracehis(g, "*func_datacheck");
    ui::tracehis(g, "func_datacheck");
    select(g, "SELECT * FROM t_local", checkHandler);
}

// Taken once, and again after an end that gave it up; a storage without room for it starts all the same.
void hold_reserve_then_datacheck(GameRoot& g) {
    hold_reserve(g, [&g] { datacheck(g); });
}

void createTable(GameRoot& g) {
    run_statements(
        g,
        {{"CREATE TABLE IF NOT EXISTS savedata(no INTEGER PRIMARY KEY,data TEXT,status INTEGER)"},
         {"CREATE TABLE IF NOT EXISTS t_local(usr_id INTEGER PRIMARY KEY,device_id TEXT,config TEXT)"},
         {"CREATE TABLE IF NOT EXISTS t_rankdata(no INTEGER PRIMARY KEY,score INTEGER,name TEXT,result INTEGER,"
          "day INTEGER,club INTEGER,title INTEGER,ss INTEGER,js INTEGER,cs INTEGER,date TEXT)"},
         {kept_result_table},
         {kept_restart_table},
         {snapshot_table}},
        then(g, hold_reserve_then_datacheck));
}

void open_database(GameRoot& g, const std::string& key) {
    g.platform.database.open(Encrypted_Db_File, key,
                             [&g](const platform::SqlResult& result) { then(g, createTable)(result.ok); });
}

void createRandomKey(GameRoot& g) {
    const std::string key = g.platform.random.secure_bytes(key_size);
    g.platform.key_store.write(Encrypted_Store_Key_Name, key, [&g, key](bool ok) {
        ok ? open_database(g, key) : server_client::show_set_up_error(g);
    });
}

}  // namespace

void open_local_database(GameRoot& g) {
    g.platform.key_store.read(Encrypted_Store_Key_Name, [&g](const std::optional<std::string>& key) {
        if (key && !key->empty()) {
            open_database(g, *key);
        } else if (g.platform.database.exists(Encrypted_Db_File)) {
            show_unreadable_storage(g);  // a new key would lock the player out of that file for good
        } else {
            createRandomKey(g);
        }
    });
}

void show_kept_answer_not_taken(GameRoot& g) {
    if (!g.platform.database.storage_full()) return server_client::show_set_up_error(g);
    server_client::hide_loading_display(g);
    show_storage_full(g, [&g] { open_local_database(g); });
}

void file_permission(GameRoot& g) {
    g.platform.shell.request_storage_permission([&g](bool granted) {
        if (granted) return open_local_database(g);
        ui::ダイアログ表示(g,
                           {.mode = "ファイル権限不許可",
                            .text = "このゲームはゲームデータの保存のためにファイル権限の許可が必要です。"});
    });
}

}  // namespace saves
