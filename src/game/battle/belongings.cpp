/*
 * Gathers rows from what she carries or from what is placed on her cell, sorts them and draws them
 * by the page. Both lists go through `show`, which leaves the rows in `list用データ` and calls
 * `全リスト表示`. That function takes no rows of its own, so `list用データ` and `list_mode` must be in place
 * before it draws.
 */
#include "game/battle/belongings.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/ui/buttons.h"
#include "game/ui/lists.h"
#include "game/ui/windows.h"
#include "game/world/island.h"

namespace battle {
namespace {

// What tells the viewer's two lists apart.
struct View {
    const char* list_mode;
    const char* filter_mode;
    const char* title;
    const char* column;
    const char* switch_caption;
};

constexpr View belongings{"持物", "持物default", "item", "数量", "設備確認"};
constexpr View facilities{"全設備", "設備default", "facility", "耐久", "持ち物確認"};

ListRow make_row(const GameRoot& g, ItemId id, int value) {
    return {.id = id, .val = static_cast<double>(value), .order = g.アイテムマスタ[id].order};
}

// Tools, food and water have lists of their own.
std::vector<ListRow> 持ち物list用データ作成(const GameRoot& g) {
    std::vector<ListRow> rows;
    // Id 0 stands for no item, so the count starts at 1; an item she has none of gets no row.
    for (ItemId id = 1; id < base::count(g.持ち物); ++id) {
        if (g.持ち物[id] > 0) rows.push_back(make_row(g, id, g.持ち物[id]));
    }
    return rows;
}

std::vector<ListRow> 設備list用データ作成(const GameRoot& g) {
    const PointId cell = world::here_id(g);
    std::vector<ListRow> rows;
    // Two pieces of the same kind keep separate rows, since each has its own durability.
    for (const PlacedFacility& placed : g.設置物リスト[cell])
        rows.push_back(make_row(g, placed.id, placed.耐久));
    for (const PlacedTrap& trap : g.罠リスト[cell]) rows.push_back(make_row(g, trap.id, trap.耐久));
    return rows;
}

void show(GameRoot& g, const View& view, std::vector<ListRow> rows, int page) {
    ui::open_list(g, view.list_mode, LIST_NUM_12);
    g.page = page;
    g.g_object.filter_mode = view.filter_mode;
    // Traps were gathered after the facilities but are sorted in among them by `order`. The sort
    // is stable, so rows that share an order keep the sequence in which they were gathered.
    base::stable_sort(rows, {}, &ListRow::order);
    g.list用データ = std::move(rows);

    g.win_main["mc_common.mc_title"].go_to(view.title);
    g.win_main["mc_common.btn_filter.mc_midtitle"].go_to(view.switch_caption);
    g.win_main["mc_all_list.tf_valname"].set_text(view.column);
    全リスト表示(g, page);
}

void 全持物表示(GameRoot& g) {
    show(g, belongings, 持ち物list用データ作成(g), g.g_object.持物page);
}

void h_全持ち物表示_back(GameRoot& g, const stage::Event& event) {
    ui::go_back(g);
    // Takes itself off the button, as `全持ち物表示` binds it afresh at each opening.
    ui::unbind_button(event.current, h_全持ち物表示_back);
    ui::hide_page_tap_areas(g);
    g.g_gamestatus = "cmdbtn1";
}

}  // namespace

void 全持ち物表示(GameRoot& g) {
    g.g_gamestatus = "持物リスト";
    core::begin_action(g);
    全持物表示(g);
    ui::bind_button(g, g.win_main["mc_common.btn_back2"], h_全持ち物表示_back);
    ui::表示処理(g);
}

void 全設備表示(GameRoot& g) {
    show(g, facilities, 設備list用データ作成(g), g.g_object.設備page);
}

void 全リスト表示(GameRoot& g, int page) {
    const bool shows_durability = g.list_mode == facilities.list_mode;
    const auto fill = [&](stage::Element& row, int index) {
        const ListRow& entry = g.list用データ[index];
        const ItemMasterRecord& item = g.アイテムマスタ[entry.id];
        row["tf_name"].set_text("■ " + item.name);
        // Durability is shown as what is left against the value in the master record, say 12 of
        // 50; belongings show the bare count.
        row["tf_val"].set_text(shows_durability ? base::cat(entry.val, "/", item.耐久)
                                                : base::cat(entry.val));
    };
    ui::draw_page(g, g.win_main["mc_all_list"], base::count(g.list用データ), page, fill);
}

}  // namespace battle
