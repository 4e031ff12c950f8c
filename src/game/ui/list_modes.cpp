// Hands the shared list controls (arrows, filter button and row buttons) to the owner of the open list.
#include <algorithm>
#include <vector>

#include "base/list.h"
#include "game/battle/belongings.h"
#include "game/battle/fishing.h"
#include "game/battle/throwing.h"
#include "game/battle/traps.h"
#include "game/body/bathing.h"
#include "game/body/container_list.h"
#include "game/body/drinking.h"
#include "game/body/eat_window.h"
#include "game/body/equipment.h"
#include "game/body/water_window.h"
#include "game/core/game_root.h"
#include "game/craft/recipe_list.h"
#include "game/events/escape.h"
#include "game/results/collection_list.h"
#include "game/results/ranking.h"
#include "game/results/stickers.h"
#include "game/title/starting_items.h"
#include "game/ui/lists.h"
#include "game/ui/windows.h"

namespace ui {
namespace {

// Crafting and cooking open the same recipe window; the status set here is what tells them apart.
void open_craft_recipe(GameRoot& g, int index) {
    g.g_gamestatus = "製作サブ";
    craft::open_recipe(g, index);
}

void open_cook_recipe(GameRoot& g, int index) {
    g.g_gamestatus = "料理サブ";
    craft::open_recipe(g, index);
}

void ask_how_many(GameRoot& g, int index) {
    g.g_gamestatus = "飲食サブ";
    body::飲食サブウィンドウ表示(g, index);
}

// The row is stored first, because 入浴 receives no index and can find the chosen container only in
// the game root. The windows are hidden and the list emptied before the bath begins.
void wash(GameRoot& g, int index) {
    g.g_object.水選択pointer = index;
    for (const char* name : {"mc_rest", "mc_common", "mc_cmdwin", "mc_list"}) g.win_main[name].hide();
    リスト内容消去(g.win_main["mc_list"]);
    body::入浴(g);
}

void equip(GameRoot& g, int index) {
    // Copied, so the values stay valid if the list is rebuilt while the equipment changes.
    const ListRow row = g.list用データ.at(index);
    body::装備決定(g, row.id, row.pointer);
}

// One list serves two modes, and each remembers its own page, so changing between them does not
// lose the place.
void draw_belongings(GameRoot& g, int page) {
    battle::全リスト表示(g, page);
    (g.list_mode == "持物" ? g.g_object.持物page : g.g_object.設備page) = page;
}

void draw_collection(GameRoot& g, int page) {
    results::icリスト表示(g, page);
    g.g_object.ic_page = page;
}

// The page number is not used: the ranking to draw is chosen by `rank_id`, and `go` has a function
// of its own.
void draw_ranking(GameRoot& g, int) {
    if (g.g_object.rank_id == RankingId::go) {
        results::ランキング表示2(g);
    } else {
        results::ランキング表示(g, g.g_object.rank_id);
    }
}

// The album's pages hold different numbers of stickers.
void draw_stickers(GameRoot& g, int page) {
    // A page without an entry counts as holding no stickers, which leaves the base where it is.
    const auto stickers_on = [&g](int number) {
        return base::has_index(g.m_シール表示数arr, number) ? g.m_シール表示数arr[number] : 0;
    };
    const int shown = g.g_object.sticker_page;
    // `base` counts the stickers on the pages before the open one. If page 1 holds 4, going on to
    // page 2 adds 4, and going back takes those 4 off again. Steps are expected to be one page
    // long, since only one page's count is used.
    g.g_object.base = std::max(0, g.g_object.base + (page > shown ? stickers_on(shown) : -stickers_on(page)));
    results::シールリスト表示(g);
    g.g_object.sticker_page = page;
}

// The default functions do nothing, so a list without row buttons, or an unknown mode, can be
// called without a test for null.
struct ListKind {
    std::vector<std::string_view> modes;
    void (*draw)(GameRoot&, int page) = [](GameRoot&, int) {};
    void (*choose)(GameRoot&, int index) = [](GameRoot&, int) {};
};

// A mode belongs to the first entry that names it, so it should appear in one entry only. The row
// handlers that look up data use at(), which throws if the index does not fit the list now loaded.
const ListKind list_kinds[] = {
    {{"道具", "装備", "設備"}, craft::my製作データ表示, open_craft_recipe},
    {{"干し/漬け系", "焼き系", "創作系"}, craft::my料理データ表示, open_cook_recipe},
    {{"生もの", "加工品"}, body::飲食リスト表示, ask_how_many},
    {{"水入れ容器"}, body::my水入れ容器データ表示, body::h_水飲み決定},
    {{"洗体"}, body::my水入れ容器データ表示, wash},
    {{"水汲み容器"}, body::容器選択リスト表示},
    {{"武器", "防具"}, body::my武器防具データ表示, equip},
    {{"釣具"},
     battle::my釣具データ表示,
     [](GameRoot& g, int index) { battle::釣具決定(g, g.list用データ.at(index)); }},
    {{"罠"},
     battle::罠リスト表示,
     [](GameRoot& g, int index) { battle::罠確認(g, g.g_object.罠リストarr.at(index)); }},
    {{"投擲リスト"},
     battle::投擲リスト表示,
     [](GameRoot& g, int index) { battle::投擲選択(g, g.g_object.投擲リスト用データ.at(index)); }},
    {{"脱出"},
     [](GameRoot& g, int page) { events::脱出リスト表示(g, g.g_object.脱出リストarr, page); },
     [](GameRoot& g, int index) { events::脱出(g, g.g_object.脱出リストarr.at(index)); }},
    {{"持物", "全設備"}, draw_belongings},
    {{"シール"}, draw_stickers},
    {{"ranking"}, draw_ranking},
    {{"初期アイテム追加"}, [](GameRoot& g, int) { title::初期アイテムリスト表示(g); }},
    {{"アイテムコンプ"}, draw_collection},
};

ListKind open_kind(const GameRoot& g) {
    for (const ListKind& kind : list_kinds) {
        if (base::contains(kind.modes, g.list_mode)) return kind;
    }
    // No entry fits: the result has no modes and its functions do nothing.
    return {};
}

// Stores the page before drawing, so that the next arrow tap counts from it.
void turn_to(GameRoot& g, int page) {
    g.page = page;
    open_kind(g).draw(g, page);
}

// The button's caption names what a tap would show.
struct RecipeFilter {
    // The mode that must be set for this row to apply; a tap then moves to `next_mode`. From
    // "製作default" the list is narrowed, and the caption becomes "全て" because the next tap would
    // bring everything back.
    std::string_view mode;
    std::string_view next_mode;
    std::string_view next_caption;
};

constexpr RecipeFilter recipe_filters[] = {
    {"製作default", "製作makeonly", "全て"},
    {"製作makeonly", "製作default", "製作可能"},
    {"料理default", "料理makeonly", "全て"},
    {"料理makeonly", "料理default", "料理可能"},
};

void filter(GameRoot& g) {
    // A copy, since `filter_mode` changes inside the loop. Compared with the live value, the row
    // after the match would fit as well and switch straight back.
    const std::string mode = g.g_object.filter_mode;
    if (mode == "持物default") battle::全設備表示(g);
    if (mode == "設備default") battle::全持ち物表示(g);
    for (const RecipeFilter& toggle : recipe_filters) {
        if (toggle.mode != mode) continue;
        g.g_object.filter_mode = toggle.next_mode;
        // Derived from the name, so a narrowing mode has to end in "makeonly".
        g.g_list_filter_flag = toggle.next_mode.ends_with("makeonly");
        g.win_main["mc_common.btn_filter.mc_midtitle"].go_to(toggle.next_caption);
        // The rows must be exchanged before turn_to draws them.
        filter2(g);
        turn_to(g, 1);
    }
}

}  // namespace

// The rows are judged once; from then on the full list and the narrowed one only change places.
void filter2(GameRoot& g) {
    // Holds whichever version is not on display. Of 10 rows with 3 feasible, the first call leaves
    // 3 in the list and 10 here, and the second call swaps them. It must be empty when another
    // list is loaded, or the swap would bring back rows of the old one.
    std::optional<std::vector<ListRow>>& other_half = g.g_object.temp_list用データ;
    if (other_half) {
        g.list用データ.swap(*other_half);
    } else {
        // Judged before the copy is made, so the full list carries the verdicts too.
        craft::一括可否判定(g);
        other_half = g.list用データ;
        std::erase_if(g.list用データ, [](const ListRow& row) { return row.判定 != Feasibility::feasible; });
    }
    // The two versions differ in length, so the old page number may not exist in the new one.
    g.page = 1;
}

void h_next(GameRoot& g, const stage::Event&) {
    turn_to(g, g.page + 1);
}

void h_prev(GameRoot& g, const stage::Event&) {
    turn_to(g, g.page - 1);
}

void h_filter(GameRoot& g, const stage::Event&) {
    filter(g);
}

void h_サブウィンドウ表示(GameRoot& g, const stage::Event& event) {
    // Read from the event first, before the calls below change what is on display.
    const int index = tapped_index(g, event);
    decide(g);
    表示処理(g);
    // The meaning of the tap depends on `list_mode` as it stands now, after 表示処理 has run.
    open_kind(g).choose(g, index);
}

}  // namespace ui
