/*
 * Reads the slots as positions in `道具詳細`, and clears a slot together with its bonuses.
 */
#include "game/body/slots.h"

#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"

namespace body {

const ToolInstance* equipped(const GameRoot& g, Slot slot) {
    const std::optional<int> position = slot == Slot::weapon ? g.装備.weapon : g.装備.armour;
    // A position outside the list counts as an empty slot.
    return position && base::has_index(g.道具詳細, *position) ? &g.道具詳細[*position] : nullptr;
}

ToolInstance* equipped(GameRoot& g, Slot slot) {
    // Casting const away is allowed here, because `g` itself came in as mutable.
    return const_cast<ToolInstance*>(equipped(std::as_const(g), slot));
}

ItemId equipped_id(const GameRoot& g, Slot slot) {
    const ToolInstance* piece = equipped(g, slot);
    return piece ? piece->id : 0;
}

void empty_slot(GameRoot& g, Slot slot) {
    if (slot == Slot::weapon) {
        g.装備.weapon.reset();
        g.武器攻撃付加 = g.武器防御付加 = g.武器敏捷性付加 = 0;
    } else {
        g.装備.armour.reset();
        // Armour also gives warmth, which goes with it.
        g.防具攻撃付加 = g.防具防御付加 = g.防具敏捷性付加 = g.防寒値 = 0;
    }
}

std::string_view enhancement_mark(double 強化量) {
    if (強化量 == 0.25) return "+";
    if (強化量 == 0.5) return "++";
    return 強化量 == 1 ? "+++" : "";
}

int enhanced(int effect, double 強化量) {
    // An effect of 8 at 0.25 becomes 10.
    return effect + base::round_int(effect * 強化量);
}

}  // namespace body
