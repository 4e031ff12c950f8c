/*
 * Spreads a list's entries over its row elements, one page at a time. `draw_page` counts the rows
 * the list element really has and stores that count and the page in `g_object`. `tapped_index`
 * reads both back to turn a row into an entry index, so its answer fits only the page drawn last.
 */
#include "game/ui/lists.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"

namespace ui {
namespace {

// Rows are looked up as li_1, li_2 and so on until a number is absent, so a gap in the numbering
// cuts off the rest. The first row is taken without a test: the result has at least one element,
// and `draw_page` can divide by the count.
std::vector<stage::Element*> rows_of(stage::Element& list) {
    std::vector<stage::Element*> rows{&list["li_1"]};
    while (stage::Element* row = list.find(base::cat("li_", base::count(rows) + 1))) rows.push_back(row);
    return rows;
}

}  // namespace

void open_list(GameRoot& g, std::string_view mode, int rows_per_page) {
    g.list_mode = mode;
    g.g_object.l_num = rows_per_page;
    g.page = 1;
}

void draw_page(GameRoot& g, stage::Element& list, int entries, int page, const RowFiller& fill) {
    const std::vector<stage::Element*> rows = rows_of(list);
    const int rows_per_page = base::count(rows);
    g.g_object.page = page;
    g.g_object.l_num = rows_per_page;

    int index = rows_per_page * (page - 1);
    for (stage::Element* row : rows) {
        const bool used = index >= 0 && index < entries;
        row->set_visible(used);
        if (used) fill(*row, index);
        ++index;
    }
    // Rounds up: 11 entries on 5 rows give 15 / 5 = 3 pages, and no entries give 4 / 5 = 0.
    const int page_count = (entries + rows_per_page - 1) / rows_per_page;
    draw_page_controls(g, entries == 0 ? 0 : page, page_count);
    g.win_main["mc_common"].show();
    list.show();
}

void draw_page_controls(GameRoot& g, int page, int page_count) {
    stage::Element& frame = g.win_main["mc_common"];
    for (const char* name : {"btn_left", "btn_left2"}) frame[name].set_visible(page > 1);
    for (const char* name : {"btn_right", "btn_right2"}) frame[name].set_visible(page < page_count);
    frame["tf_page"].set_text(base::cat(page, " / ", page_count));
    frame["tf_page"].show();
}

int tapped_index(GameRoot& g, const stage::Event& event) {
    stage::Element* row = &event.current;
    while (!row->name().starts_with("li_")) row = row->parent();
    // With 5 rows to a page, li_3 on page 2 gives 3 - 1 + 5 = 7.
    return row->name_number() - 1 + (g.g_object.page - 1) * g.g_object.l_num;
}

void set_row_captions(stage::Element& list, std::string_view caption) {
    for (stage::Element* row : rows_of(list)) (*row)["btn_decide.mc_smtitle"].go_to(caption);
}

void リスト内容消去(stage::Element& list) {
    for (stage::Element* row : rows_of(list)) row->hide();
}

void hide_page_tap_areas(GameRoot& g) {
    g.win_main["mc_common.btn_left2"].hide();
    g.win_main["mc_common.btn_right2"].hide();
}

void close_list(GameRoot& g, stage::Element& list) {
    リスト内容消去(list);
    hide_page_tap_areas(g);
}

}  // namespace ui
