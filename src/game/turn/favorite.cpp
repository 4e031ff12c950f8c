#include "game/turn/favorite.h"

#include <algorithm>
#include <optional>

#include "base/list.h"
#include "base/number.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"

namespace turn {
namespace {

// Of two used equally often, the one used first.
std::optional<ItemId> most_used(const GameRoot& g, Slot slot) {
    constexpr int least_uses = 10;
    const std::vector<EquipmentUse>& uses = g.g_favorite_arr.at(base::code(slot));
    const auto most = base::max_element(uses, {}, &EquipmentUse::num);
    if (most == uses.end() || most->num < least_uses) return std::nullopt;
    return most->id;
}

}  // namespace

void favorite更新(GameRoot& g, Slot slot) {
    const ItemId id = body::equipped_id(g, slot);
    std::vector<EquipmentUse>& uses = g.g_favorite_arr.at(base::code(slot));
    // Each use also makes her a little less fond of everything else.
    for (EquipmentUse& use : uses) use.num = use.id == id ? use.num + 1 : std::max(use.num - 1, 1);
    if (base::find(uses, id, &EquipmentUse::id) == uses.end()) uses.push_back({.id = id, .num = 1});
}

Favorites favorite(const GameRoot& g) {
    const std::optional<ItemId> weapon = most_used(g, Slot::weapon);
    return {.weapon = weapon == 0 ? Favorites::bare_hands : weapon.value_or(0),
            .armour = most_used(g, Slot::armour).value_or(0)};
}

}  // namespace turn
