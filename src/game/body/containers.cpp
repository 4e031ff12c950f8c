/*
 * Creates, drains, wears out and names the water containers. Drinking and washing both take water
 * first and wear the container afterwards, since wear may remove it.
 */
#include "game/body/containers.h"

#include <algorithm>

#include "base/list.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"

namespace body {

void add_container(GameRoot& g, ItemId id, WaterQuality filled_with) {
    const ItemMasterRecord& item = g.アイテムマスタ[id];
    const bool empty = filled_with == WaterQuality::none;
    g.水入れ容器.push_back({.入れ物id = id,
                            .水質 = filled_with,
                            .量 = empty ? 0.0 : item.容量,
                            .no = base::count(g.水入れ容器) + 1,
                            .空 = empty,
                            .耐久 = item.耐久});
}

double take_water(WaterContainer& container, double amount) {
    const double taken = std::min(amount, container.量);
    // Kept to two decimals, so that no residue of the arithmetic is ever shown or left undrinkable.
    container.量 = core::sg2(container.量 - taken);
    // Amount, quality and the empty flag change together, so a drained container has no quality
    // left. A caller that still needs the quality must read it before.
    if (container.量 <= 0) {
        container.量 = 0;
        container.水質 = WaterQuality::none;
        container.空 = true;
    }
    return taken;
}

// Durability 1 falls to 0 and the container breaks, along with any water still inside. Later
// indexes then move down by one.
std::string wear_container(GameRoot& g, int index) {
    // Copied out because the name is still needed after the container has been erased.
    const ItemId id = g.水入れ容器.at(index).入れ物id;
    if (--g.水入れ容器[index].耐久 > 0) return {};
    base::erase_at(g.水入れ容器, index);
    return g.アイテムマスタ[id].name + "が壊れました。";
}

std::string_view contents_name(const WaterContainer& container) {
    return core::m_水質obj.has(container.水質) ? core::m_水質obj[container.水質] : "空っぽ";
}

}  // namespace body
