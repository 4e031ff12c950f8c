/*
 * The window moves between states named in `g_gamestatus`: the command screen, a list of foods or
 * containers, and the subwindow that asks for a number. 飲食コマンド表示 opens it and counts the foods
 * near their limit, which the list builder then reads. A list button fills `list用データ`, the page
 * drawing reads it, and the subwindow turns a row into 選択アイテムid and 個数 in `g_object`. eat_back
 * goes back by one state, and 飲食終了処理 undoes the bindings and clears the list.
 */
#include "game/body/eat_window.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "base/list.h"
#include "base/text.h"
#include "game/body/container_list.h"
#include "game/body/drinking.h"
#include "game/body/eat_panels.h"
#include "game/core/game_root.h"
#include "game/craft/snapshot.h"
#include "game/craft/window.h"
#include "game/ui/buttons.h"
#include "game/ui/lists.h"
#include "game/ui/trace.h"
#include "game/ui/windows.h"
#include "game/world/inventory.h"

namespace body {
namespace {

// The values are the numbers in the button names, which h_eatcmd casts straight to this type, so
// btn_1 has to stay the raw foods.
enum class ListButton { raw_foods = 1, processed_foods = 2, containers = 3 };

constexpr int raw_foods_title = 10;
constexpr int processed_foods_title = 11;

void hide_window(GameRoot& g) {
    for (const char* name : {"mc_eat", "mc_cmdwin", "mc_common", "mc_list", "mc_common.btn_right",
                             "mc_common.btn_left", "mc_common.tf_page", "mc_eat_subwin"}) {
        g.win_main[name].hide();
    }
}

void h_direct_drink(GameRoot& g, const stage::Event&) {
    // This has to be set by the time 飲食終了処理 runs, which reads it to decide whether the window
    // itself is hidden too.
    g.g_object.direct_drink_flag = true;
    h_水飲み決定(g, 0);
}

// One row for each food, with those that should be eaten soon at the top.
void list用飲食データ生成(GameRoot& g) {
    // Any mode other than 加工品 gives the raw foods, so `list_mode` must be right before this runs.
    const bool processed = g.list_mode == "加工品";
    std::map<ItemId, int> held;
    for (const FoodInstance& food : g.食べ物詳細) {
        if (g.アイテムマスタ[food.id].加工品 == processed) ++held[food.id];
    }
    g.list用データ.clear();
    for (const auto& [id, count] : held) {
        g.list用データ.push_back({.id = id,
                                  .num = count,
                                  .期限近いnum = g.g_object.期限切れ数[id],
                                  .kigen = g.アイテムマスタ[id].kigen});
    }
    // Negated numbers sort the larger first. A food with 2 pieces near their limit comes before
    // one with none; among equals the shorter shelf life leads, then the larger stock. Full ties
    // stay in the order of their ids, which the map has given them.
    base::stable_sort(g.list用データ, {},
                      [](const ListRow& row) { return std::tuple(-row.期限近いnum, row.kigen, -row.num); });
}

void open_food_list(GameRoot& g, std::string_view mode, int title) {
    ui::open_list(g, mode, LIST_NUM_6);
    ui::set_row_captions(g.win_main["mc_list"], "食べる");
    g.win_main["mc_common.mc_title"].go_to(title);
    list用飲食データ生成(g);
    飲食リスト表示(g, 1);
}

void choose_count(GameRoot& g, int wanted) {
    const int held = world::food_count(g, g.g_object.選択アイテムid);
    // The lower bound is applied last, so the count is at least 1 even if nothing is held. With 3
    // held, a wish for 4 gives 3 and hides the up buttons, and a wish for 0 gives 1 and hides the
    // down buttons.
    const int count = std::max(std::min(wanted, held), 1);
    g.g_object.個数 = count;

    stage::Element& window = g.win_main["mc_eat_subwin"];
    window["tf_num"].set_text(base::cat(count));
    window["tf_all"].set_text(base::cat(held));
    for (const char* name : {"btn_up", "btn_tapable_up_e"}) window[name].set_visible(count < held);
    for (const char* name : {"btn_down", "btn_tapable_down_e"}) window[name].set_visible(count > 1);
}

void return_to_list(GameRoot& g) {
    g.win_main["mc_cmdwin"].show();
    // The arrows return as 飲食リスト表示 noted them, so the page need not be drawn again.
    g.win_main["mc_common.btn_left2"].set_visible(g.g_object.e_list_page_left);
    g.win_main["mc_common.btn_right2"].set_visible(g.g_object.e_list_page_right);
    choose_count(g, 1);
    g.g_gamestatus = "飲食リスト";
}

void eat_back(GameRoot& g) {
    // A copy, because `g_gamestatus` is changed further down and the branches must go by the state
    // that was left.
    const std::string leaving = g.g_gamestatus;
    ui::temp_tracehis(g, "func eat_back() g_gamestatus=" + leaving);
    ui::go_back(g);
    ui::表示処理(g);
    if (leaving == "飲食コマンド") {
        飲食終了処理(g);
    } else if (base::is_one_of(leaving, "飲食リスト", "飲み水リスト")) {
        close_container_list(g);
        g.list用データ.clear();
        g.g_gamestatus = "飲食コマンド";
    } else if (leaving == "飲食サブ") {
        return_to_list(g);
    } else {
        ui::temp_tracehis(g, "err");
        hide_window(g);
        飲食終了処理(g);
    }
    ui::temp_tracehis(g, "endof_func eat_back()");
}

}  // namespace

void 飲食コマンド表示(GameRoot& g) {
    ui::temp_tracehis(g, "func_cmd_eat g_gamestatus=" + g.g_gamestatus);
    g.g_gamestatus = "飲食コマンド";
    core::begin_action(g);
    // Taken once on opening, since both food lists read their counts of pieces near the limit from
    // it.
    g.g_object.期限切れ数 = craft::期限切れ数取得(g);

    stage::Element& bar = g.win_main["mc_common"];
    // The back button is shared with the crafting window, whose handler has to be gone before
    // h_eat_back is bound, or one press could be answered by both.
    for (const char* name : {"btn_back", "btn_back2"}) ui::unbind_button(bar[name], craft::h_make_back);
    ui::bind_button(g, bar["btn_back"], h_eat_back);
    for (const char* name : {"btn_1", "btn_2", "btn_3"}) g.win_main["mc_eat"][name].show();
    ui::表示処理(g);

    if (g.g_cmdopenチェック_obj.vis_storage) fill_storage_panel(g);
    if (g.g_cmdopenチェック_obj.direct_drink) {
        ui::bind_button(g, g.win_main["mc_eat.mc_drink.btn_drink"], h_direct_drink);
        fill_drink_panel(g);
    }
    ui::temp_tracehis(g, "endof_func_cmd_eat");
}

void h_eatcmd(GameRoot& g, const stage::Event& event) {
    ui::temp_tracehis(g, "func_cmd_eat2 g_gamestatus=" + g.g_gamestatus);
    const ListButton button{event.current.name_number()};
    // Set before the list opens, because eat_back later chooses by this state what to close.
    g.g_gamestatus = button == ListButton::containers ? "飲み水リスト" : "飲食リスト";
    ui::非表示処理(g);
    switch (button) {
        case ListButton::raw_foods:
            open_food_list(g, "生もの", raw_foods_title);
            break;
        case ListButton::processed_foods:
            open_food_list(g, "加工品", processed_foods_title);
            break;
        case ListButton::containers:
            open_container_list(g, "水入れ容器", "飲み水リスト", "飲む");
            break;
    }
    ui::temp_tracehis(g, "endof_func_cmd_eat2");
}

void 飲食リスト表示(GameRoot& g, int page) {
    const auto fill = [&g](stage::Element& row, int index) {
        // `index` counts through the whole list, not through the rows of the page.
        const ListRow& food = g.list用データ[index];
        std::string shelf_life = base::cat("消費期限：", food.kigen, "日");
        if (food.期限近いnum > 0) shelf_life += base::cat("\n", "*期限切れ間近：", food.期限近いnum);
        row["tf_name"].set_text(base::cat("■ ", g.アイテムマスタ[food.id].name, "（ ", food.num, " ）"));
        row["tf_explain"].set_text(shelf_life);
        row["btn_decide"].show();
    };
    ui::draw_page(g, g.win_main["mc_list"], base::count(g.list用データ), page, fill);
    // Read after draw_page, so that the flags match the page now on screen. return_to_list needs
    // them.
    g.g_object.e_list_page_left = g.win_main["mc_common.btn_left2"].visible();
    g.g_object.e_list_page_right = g.win_main["mc_common.btn_right2"].visible();
}

void 飲食サブウィンドウ表示(GameRoot& g, int index) {
    ui::非表示処理(g);
    ui::hide_page_tap_areas(g);
    g.win_main["mc_cmdwin"].hide();

    // `at` throws on an index beyond the list instead of reading past its end.
    const ItemMasterRecord& food = g.アイテムマスタ[g.list用データ.at(index).id];
    g.g_object.選択アイテムid = food.id;
    g.win_main["mc_eat_subwin.tf_mes"].set_text(
        food.name + (food.形状 == FoodForm::eaten ? "をいくつ食べますか？" : "をどれくらい飲みますか？"));
    // 選択アイテムid must be set by now, because choose_count looks up how many of that food she holds.
    choose_count(g, 1);
    ui::表示処理(g);
}

void h_増やす(GameRoot& g, const stage::Event&) {
    // No limit is checked here or in h_減らす, as choose_count clamps the result. With no number
    // chosen yet, counting starts from 1.
    choose_count(g, g.g_object.個数.value_or(1) + 1);
}

void h_減らす(GameRoot& g, const stage::Event&) {
    choose_count(g, g.g_object.個数.value_or(1) - 1);
}

void h_eat_back(GameRoot& g, const stage::Event&) {
    eat_back(g);
}

// This runs both on leaving the window and at the start of a meal. It leaves 選択アイテムid and 個数
// alone, because h_飲食決定 reads them after this call.
void 飲食終了処理(GameRoot& g) {
    ui::unbind_button(g.win_main["mc_common.btn_back"], h_eat_back);
    close_container_list(g);
    g.list用データ.clear();
    ui::reset_gamestatus(g);
    ui::unbind_button(g.win_main["mc_eat.mc_drink.btn_drink"], h_direct_drink);
    if (g.g_object.direct_drink_flag) hide_window(g);
}

}  // namespace body
