/*
 * Applies wear to placed facilities and traps and tells the caller which facilities in use were
 * lost. Her own cell goes through `wear_her_cell` or `lose_facilities`, which remove entries and
 * have the choices made again; other cells are simply worn and erased. Burnt-out fires are noted
 * on the way, so that the daily and rain operations can queue what they leave behind for
 * collection.
 */
#include "game/world/facility_wear.h"

#include <utility>

#include "base/list.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/turn/disaster.h"
#include "game/turn/scene.h"
#include "game/world/facilities.h"
#include "game/world/island.h"
#include "game/world/produce.h"

namespace world {
namespace {

// Wears each entry by `loss()`, from the last to the first, and gives the indexes of those worn out.
template <class Placed, class Loss>
std::vector<int> wear_each(std::vector<Placed>& placed, Loss loss) {
    std::vector<int> worn_out;
    for (int index = base::count(placed) - 1; index >= 0; --index) {
        placed[index].耐久 -= loss();
        if (placed[index].耐久 <= 0) worn_out.push_back(index);
    }
    return worn_out;
}

template <class Placed>
void wear_unattended(std::vector<Placed>& placed) {
    // `wear_each` gives the indexes in descending order, so each erase leaves the entries still to
    // be erased in place. Entries away from her lose 1 whatever the weather.
    for (int index : wear_each(placed, [] { return 1; })) base::erase_at(placed, index);
}

// A fire is listed under `fires` whether or not it was in use, so one item can appear in both
// lists.
struct Losses {
    std::vector<ItemId> in_use;
    std::vector<ItemId> fires;
};

// Removes facilities of her cell. Nothing lost while she travels is ever noticed.
Losses lose_facilities(GameRoot& g, const std::vector<int>& indexes) {
    Losses losses;
    // Ids and use are read before the removal, which shifts the entries and replaces the choices
    // they are compared with.
    for (int index : indexes) {
        const ItemId id = g.設置物リスト[here_id(g)][index].id;
        if (is_in_use(g, index)) losses.in_use.push_back(id);
        if (g.アイテムマスタ[id].たき火 > 0) losses.fires.push_back(id);
    }
    remove_facilities(g, indexes);
    return turn::is_travelling(g) ? Losses{} : losses;
}

template <class Loss>
Losses wear_her_cell(GameRoot& g, Loss loss) {
    // `loss` is called once for each entry, so a random loss is rolled separately for every
    // facility and trap. Broken traps are removed but do not appear in the result.
    Losses losses = lose_facilities(g, wear_each(g.設置物リスト[here_id(g)], loss));
    remove_traps(g, wear_each(g.罠リスト[here_id(g)], loss));
    return losses;
}

void queue_charcoal(GameRoot& g, const Losses& losses) {
    base::append(g.g_消失回収フラグarr, 消失回収判定_たき火消失(g, losses.fires));
}

// The canopy shelters the simplest fire from rain; only the sturdiest outlast a storm.
bool is_put_out(const GameRoot& g, int fire_level) {
    // A storm puts out levels 1 and 2, while plain rain reaches only level 1 outside a forest.
    // Level 0 marks an item that is no fire, and it passes both tests unharmed.
    if (turn::disaster_in_progress(g, Disaster::storm)) return fire_level == 1 || fire_level == 2;
    return fire_level == 1 && g.天候 == Weather::rain && terrain_at(g, here(g)) != Terrain::forest;
}

}  // namespace

std::vector<ItemId> 全耐久減少(GameRoot& g) {
    const Losses losses = wear_her_cell(g, [&] { return g.天候 == Weather::rain ? 2 : 1; });
    queue_charcoal(g, losses);
    for (Cell cell : all_cells()) {
        // Her cell has already been worn above, at the rate for the weather, and would otherwise
        // be worn twice in a day.
        if (cell == here(g)) continue;
        wear_unattended(g.設置物リスト[cell.id()]);
        wear_unattended(g.罠リスト[cell.id()]);
    }
    return losses.in_use;
}

std::vector<ItemId> 雨によるたき火消失(GameRoot& g) {
    const std::vector<PlacedFacility>& placed = g.設置物リスト[here_id(g)];
    std::vector<int> put_out;
    for (int index = base::count(placed) - 1; index >= 0; --index) {
        if (is_put_out(g, g.アイテムマスタ[placed[index].id].たき火)) put_out.push_back(index);
    }
    const Losses losses = lose_facilities(g, put_out);
    queue_charcoal(g, losses);
    return losses.in_use;
}

std::vector<ItemId> 耐久減少_災害(GameRoot& g, int chance, int greatest_loss) {
    // An entry that escapes the chance loses 0. Unlike the other two operations, this one queues
    // nothing for the fires it destroys.
    return wear_her_cell(g, [&] { return core::chance(g, chance) ? core::rnd(g, greatest_loss) : 0; }).in_use;
}

Script 設備消失mesチェック(GameRoot& g) {
    std::vector<std::string> names;
    // The queue is emptied as it is read, so each loss is reported once.
    for (ItemId id : std::exchange(g.g_消失設備フラグarr, {})) names.push_back(g.アイテムマスタ[id].name);
    if (names.empty()) return {};
    return Script{}.say(base::join(names, "、") + "が壊れました。");
}

}  // namespace world
