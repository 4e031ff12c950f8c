/*
 * Builds, sorts, draws and judges the rows of the recipe lists. A list is first built from the
 * known recipes of a category, then drawn a page at a time, and a tap hands the chosen row to the
 * recipe window. The rows in `list用データ` are shared by all these steps and keep their verdicts, so
 * a recipe judged on one page carries its result along. The held figures come from `総個数`, which
 * has to be filled before drawing.
 */
#include "game/craft/recipe_list.h"

#include <algorithm>
#include <climits>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/craft/assessment.h"
#include "game/craft/marks.h"
#include "game/craft/recipe_window.h"
#include "game/craft/recipes.h"
#include "game/ui/lists.h"
#include "game/ui/trace.h"

namespace craft {
namespace {

constexpr int umbrella_type = 8;

// Equipment and facilities stand in the order of these ranks of their collection types.
struct CollectionRank {
    int ic_type;
    int rank;
};
// Types 170 and 210 share rank 14, so their items mix and are ordered by ic_id alone.
constexpr std::array<CollectionRank, 14> collection_ranks{{
    {110, 1},
    {140, 2},
    {120, 3},
    {180, 4},
    {150, 6},
    {130, 7},
    {190, 8},
    {160, 10},
    {200, 12},
    {170, 14},
    {210, 14},
    {220, 16},
    {225, 18},
    {230, 20},
}};

// An item can belong to more than one craft category. Type 8 equipment is left out of the
// equipment list unless it can be thrown. A dish without a cooking category matches none, since an
// empty optional equals no category.
bool belongs_to(const ItemMasterRecord& item, RecipeCategory category) {
    switch (category) {
        case RecipeCategory::tool:
            return item.道具0 != 0;
        case RecipeCategory::equipment:
            return (item.装備 != EquipSlot::none && item.armo_type != umbrella_type) || item.投げ;
        case RecipeCategory::facility:
            return item.設備;
        default:
            return dish_category(item) == category;
    }
}

// Gives the sort key: the main rank, then a tie-breaker. Dishes with ic_type 0 and items whose
// type has no rank get INT_MAX and so go to the end.
std::pair<int, int> place_in_list(const ItemMasterRecord& item, RecipeCategory category) {
    constexpr std::pair last{INT_MAX, 0};
    if (category == RecipeCategory::tool) return {item.道具0, item.ic_id};
    if (kind_of(category) == RecipeKind::dish) return item.ic_type == 0 ? last : std::pair(item.order, 0);
    const auto ranked = base::find(collection_ranks, item.ic_type, &CollectionRank::ic_type);
    return ranked == collection_ranks.end() ? last : std::pair(ranked->rank, item.ic_id);
}

void build_list(GameRoot& g, RecipeCategory category, const std::set<ItemId>& known) {
    g.list用データ.clear();
    for (const ItemId id : known) {
        if (!belongs_to(g.アイテムマスタ[id], category)) continue;
        g.list用データ.push_back({.id = id, .new表示 = base::contains(new_recipes(g, category), id)});
    }
    // The rows arrive in the order of the set, and the stable sort keeps that order among equal
    // keys, such as dishes with the same `order`.
    base::stable_sort(g.list用データ, {},
                      [&](const ListRow& row) { return place_in_list(g.アイテムマスタ[row.id], category); });
}

// When the recipe yields a different item, names that product and counts it instead of the
// recipe's own id.
std::string held_text(const GameRoot& g, const ItemMasterRecord& recipe) {
    if (recipe.別製作料理id == 0) return base::cat(" 所持数：", g.g_object.総個数.at(recipe.id));
    const ItemMasterRecord& product = g.アイテムマスタ[recipe.別製作料理id];
    return base::cat(" ( ", product.name, " ) 所持数：", g.g_object.総個数.at(product.id));
}

void draw_recipes(GameRoot& g, int page, RecipeKind kind) {
    // The old marks must go before the page is drawn: removal counts down from ch_num and new_num,
    // which the new rows then raise again from 0.
    リストnew表示削除(g);
    リストch表示削除(g);
    stage::Element& list = g.win_main["mc_list"];
    ui::set_row_captions(list, "選択");
    ui::draw_page(g, list, base::count(g.list用データ), page, [&](stage::Element& row, int index) {
        ListRow& entry = g.list用データ[index];
        const ItemMasterRecord& recipe = g.アイテムマスタ[entry.id];
        const std::string_view name = kind == RecipeKind::craft ? shown_name(recipe) : recipe.name;
        row["tf_name"].set_text(base::cat("■ ", name));
        row["tf_explain"].set_text(held_text(g, recipe));
        row["btn_decide"].show();

        // The earlier verdict is passed in and the answer stored back, so that it stays with the
        // row when the page changes.
        entry.判定 = 可否判定(g, recipe, entry.判定);
        if (entry.判定 == Feasibility::feasible) add_mark(list, check_mark, ++g.g_object.ch_num, row);
        if (entry.new表示) add_mark(list, new_mark, ++g.g_object.new_num, row);
    });
}

}  // namespace

void list用製作データ生成(GameRoot& g, RecipeCategory category) {
    build_list(g, category, g.g_開示アイテムobj.製作);
}

void list用料理データ生成(GameRoot& g, RecipeCategory category) {
    build_list(g, category, g.g_開示アイテムobj.料理);
}

void my製作データ表示(GameRoot& g, int page) {
    ui::temp_tracehis(g, "func_vis1");
    draw_recipes(g, page, RecipeKind::craft);
    ui::temp_tracehis(g, "endof_func_vis1");
}

void my料理データ表示(GameRoot& g, int page) {
    ui::temp_tracehis(g, "func_vis_cook");
    draw_recipes(g, page, RecipeKind::dish);
    ui::temp_tracehis(g, "endof_func_cook");
}

void 一括可否判定(GameRoot& g) {
    for (ListRow& row : g.list用データ) row.判定 = 可否判定(g, g.アイテムマスタ[row.id], row.判定);
}

void open_recipe(GameRoot& g, int index) {
    ListRow& row = g.list用データ.at(index);
    const ItemMasterRecord& recipe = g.アイテムマスタ[row.id];
    // A familiar recipe gets a real maximum; an unfamiliar one is limited to 1, or 0 unless its
    // stored verdict is feasible. The row must therefore have been judged before it is opened.
    if (is_familiar(g, recipe)) {
        row.able_num = 可否判定_multi(g, recipe, row.判定);
    } else {
        row.able_num = row.判定 == Feasibility::feasible ? 1 : 0;
    }
    製作料理サブウィンドウ表示(g, recipe, row.able_num);
}

void リストnew表示削除(GameRoot& g) {
    remove_marks(g.win_main["mc_list"], new_mark, g.g_object.new_num);
}

void リストch表示削除(GameRoot& g) {
    remove_marks(g.win_main["mc_list"], check_mark, g.g_object.ch_num);
}

}  // namespace craft
