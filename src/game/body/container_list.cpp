/*
 * Shows her water containers a page at a time and hides the choice button of those with nothing in
 * them. Opening sorts the real list in `g` before the first page is drawn, so rows and containers
 * share their indexes; closing shows the buttons again.
 */
#include "game/body/container_list.h"

#include <algorithm>
#include <tuple>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/body/containers.h"
#include "game/core/game_root.h"
#include "game/ui/lists.h"
#include "game/ui/trace.h"

namespace body {

void open_container_list(GameRoot& g, std::string_view mode, std::string_view title,
                         std::string_view caption) {
    ui::open_list(g, mode, LIST_NUM_6);
    ui::set_row_captions(g.win_main["mc_list"], caption);
    g.win_main["mc_common.mc_title"].go_to(title);
    // Within one quality the container with the least water comes first, then the most worn, so
    // those nearly used up are offered first. Any container index kept from before the sort may
    // now mean another container.
    base::stable_sort(g.水入れ容器, {}, [](const WaterContainer& container) {
        return std::tuple(-base::code(container.水質), container.量, container.耐久, !container.空);
    });
    my水入れ容器データ表示(g, 1);
}

void my水入れ容器データ表示(GameRoot& g, int page) {
    ui::temp_tracehis(g, "f_vis_water");
    const auto fill = [&g](stage::Element& row, int index) {
        const WaterContainer& container = g.水入れ容器[index];
        const ItemMasterRecord& item = g.アイテムマスタ[container.入れ物id];
        row["tf_name"].set_text("■ " + item.name);
        row["tf_explain"].set_text(base::cat(contents_name(container), " ", container.量, " / ", item.容量,
                                             "\n", "容器耐久: ", container.耐久, " / ", item.耐久));
        row["btn_decide"].set_visible(container.量 > 0);
    };
    ui::draw_page(g, g.win_main["mc_list"], base::count(g.水入れ容器), page, fill);
    ui::temp_tracehis(g, "eof_vis_water");
}

// Covers each of the `LIST_NUM_6` rows, because any of them may have had its button hidden by the
// last page drawn.
void close_container_list(GameRoot& g) {
    stage::Element& list = g.win_main["mc_list"];
    ui::close_list(g, list);
    for (int row = 1; row <= LIST_NUM_6; ++row) list.numbered("li_", row)["btn_decide"].show();
}

}  // namespace body
