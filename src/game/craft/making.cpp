/*
 * Holds what crafting and cooking have in common, from the checks that may stop her to the
 * reckoning of time and experience. `begin_making` comes first and its answer must be heeded; the
 * others read the quantity, the result flag and the count of makings left in the game state.
 */
#include "game/craft/making.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/craft/recipes.h"
#include "game/craft/window.h"
#include "game/mind/emotion.h"
#include "game/mind/fired_up.h"
#include "game/turn/clock.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/world/exploration.h"
#include "game/world/stamina.h"

namespace craft {

bool begin_making(GameRoot& g, RecipeKind kind, const ItemMasterRecord& recipe) {
    const bool crafting = kind == RecipeKind::craft;
    g.g_object.base_id = recipe.id;
    world::探索度減算(g, 1);
    製作料理終了処理(g);
    g.g_gamestatus = "cmdbtn1";
    if (mind::錯乱チェック(g, crafting ? mind::ConfusedCommand::製作 : mind::ConfusedCommand::料理))
        return false;

    g.g_object.体力減少値 = recipe.cost.stamina * g.g_object.makecook_num;
    world::keep_vitals(g);
    turn::ステ減少(g, turn::Exertion::製作料理);
    if (!world::残存体力チェック(g, crafting ? world::Effort::craft : world::Effort::cook)) return false;

    // Counted only after both checks have passed, and once for a batch of whatever size.
    if (!recipe.exclude_bonus) ++(crafting ? g.製作ボーナス : g.料理ボーナス)[recipe.id];
    return true;
}

void spend_time(GameRoot& g, RecipeKind kind, const ItemMasterRecord& recipe) {
    g.g_object.所要時間 = 推定所要時間算出(g, recipe, kind) * g.g_object.makecook_num;
    turn::時間加算(g, g.g_object.所要時間);
}

std::string made_line(const GameRoot& g, std::string_view product, std::string_view ending) {
    return base::cat(mind::is_fired_up(g) ? "気合を入れて" : "がんばって", product, ending);
}

Script praise(GameRoot& g, std::string_view page_code, const std::array<std::string_view, 3>& remarks) {
    // The die runs from 1 to 3, hence the step down to an index.
    return Script().command(page_code, "上手").say(std::string(remarks.at(core::rnd(g, 3) - 1)));
}

int batch_experience(GameRoot& g, const ItemMasterRecord& recipe, int for_one) {
    const int times = times_made(g, recipe.id);
    g.g_object.初作 = times == 1;
    const double novelty = times == 1 ? 1.5 : times == 2 ? 1.1 : 1;
    const int skill = g.g_object.上手くできた ? 2 : 1;
    // For 10 a unit, a first batch of three that turned out well earns 10 * 2 * 1.5 = 30 for the
    // first unit and 10 * 2 = 20 for the rest, 50 in all.
    return base::to_int(for_one * skill * novelty) + for_one * (g.g_object.makecook_num - 1);
}

void ease_illnesses(GameRoot& g, int minutes) {
    // Whole tens of minutes count: 25 minutes give 2, and fewer than 10 give 0.
    turn::wear_off(g, minutes / 10);
}

}  // namespace craft
