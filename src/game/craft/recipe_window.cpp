/*
 * Fills the recipe window and keeps its plan in step with the quantity. Opening a recipe assesses
 * it for one unit, stores the plan in `g_object`, writes the description, stacks the requirements
 * on the sheet and then offers the decision. choose_quantity later assesses the stored recipe
 * again and rewrites only the figures that depend on the quantity. It finds the rows by their
 * numbers, so both paths must walk the requirements in the same order.
 */
#include "game/craft/recipe_window.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/craft/assessment.h"
#include "game/craft/marks.h"
#include "game/craft/quantity_panel.h"
#include "game/craft/recipes.h"
#include "game/ui/trace.h"
#include "game/ui/windows.h"

namespace craft {
namespace {

using base::cat;
using stage::Element;

// Holds the headings, marks and rows, and nothing else.
Element& sheet(GameRoot& g) {
    return g.win_main["mc_mc_sw.mc_needs"];
}

// Builds on the stored exp_str without changing it, so repeated calls don't pile up text. An
// estimate of 15 minutes and a quantity of 4 show 60; an estimate of 0 leaves the line out.
void show_explanation(GameRoot& g, int quantity) {
    std::string text = g.g_object.exp_str;
    if (g.g_object.推定所要時間 > 0) {
        text += cat(text.empty() ? "" : "\n", "※推定所要時間：", g.g_object.推定所要時間 * quantity, "分");
    }
    g.win_main["mc_mc_sw.tf_explain"].set_text(std::move(text));
}

void describe(GameRoot& g, const ItemMasterRecord& recipe) {
    g.win_main["mc_mc_sw.tf_mes"].set_text(cat("★　", shown_name(recipe), "のレシピ", "　★"));
    const bool estimated = is_familiar(g, recipe) && g.g_cmdopenチェック_obj.製作料理推定時間mes;
    g.g_object.推定所要時間 = estimated ? 推定所要時間算出(g, recipe, listed_kind(g)) : 0;
    g.g_object.exp_str = recipe.説明.empty() ? "" : cat("※", recipe.説明);
    show_explanation(g, 1);
}

// Sets a new part below those before it, whose lower edge is `bottom`.
Element& stack(GameRoot& g, std::string_view symbol, std::string name, double& bottom) {
    Element& part = sheet(g).add(symbol, std::move(name));
    part.set_y(bottom);
    bottom += part.height();
    return part;
}

// Needs at least one row, because the first row decides the layout for the whole requirement.
// Without figures there is no column for what is held, and tf_my takes the `needed` caption
// instead.
void add_heading(GameRoot& g, const Requirement& requirement, double& bottom) {
    const bool has_figures = requirement.rows.front().needed.has_value();
    const int number = ++g.g_object.m_no;
    ui::temp_tracehis(g, cat("mi_", number));

    Element& heading = stack(g, has_figures ? "midashi" : "midashi2", cat("mi_", number), bottom);
    heading["tf_mi"].set_text(cat(requirement.heading.title));
    if (has_figures) heading["tf_my"].set_text(cat(requirement.heading.held));
    heading[has_figures ? "tf_ne" : "tf_my"].set_text(cat(requirement.heading.needed));
    // The mark shares the heading's number and sits on the sheet, so clearing the sheet removes it
    // too.
    add_mark(sheet(g), check_mark, number, heading).go_to(requirement.met ? 1 : 2);
}

void add_row(GameRoot& g, const RequirementRow& row, bool lacking, double& bottom) {
    Element& line = stack(g, row.needed ? "list" : "list2", cat("li_", ++g.g_object.l_no), bottom);
    line["tf_li"].set_text(row.label);
    line["tf_my"].set_text(row.held);
    if (row.needed) line["tf_num"].set_text(cat(*row.needed));
    line["mc_lack"].set_visible(lacking);
}

// A recipe with more rows than the window has room for is shrunk to fit, about its middle.
void fit_sheet(GameRoot& g, double height) {
    const Element& room = g.win_main["mc_mc_sw.needs_room"];
    // Content 400 high in a room of 300 gives a scale of 0.75, and a room 200 wide then shifts the
    // sheet by 25. Short content stays at 1, and the lower limit of 1 avoids dividing by zero for
    // an empty sheet.
    const double scale = std::min(1.0, room.height() / std::max(height, 1.0));
    sheet(g).set_scale(scale);
    sheet(g).set_x(room.x() + room.width() * (1 - scale) / 2);
}

void list_requirements(GameRoot& g, const Assessment& assessment) {
    // Clearing also restarts the numbering, so that the first row is li_1 again, as
    // choose_quantity expects.
    製作料理サブウィンドウ内容リセット(g);
    double bottom = 0;
    for (const Requirement& requirement : assessment.requirements) {
        add_heading(g, requirement, bottom);
        for (const RequirementRow& row : requirement.rows)
            add_row(g, row, !requirement.met && !row.met, bottom);
    }
    fit_sheet(g, bottom);
}

// An offer of 0 leaves only the cancel button, 1 shows decide and cancel, and more than 1 hides
// both and opens the quantity panel with its own buttons.
void offer_decision(GameRoot& g, const ItemMasterRecord& recipe, int offered) {
    // An omen is read one at a time.
    if (base::is_one_of(recipe.id, core::m_きぼくid, core::m_ふとまにid)) offered = std::min(offered, 1);

    Element& window = g.win_main["mc_mc_sw"];
    // Has to come before open_quantity_panel, which displays this number at once.
    g.g_object.makecook_num = 1;
    window["btn_decide"].set_visible(offered == 1);
    window["btn_cancel"].set_visible(offered <= 1);
    window["mc_multi"].hide();
    if (offered > 1) open_quantity_panel(g, offered);
}

}  // namespace

void 製作料理サブウィンドウ表示(GameRoot& g, const ItemMasterRecord& recipe, int offered) {
    ui::temp_tracehis(g, cat("f_sub_vis id=", recipe.id));
    Assessment assessment = assess(g, recipe, 1);
    // choose_quantity looks the recipe up again by this id.
    g.g_object.選択アイテムid = recipe.id;
    g.g_object.体力減少値 = recipe.cost.stamina;
    g.g_object.削除候補obj = std::move(assessment.plan);

    describe(g, recipe);
    list_requirements(g, assessment);
    // A requirement that is not met overrides whatever the list offered.
    offer_decision(g, recipe, assessment.met ? offered : 0);
    ui::表示処理(g);
}

void choose_quantity(GameRoot& g, int quantity) {
    Assessment assessment = assess(g, g.アイテムマスタ[g.g_object.選択アイテムid], quantity);
    g.g_object.makecook_num = quantity;
    g.g_object.削除候補obj = std::move(assessment.plan);

    show_explanation(g, quantity);
    int number = 0;
    for (const Requirement& requirement : assessment.requirements) {
        for (const RequirementRow& row : requirement.rows) {
            // The number also advances for rows without a needed figure, because add_row numbered
            // those as well.
            Element& line = sheet(g).numbered("li_", ++number);
            if (row.needed) line["tf_num"].set_text(cat(*row.needed));
        }
    }
}

void 製作料理サブウィンドウ内容リセット(GameRoot& g) {
    sheet(g).remove_children();
    g.g_object.m_no = 0;
    g.g_object.l_no = 0;
}

}  // namespace craft
