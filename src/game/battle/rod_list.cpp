// The list from which she chooses a rod.
#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/text.h"
#include "game/battle/fishing.h"
#include "game/core/game_root.h"
#include "game/ui/buttons.h"
#include "game/ui/item_rows.h"
#include "game/ui/lists.h"
#include "game/ui/message.h"
#include "game/ui/windows.h"

namespace battle {
namespace {

// The most worn comes first.
std::vector<ListRow> list用釣具データ生成(const GameRoot& g) {
    // `pointer` is the position in 道具詳細, by which the outing finds the rod to wear down. It holds
    // only as long as no tool is added before it or removed.
    std::vector<ListRow> rods;
    for (int index = 0; index < base::count(g.道具詳細); ++index) {
        const ToolInstance& tool = g.道具詳細[index];
        const int level = g.アイテムマスタ[tool.id].釣具;
        // A level of 0 means that the tool is no rod.
        if (level > 0) rods.push_back({.id = tool.id, .耐久 = tool.耐久, .pointer = index, .釣具lv = level});
    }
    // Of two equally worn rods the lower level comes first: 耐久 2 at level 1, then 耐久 2 at level 3,
    // then 耐久 5 at level 1. Full ties keep the order of her tools.
    base::stable_sort(rods, {}, [](const ListRow& rod) { return std::pair(rod.耐久, rod.釣具lv); });
    return rods;
}

void h_釣り_back(GameRoot& g, const stage::Event&) {
    釣り終了処理(g);
    ui::go_back(g);
    g.g_gamestatus = "cmdbtn2";
}

}  // namespace

void 釣具リスト表示(GameRoot& g) {
    // Both refusals return before the status changes or a list opens, so there is nothing to undo.
    if (g.感情 == Emotion::野生化) {
        ui::play_script(g, Script{}.say(g.名前 + "は釣りの仕方をすっかり忘れてしまったようだ。"));
        return;
    }
    if (g.今の地形 != Terrain::beach) {
        ui::play_script(g, Script{}.say("釣りは、はまべでしかできないよ。"));
        return;
    }
    g.g_gamestatus = "釣りリスト";
    core::begin_action(g);
    ui::open_list(g, "釣具", LIST_NUM_4);
    ui::set_row_captions(g.win_main["mc_d_list"], "選択");
    // The rows must be stored before the page is drawn, because drawing reads them back by index.
    g.list用データ = list用釣具データ生成(g);
    my釣具データ表示(g, 1);
    ui::bind_button(g, g.win_main["mc_common.btn_back"], h_釣り_back);
    ui::表示処理(g);
}

void my釣具データ表示(GameRoot& g, int page) {
    const auto fill = [&g](stage::Element& row, int index) {
        const ListRow& rod = g.list用データ[index];
        ui::fill_durable_row(row, g.アイテムマスタ[rod.id], base::cat("（釣具", rod.釣具lv, "型）"),
                             rod.耐久);
    };
    ui::draw_page(g, g.win_main["mc_d_list"], base::count(g.list用データ), page, fill);
}

// Runs both on the way back and when a rod is chosen. It unbinds the same handler that opening the
// list has bound, and clearing the rows ends any reference into them.
void 釣り終了処理(GameRoot& g) {
    ui::close_list(g, g.win_main["mc_d_list"]);
    ui::unbind_button(g.win_main["mc_common.btn_back"], h_釣り_back);
    g.list用データ.clear();
}

}  // namespace battle
