// The paged lists of known recipes, one a category. A row carries a check mark when its recipe can
// be made now and a NEW mark when she has just thought of it.
#pragma once

#include "game/core/state/craft.h"

struct GameRoot;

namespace craft {

// Build `list用データ` for a category.
void list用製作データ生成(GameRoot& g, RecipeCategory category);
void list用料理データ生成(GameRoot& g, RecipeCategory category);

// Draw a page of `list用データ`, judging its rows.
void my製作データ表示(GameRoot& g, int page);
void my料理データ表示(GameRoot& g, int page);

// Judges every row of `list用データ` that is still untested.
void 一括可否判定(GameRoot& g);

// A tap on the row at `index` of the whole list: sets its `able_num` and opens the recipe window.
// The caller has set `g_gamestatus` to that window's.
void open_recipe(GameRoot& g, int index);

void リストnew表示削除(GameRoot& g);
void リストch表示削除(GameRoot& g);

}  // namespace craft
