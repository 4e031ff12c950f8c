/*
 * Rolls what facilities yield and, as a separate step, hands it over. The rolls only return lists
 * and leave her stock alone; the goods enter it when the message is made. 回収mesチェック takes the
 * waiting lists out of GameRoot as it reads them, so the same yield is not handed over twice.
 */
#include "game/world/produce.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "base/list.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/craft/special_recipes.h"
#include "game/turn/scene.h"
#include "game/world/inventory.h"
#include "game/world/island.h"

namespace world {
namespace {

// `chance` is in percent, and both `fewest` and `most` can come up.
struct Yield {
    ItemId facility;
    int chance;
    ItemId item;
    int fewest;
    int most;
};

// Each row is rolled on its own, so one log may give up to four kinds of mushroom in a day, or
// none.
constexpr std::array<Yield, 7> daily_yields{{
    {core::m_原木id, 70, core::m_なめこid, 2, 3},
    {core::m_原木id, 10, core::m_太いキノコid, 1, 1},
    {core::m_原木id, 30, core::m_動くキノコid, 1, 1},
    {core::m_原木id, 20, core::m_鮮やかなキノコid, 1, 1},
    {core::m_たき火id, 100, core::m_木炭id, 1, 3},
    {core::m_かまどid, 100, core::m_木炭id, 3, 6},
    {core::m_キャンプファイヤーid, 100, core::m_木炭id, 7, 10},
}};

constexpr std::array<Yield, 3> lost_fire_yields{{
    {core::m_たき火id, 100, core::m_木炭id, 4, 6},
    {core::m_かまどid, 100, core::m_木炭id, 7, 10},
    {core::m_キャンプファイヤーid, 100, core::m_木炭id, 15, 20},
}};

void add_goods(std::vector<ItemCount>& goods, ItemCount more) {
    const auto same = base::find(goods, more.id, &ItemCount::id);
    if (same == goods.end()) {
        goods.push_back(more);
    } else {
        same->count += more.count;
    }
}

// One entry for each kind of facility that gave anything.
std::vector<Produce> roll_yields(GameRoot& g, const std::vector<ItemId>& facilities,
                                 std::span<const Yield> table) {
    std::vector<Produce> produce;
    for (ItemId facility : facilities) {
        for (const Yield& yield : table) {
            if (yield.facility != facility || !core::chance(g, yield.chance)) continue;
            // Two facilities of the same kind roll separately but share one entry, and equal goods
            // are summed in it. Two campfires that give 2 and 3 charcoal are told as 5.
            auto entry = base::find(produce, facility, &Produce::facility);
            if (entry == produce.end()) entry = produce.insert(entry, {facility, {}});
            // The roll starts at 1, hence the minus one: for 3 to 6 it adds 1 to 4 to 2.
            add_goods(entry->goods,
                      {yield.item, yield.fewest - 1 + core::rnd(g, yield.most - yield.fewest + 1)});
        }
    }
    for (Produce& entry : produce) base::sort(entry.goods, {}, &ItemCount::id);
    return produce;
}

// Produce counts for the collection, but not for the stickers or the diary.
std::string hand_over(GameRoot& g, std::string_view origin, const std::vector<ItemCount>& goods) {
    std::vector<std::string> clauses;
    for (const auto [id, count] : goods) {
        const ItemMasterRecord& item = g.アイテムマスタ[id];
        icチェック(g, id);
        if (item.飲食可否) {
            // Food is added one unit per call, while other goods go in as a single count.
            for (int unit = 0; unit < count; ++unit) add_food(g, id);
        } else {
            add_count(g, id, count);
        }
        clauses.push_back(base::cat(item.name, "を", count, item.単位));
    }
    return base::cat(origin, base::join(clauses, "、"), "回収した！");
}

std::string hand_over_charcoal(GameRoot& g, const std::vector<ItemCount>& goods) {
    return goods.empty() ? "" : hand_over(g, "壊れたたき火系設備から、", goods);
}

}  // namespace

std::vector<Produce> 回収判定(GameRoot& g) {
    // On a journey nothing is gathered, whatever stands in her cell.
    if (turn::is_travelling(g)) return {};
    std::vector<ItemId> facilities;
    for (const PlacedFacility& facility : g.設置物リスト[here_id(g)]) facilities.push_back(facility.id);
    return roll_yields(g, facilities, daily_yields);
}

std::vector<Produce> 消失回収判定_たき火消失(GameRoot& g, const std::vector<ItemId>& fires) {
    return roll_yields(g, fires, lost_fire_yields);
}

// Joins the goods of all entries by item and forgets which facility gave them: 5 charcoal from one
// fire and 8 from another become a single 13.
std::vector<ItemCount> 消失回収まとめ(const std::vector<Produce>& produce) {
    std::vector<ItemCount> sum;
    for (const Produce& entry : produce) {
        for (const ItemCount& goods : entry.goods) add_goods(sum, goods);
    }
    return sum;
}

Script 回収mesチェック(GameRoot& g) {
    Script lines;
    // The exchange empties the stored list before the first handover, and the loop keeps the old
    // contents alive until it ends.
    for (const Produce& entry : std::exchange(g.g_回収フラグarr, {})) {
        lines.say(hand_over(g, g.アイテムマスタ[entry.facility].name + "から、", entry.goods));
    }
    lines.say(hand_over_charcoal(g, 消失回収まとめ(std::exchange(g.g_消失回収フラグarr, {}))));
    // Runs once, after both kinds of goods are in her stock.
    if (!lines.empty()) craft::開示チェック_取得(g);
    return lines;
}

// Takes goods that are already summed from its caller and leaves the waiting lists in GameRoot
// untouched.
Script 製作料理時消失回収mes作成(GameRoot& g, const std::vector<ItemCount>& goods) {
    Script line;
    line.say(hand_over_charcoal(g, goods));
    if (!line.empty()) craft::開示チェック_取得(g);
    return line;
}

}  // namespace world
