// Paged lists. They all share the arrows, page text and filter button of `mc_common`. An opener calls
// `open_list` and draws a page; turning pages and tapping rows come back to the list's owner by
// `list_mode`, through the table in list_modes.cpp.
#pragma once

#include <functional>
#include <string_view>

#include "stage/element.h"

struct GameRoot;

constexpr int LIST_NUM_4 = 4;
constexpr int LIST_NUM_5 = 5;
constexpr int LIST_NUM_6 = 6;
constexpr int LIST_NUM_12 = 12;

namespace ui {

// Sets `list_mode`, the rows per page and page 1.
void open_list(GameRoot& g, std::string_view mode, int rows_per_page);

// Fills one row ("li_1", ...) from the entry with that index, counted from 0.
using RowFiller = std::function<void(stage::Element& row, int index)>;

// Draws one page of `entries` entries on a list such as `mc_list`, with the arrows and the page text,
// shows the list and `mc_common`, and records the page in `g_object.page`.
void draw_page(GameRoot& g, stage::Element& list, int entries, int page, const RowFiller& fill);

// Only the arrows and the page text.
void draw_page_controls(GameRoot& g, int page, int page_count);

// The index of the entry in whose row the tapped element lies.
int tapped_index(GameRoot& g, const stage::Event& event);

// Gives the button of every row of `mc_list` or `mc_d_list` the caption with that label.
void set_row_captions(stage::Element& list, std::string_view caption);

// Hides every row of the list.
void リスト内容消去(stage::Element& list);

// Hides the tap areas over the arrows, which `非表示処理` leaves alone.
void hide_page_tap_areas(GameRoot& g);

// Both of the above.
void close_list(GameRoot& g, stage::Element& list);

// Narrows a recipe list that has just been built to what can be made now. Draws nothing.
void filter2(GameRoot& g);

void h_next(GameRoot& g, const stage::Event& event);
void h_prev(GameRoot& g, const stage::Event& event);
void h_filter(GameRoot& g, const stage::Event& event);
void h_サブウィンドウ表示(GameRoot& g, const stage::Event& event);  // a row's button

}  // namespace ui
