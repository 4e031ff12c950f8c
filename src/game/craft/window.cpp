/*
 * Drives the craft and cook window as a small state machine whose current step is the text in
 * g_gamestatus. Opening binds the back buttons and shows the categories, a category button builds
 * and draws a list, and make_back undoes one step according to the status being left. Crafts and
 * dishes share this path and differ through ListStyle. Closing clears the list and its marks and
 * unbinds the buttons.
 */
#include "game/craft/window.h"

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/binding.h"
#include "game/core/game_root.h"
#include "game/craft/cooking.h"
#include "game/craft/crafting.h"
#include "game/craft/marks.h"
#include "game/craft/quantity_panel.h"
#include "game/craft/recipe_list.h"
#include "game/craft/recipe_window.h"
#include "game/craft/recipes.h"
#include "game/craft/snapshot.h"
#include "game/ui/lists.h"
#include "game/ui/trace.h"
#include "game/ui/windows.h"

namespace craft {
namespace {

constexpr std::array back_buttons{"mc_common.btn_back", "mc_common.btn_back2"};

constexpr Table<RecipeCategory, std::string_view, 1, 6> trace_tags{
    {"tool", "equip", "facility", "cookdry", "cookfry", "cookorig"}};

// All that differs between the lists of crafts and of dishes.
struct ListStyle {
    // The value of g_gamestatus while this list is open; make_back compares against it to
    // recognise the step.
    std::string_view status;
    std::string_view unfiltered_mode;
    std::string_view filtered_mode;
    std::string_view filter_caption;  // while every recipe is listed
    void (*build)(GameRoot&, RecipeCategory);
    void (*draw)(GameRoot&, int page);
};
constexpr ListStyle craft_style{"製作リスト", "製作default",        "製作makeonly",
                                "製作可能",   list用製作データ生成, my製作データ表示};
constexpr ListStyle dish_style{"料理リスト", "料理default",        "料理makeonly",
                               "料理可能",   list用料理データ生成, my料理データ表示};

const ListStyle& style_of(RecipeKind kind) {
    return kind == RecipeKind::craft ? craft_style : dish_style;
}

void add_category_badges(GameRoot& g) {
    if (g.g_開示new表示obj.表示期間 <= 0) return;
    stage::Element& panel = g.win_main["mc_make"];
    for (const auto& group : {craft_categories, dish_categories}) {
        for (const RecipeCategory category : group) {
            stage::Element& button = panel.numbered("btn_", base::code(category));
            if (!button.visible() || new_recipes(g, category).empty()) continue;
            // The counter is raised before use, so each badge has its own number and the last
            // value tells the removal how many numbers to cover.
            add_mark(panel, new_mark, ++g.g_object.new_no, button);
        }
    }
}

void mc_make_new表示削除(GameRoot& g) {
    remove_marks(g.win_main["mc_make"], new_mark, g.g_object.new_no);
}

void leave_list(GameRoot& g) {
    リストnew表示削除(g);
    リストch表示削除(g);
    ui::hide_page_tap_areas(g);
}

// For a state that the window should never be in: leave nothing of it on the screen.
void abandon(GameRoot& g) {
    ui::temp_tracehis(g, "err");
    for (const auto* name : {"mc_make", "mc_cmdwin", "mc_common", "mc_list", "mc_mc_sw"})
        g.win_main[name].hide();
    g.win_main["mc_common.mc_title"].show();
    製作料理サブウィンドウ内容リセット(g);
    製作料理終了処理(g);
}

}  // namespace

void 製作料理コマンド表示(GameRoot& g) {
    ui::temp_tracehis(g, base::cat("func_cmd_makecook g_gamestatus=", g.g_gamestatus));
    g.g_gamestatus = "製作料理コマンド";
    core::begin_action(g);
    g.g_object.l_num = LIST_NUM_6;
    資源データ生成(g);
    my水量データ取得(g);

    for (const auto* button : back_buttons) core::bind(g, g.win_main[button], h_make_back);
    ui::表示処理(g);
    add_category_badges(g);
    ui::temp_tracehis(g, "endof_func_cmd_makecook");
}

void h_makecmd(GameRoot& g, const stage::Event& event) {
    // The category is the number in the pressed button's name, the same code from which
    // add_category_badges finds the button.
    const auto category = static_cast<RecipeCategory>(event.current.name_number());
    const ListStyle& style = style_of(kind_of(category));
    const bool filtered = g.g_list_filter_flag;
    ui::temp_tracehis(g, "func_cmd_makecook2");
    ui::temp_tracehis(g, base::cat("makecooktype no=", base::code(category)));

    g.g_gamestatus = style.status;
    g.g_object.filter_mode = filtered ? style.filtered_mode : style.unfiltered_mode;
    g.g_object.temp_list用データ.reset();
    // The caption names the view that is not showing: 全て while the filter is on, otherwise the
    // caption for what can be made now.
    g.win_main["mc_common.btn_filter.mc_midtitle"].go_to(filtered ? "全て" : style.filter_caption);
    ui::非表示処理(g);

    ui::open_list(g, list_mode_of(category), LIST_NUM_6);
    ui::temp_tracehis(g, std::string(trace_tags[category]));
    // The order matters: the filter works on the list just built, and the drawing must come after
    // both to show the result.
    style.build(g, category);
    if (filtered) ui::filter2(g);
    style.draw(g, g.page);
    ui::表示処理(g);
    ui::temp_tracehis(g, "endof_func_cmd_makecook2");
}

void h_make_back(GameRoot& g, const stage::Event&) {
    make_back(g);
}

void make_back(GameRoot& g) {
    // Copied before going back, so the branches below judge the step she is leaving even if the
    // status changes on the way.
    const std::string left = g.g_gamestatus;
    ui::go_back(g);
    ui::temp_tracehis(g, base::cat("func_make_back() g_gamestatus=", g.g_gamestatus));
    ui::表示処理(g);

    // The categories close the window, a list returns to the categories, and a recipe's sub window
    // returns to its list. Any other status cannot be undone by one step and is abandoned.
    if (left == "製作料理コマンド") {
        製作料理終了処理(g);
    } else if (base::is_one_of(left, craft_style.status, dish_style.status)) {
        g.g_gamestatus = "製作料理コマンド";
        leave_list(g);
    } else if (base::is_one_of(left, "製作サブ", "料理サブ")) {
        // The sub window serves both kinds, so the kind of the open list decides which status to
        // restore.
        g.g_gamestatus = style_of(listed_kind(g)).status;
        製作料理サブウィンドウ内容リセット(g);
    } else {
        abandon(g);
    }
}

void h_製作料理決定(GameRoot& g, const stage::Event&) {
    ui::temp_tracehis(g, "f_decide_makecook");
    製作料理サブウィンドウ内容リセット(g);
    ui::decide(g);
    複数製作料理決定時リスナ解除(g);

    // Both functions take the same arguments, so only the choice between them depends on the kind.
    // The chosen recipe and the removal candidates are read from g_object and must still be set
    // here.
    const auto carry_out = listed_kind(g) == RecipeKind::craft ? 製作実行 : 料理実行;
    carry_out(g, g.g_object.選択アイテムid, g.g_object.削除候補obj);
}

// Runs when she backs out of the categories and when a bad state is abandoned. After a list was
// closed by make_back, leave_list runs here a second time, so it has to cope with nothing being
// left to remove.
void 製作料理終了処理(GameRoot& g) {
    ui::リスト内容消去(g.win_main["mc_list"]);
    mc_make_new表示削除(g);
    leave_list(g);
    g.list用データ.clear();
    // Undoes the binding made on opening; without it the shared back buttons would still call
    // h_make_back after the window is gone.
    for (const auto* button : back_buttons) core::unbind(g.win_main[button], h_make_back);
    ui::reset_gamestatus(g);
}

}  // namespace craft
