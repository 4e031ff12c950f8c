/*
 * Moves special craft recipes to the ordinary waiting lists as their conditions are met. Each
 * public function tests one condition field and goes through `check`, which visits the special
 * lists of all three craft categories. A met condition is struck off its entry and lowers the
 * entry's `f`, the number still to be met; at 0 the recipe is released.
 */
#include "game/craft/special_recipes.h"

#include <algorithm>
#include <functional>

#include "base/list.h"
#include "game/core/game_root.h"
#include "game/craft/recipes.h"
#include "game/world/inventory.h"

namespace craft {
namespace {

using Entry = PendingRecipeEntry;

// Whether a freed recipe that is both a tool and equipment waits as both.
enum class Joins { own_list, both_lists };

// Sorts by skill and then by id, so the waiting list stays in order after each addition.
void join(GameRoot& g, RecipeCategory category, const Entry& entry) {
    WaitingRecipes::List& waiting = waiting_list(g, category);
    waiting.push_back(entry);
    base::stable_sort(waiting, {}, [](const Entry& e) { return std::pair(e.skill, e.id); });
}

void release(GameRoot& g, RecipeCategory category, const Entry& entry, Joins joins) {
    join(g, category, entry);
    if (joins == Joins::own_list) return;
    const ItemMasterRecord& item = g.アイテムマスタ[entry.id];
    if (category == RecipeCategory::tool && item.装備 != EquipSlot::none)
        join(g, RecipeCategory::equipment, entry);
    if (category == RecipeCategory::equipment && item.道具) join(g, RecipeCategory::tool, entry);
}

// `strike_one` takes at most one met condition off an entry, and says whether it did.
void check(GameRoot& g, Joins joins, const std::function<bool(Entry&)>& strike_one) {
    for (const RecipeCategory category : craft_categories) {
        WaitingRecipes::List& special = craft_list(g.g_開示待ちアイテムobj.特殊, category);
        // Runs backwards so that erasing an entry does not shift those still to be visited.
        for (int i = base::count(special) - 1; i >= 0; --i) {
            // `f` drops only when a condition was struck: an entry with 2 left goes to 1 and
            // stays, and the next strike frees it.
            if (!strike_one(special[i]) || --special[i].f > 0) continue;
            // Must come before the erase, as the entry is passed by reference into this list.
            release(g, category, special[i], joins);
            base::erase_at(special, i);
        }
    }
}

void check_count(GameRoot& g, Joins joins, std::optional<int> Entry::*condition, int reached) {
    check(g, joins, [&](Entry& entry) {
        std::optional<int>& least = entry.*condition;
        if (!least || reached < *least) return false;
        // Emptying the condition keeps later calls from counting it a second time.
        least.reset();
        return true;
    });
}

// Strikes one element per entry in each call, even if several are met; the others wait for a later
// call.
template <class Element, class Test>
void check_list(GameRoot& g, Joins joins, std::vector<Element> Entry::*condition, Test is_met) {
    check(g, joins, [&](Entry& entry) {
        std::vector<Element>& open = entry.*condition;
        for (int i = base::count(open) - 1; i >= 0; --i) {
            if (!is_met(open[i])) continue;
            base::erase_at(open, i);
            return true;
        }
        return false;
    });
}

// Asks only that enough units are held at the moment of the check; it takes none away.
template <class Held>
void check_holdings(GameRoot& g, std::vector<Held> Entry::*condition) {
    check_list(g, Joins::own_list, condition,
               [&](const Held& held) { return world::count_of(g, held.id) >= held.num; });
}

}  // namespace

void 開示チェック_りびーる(GameRoot& g) {
    check_count(g, Joins::both_lists, &Entry::cond1, g.g_りびーるp);
}

void 特殊開示チェック_製作時(GameRoot& g) {
    check_list(g, Joins::both_lists, &Entry::cond2,
               [&](ItemId recipe) { return recipe == g.g_object.base_id; });
}

void 特殊開示チェック_探索lv実績(GameRoot& g, int level, Terrain terrain) {
    check_list(g, Joins::both_lists, &Entry::cond3, [&](const Entry::Explored& feat) {
        // The level must match exactly, not merely be reached. A feat without a terrain accepts
        // any, since value_or then compares the given terrain with itself.
        return feat.lv == level && feat.地形.value_or(terrain) == terrain;
    });
}

void 開示チェック_襲撃経験(GameRoot& g) {
    check_count(g, Joins::both_lists, &Entry::cond4, g.g_襲撃受け回数);
}

void 開示チェック_腐れ(GameRoot& g) {
    check_count(g, Joins::own_list, &Entry::cond5, g.g_腐らせ回数);
}

void 開示チェック_取得(GameRoot& g) {
    check_holdings(g, &Entry::cond6);
}

void 開示チェック_ratdmg(GameRoot& g) {
    check_count(g, Joins::own_list, &Entry::cond7, g.g_rat_dmg_obj.num);
}

void 開示チェック_取得_睡眠時(GameRoot& g) {
    check_holdings(g, &Entry::cond8);
}

}  // namespace craft
