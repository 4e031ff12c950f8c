/*
 * Keeps a practice count for each recipe, with crafts and dishes in separate records.
 * roll_practice_bonus raises and spends the counts, and the two fading functions lower a whole
 * record.
 */
#include "game/craft/practice.h"

#include <algorithm>

#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/mind/fired_up.h"

namespace craft {
namespace {

int concentration_bonus(const GameRoot& g, RecipeKind kind) {
    if (!mind::is_fired_up(g)) return 0;
    return base::round_int(g.g_感情強度obj.集中 / (kind == RecipeKind::craft ? 3 : 2));
}

// A count that fades to nothing stays in the record, at 0.
void fade(RecipePractice& practice) {
    for (auto& [recipe, count] : practice) count = std::max(count - 1, 0);
}

}  // namespace

bool roll_practice_bonus(GameRoot& g, RecipeKind kind, ItemId recipe, bool easy) {
    int& count = (kind == RecipeKind::craft ? g.g_製作熟練度 : g.g_料理熟練度)[recipe];
    count += g.g_object.makecook_num;
    // A count of 4 and 2 more units of an easy recipe give 12; a concentration bonus of 10 makes
    // it 22, so a roll of 22 wins and 23 loses.
    const int chance = count * (easy ? 2 : 1) + concentration_bonus(g, kind);
    if (core::rnd2(g, 100) > chance) return false;
    count = 0;
    return true;
}

void 製作熟練度減少(GameRoot& g) {
    fade(g.g_製作熟練度);
}

void 料理熟練度減少(GameRoot& g) {
    fade(g.g_料理熟練度);
}

}  // namespace craft
