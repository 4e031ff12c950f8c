// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/craft/disclosure.h"
#include "game/craft/practice.h"
#include "game/craft/recipe_list.h"
#include "game/craft/snapshot.h"
#include "game/craft/special_recipes.h"
#include "game/craft/tools.h"
#include "game/craft/wear_counters.h"
#include "game/craft/window.h"

namespace craft { [[gnu::weak]] void リスト開示判定(GameRoot& g, RecipeKind kind) {  } }
namespace craft { [[gnu::weak]] bool roll_practice_bonus(GameRoot& g, RecipeKind kind, ItemId recipe, bool easy) { return {}; } }
namespace craft { [[gnu::weak]] void 製作熟練度減少(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 料理熟練度減少(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void list用製作データ生成(GameRoot& g, RecipeCategory category) {  } }
namespace craft { [[gnu::weak]] void list用料理データ生成(GameRoot& g, RecipeCategory category) {  } }
namespace craft { [[gnu::weak]] void my製作データ表示(GameRoot& g, int page) {  } }
namespace craft { [[gnu::weak]] void my料理データ表示(GameRoot& g, int page) {  } }
namespace craft { [[gnu::weak]] void 一括可否判定(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void open_recipe(GameRoot& g, int index) {  } }
namespace craft { [[gnu::weak]] void リストnew表示削除(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void リストch表示削除(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 資源データ生成(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void my水量データ取得(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] std::map<ItemId, int> 期限切れ数取得(const GameRoot& g) { return {}; } }
namespace craft { [[gnu::weak]] void 開示チェック_りびーる(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 特殊開示チェック_製作時(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 特殊開示チェック_探索lv実績(GameRoot& g, int level, Terrain terrain) {  } }
namespace craft { [[gnu::weak]] void 開示チェック_襲撃経験(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 開示チェック_腐れ(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 開示チェック_取得(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 開示チェック_ratdmg(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 開示チェック_取得_睡眠時(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void remove_tools(GameRoot& g, const std::set<int>& positions) {  } }
namespace craft { [[gnu::weak]] void remove_tool(GameRoot& g, int position) {  } }
namespace craft { [[gnu::weak]] void add_wear_counter(GameRoot& g, ItemId id) {  } }
namespace craft { [[gnu::weak]] void drop_wear_counters(GameRoot& g, ItemId id, int units) {  } }
namespace craft { [[gnu::weak]] void rebuild_anti_lost_counters(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void 製作料理コマンド表示(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void h_makecmd(GameRoot& g, const stage::Event& event) {  } }
namespace craft { [[gnu::weak]] void h_make_back(GameRoot& g, const stage::Event& event) {  } }
namespace craft { [[gnu::weak]] void make_back(GameRoot& g) {  } }
namespace craft { [[gnu::weak]] void h_製作料理決定(GameRoot& g, const stage::Event& event) {  } }
namespace craft { [[gnu::weak]] void 製作料理終了処理(GameRoot& g) {  } }
