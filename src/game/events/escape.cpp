/*
 * Gathers the facilities at her cell that can take her off the island, shows them as a paged list,
 * and then either backs out or plays the voyage. The rows are kept in `g_object` while the list is
 * open. Opening binds the back button, and both ways out unbind it again.
 */
#include "game/events/escape.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/binding.h"
#include "game/core/game_root.h"
#include "game/events/voyage.h"
#include "game/ui/lists.h"
#include "game/ui/message.h"
#include "game/ui/trace.h"
#include "game/ui/windows.h"
#include "game/world/island.h"

namespace events {
namespace {

stage::Element& means_list(GameRoot& g) {
    return g.win_main["mc_d_list"];
}

stage::Element& back_button(GameRoot& g) {
    return g.win_main["mc_common.btn_back"];
}

// Ordered by their durability as text, so 9 stands before 10.
std::vector<EscapeMeans> 脱出リスト用データ生成(const GameRoot& g) {
    std::vector<EscapeMeans> rows;
    for (const PlacedFacility& facility : g.設置物リスト[world::here_id(g)]) {
        // A facility qualifies by its master record, but the row carries the durability of the
        // placed one, which may be worn.
        if (g.アイテムマスタ[facility.id].脱出設備 > 0) rows.push_back({facility.id, facility.耐久});
    }
    // The sort is stable, so means of equal durability keep the order in which they are listed at
    // the cell.
    base::stable_sort(rows, std::greater{}, [](const EscapeMeans& row) { return base::cat(row.耐久); });
    return rows;
}

}  // namespace

void cmd脱出_リスト表示準備(GameRoot& g) {
    g.g_gamestatus = "脱出リスト";
    ui::非表示処理(g);
    core::begin_action(g);
    ui::open_list(g, "脱出", LIST_NUM_4);
    ui::set_row_captions(means_list(g), "選択");
    g.g_object.脱出リストarr = 脱出リスト用データ生成(g);
    脱出リスト表示(g, g.g_object.脱出リストarr, 1);
    core::bind(g, back_button(g), h_脱出キャンセル);
    ui::表示処理(g);
}

void 脱出リスト表示(GameRoot& g, const std::vector<EscapeMeans>& rows, int page) {
    ui::draw_page(g, means_list(g), base::count(rows), page, [&](stage::Element& row, int index) {
        const ItemMasterRecord& item = g.アイテムマスタ[rows[index].id];
        row["tf_name"].set_text("■ " + item.name);
        row["tf_type"].set_text("");
        // `tf_mydu` shows what is left of this one, `tf_du` the durability in the master table.
        row["tf_mydu"].set_text(base::cat(rows[index].耐久));
        row["tf_du"].set_text(base::cat(item.耐久));
        row["tf_mes"].set_text("※" + item.説明);
        row["btn_decide"].show();
    });
}

void 脱出キャンセル(GameRoot& g) {
    // Takes back what the opening set up: the list, the button's handler and the game status.
    ui::go_back(g);
    ui::close_list(g, means_list(g));
    core::unbind(back_button(g), h_脱出キャンセル);
    ui::表示処理(g);
    ui::reset_gamestatus(g);
}

void h_脱出キャンセル(GameRoot& g, const stage::Event&) {
    脱出キャンセル(g);
}

void 脱出(GameRoot& g, EscapeMeans means) {
    ui::temp_tracehis(g, base::cat("func_escape obj.id=", means.id));
    // This way out does not pass through the cancel, so the handler has to be removed here, or the
    // back button would still cancel a list during the voyage.
    core::unbind(back_button(g), h_脱出キャンセル);
    ui::play_script(g, sail(g, means.id));
}

}  // namespace events
