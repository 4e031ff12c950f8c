#include "game/saves/snapshot.h"

#include <cmath>
#include <cstdint>

#include "base/number.h"
#include "game/core/game_root.h"
#include "game/saves/save_record.h"
#include "platform/random.h"

namespace saves {
namespace {

// The record's integrity field takes its excerpt at a place drawn from the machine's unguessable bytes, not
// from the game's dice: keeping the run must not change what the dice give it next.
protocol::Draw unguessable_draw(GameRoot& g) {
    return [&g](int n) {
        std::uint32_t value = 0;
        for (const char byte : g.platform.random.secure_bytes(4)) {
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return base::to_int(std::floor(value * 0x1p-32 * n + 1));
    };
}

}  // namespace

const char* const snapshot_table =
    "CREATE TABLE IF NOT EXISTS t_snapshot(no INTEGER PRIMARY KEY,data BLOB,message TEXT)";

bool can_keep_snapshot(const GameRoot& g) {
    const bool command_bar = g.win_main["mc_cmdbtn1"].visible() || g.win_main["mc_cmdbtn2"].visible();
    const bool run_over = g.win_main["mc_gameover"].on_screen() || g.win_main["mc_diary"].on_screen();
    return g.scene == Scene::main && g.g_scene == Whereabouts::at_cell && g.g_表示mes.lines.empty() &&
           g.win_main.on_screen() && command_bar && !run_over && !g.win_dialog.on_screen();
}

void keep_snapshot(GameRoot& g) {
    if (!can_keep_snapshot(g)) return;
    std::vector<platform::Statement> statements(2);
    statements[0] = forget_snapshot();
    statements[1].sql = "INSERT INTO t_snapshot VALUES(1,@data,@message)";
    statements[1].parameters.emplace_back("@data",
                                          base::SqlValue::blob(セーブデータ生成(g, unguessable_draw(g))));
    statements[1].parameters.emplace_back("@message", g.win_main["mc_msg.tf_msg"].text());
    g.snapshot_kept = true;
    run_statements(g, std::move(statements), {});
}

// Should the database refuse, the record stays marked as kept, and the next showing tries again.
void drop_snapshot(GameRoot& g) {
    if (!g.snapshot_kept) return;
    run_statements(g, {forget_snapshot()}, [&g](bool ok) {
        if (ok) g.snapshot_kept = false;
    });
}

void read_snapshot(GameRoot& g, Done done) {
    g.platform.database.execute({"SELECT * FROM t_snapshot"},
                                [&g, done = std::move(done)](const platform::SqlResult& result) {
                                    if (result.ok && !result.rows.empty()) {
                                        g.snapshot_record = result.rows[0]["data"].text();
                                        g.snapshot_message = result.rows[0]["message"].text();
                                        g.snapshot_kept = true;
                                    }
                                    done(result.ok);
                                });
}

platform::Statement forget_snapshot() {
    return {"DELETE FROM t_snapshot"};
}

bool restore_snapshot(GameRoot& g) {
    const std::string record = std::exchange(g.snapshot_record, {});
    if (record.empty()) return false;
    if (read_savedata(g, record) == Restore::restored) return true;
    drop_snapshot(g);
    return false;
}

}  // namespace saves
