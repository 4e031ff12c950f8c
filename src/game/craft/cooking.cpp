/*
 * Cooks a batch from start to finish: pays for it, uses up the plan, decides whether it turned out
 * well, stores the dishes, trains her and lets the time pass. The steps pass results through
 * `g_object` as well as through return values, so their order matters. The pages are held in
 * separate scripts and joined at the end, which lets the telling follow another order than the
 * reckoning.
 */
#include "game/craft/cooking.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/craft/consumption.h"
#include "game/craft/making.h"
#include "game/craft/practice.h"
#include "game/mind/diary_log.h"
#include "game/mind/heart.h"
#include "game/results/action_score.h"
#include "game/turn/aftermath.h"
#include "game/turn/growth.h"
#include "game/ui/message.h"
#include "game/world/explore.h"
#include "game/world/inventory.h"

namespace craft {
namespace {

using base::cat;

constexpr std::array<std::string_view, 3> remarks{"「上手にできたかも！」", "「これはなかなかの一品ね！」",
                                                  "「いい感じにできたわ！」"};

// Stores the dishes, and returns the pages that tell what she has cooked.
Script serve(GameRoot& g, const ItemMasterRecord& recipe) {
    // A recipe may yield a different dish, several to a making. Two makings of a recipe that
    // yields three give 2 * 3 = 6 dishes, and the line names that number.
    const bool yields_other = recipe.別製作料理id != 0;
    const ItemMasterRecord& dish = yields_other ? g.アイテムマスタ[recipe.別製作料理id] : recipe;
    const bool several_each = yields_other && recipe.別製作料理数単位 > 1;
    const int dishes = g.g_object.makecook_num * (several_each ? recipe.別製作料理数単位 : 1);
    const bool counted = yields_other ? several_each : dishes > 1;
    const bool well_done = g.g_object.上手くできた;

    world::icチェック(g, dish.id);
    // Each dish is added separately, with its own shelf life. A batch that turned out well keeps
    // twice as long: a `kigen` of 3 becomes 6.
    for (int i = 0; i < dishes; ++i) world::add_food(g, dish.id, dish.kigen * (well_done ? 2 : 1));

    Script pages;
    pages.page(made_line(g, dish.name, counted ? cat("を", dishes, "品作った。") : "を作った。"));
    if (well_done) {
        pages.append(praise(g, "料理", remarks));
        mind::recover_heart(g, mind::HeartRefill::cook);
    }
    return pages.page_break();
}

Script train(GameRoot& g, const ItemMasterRecord& recipe) {
    // Dexterity grows in plain proportion to the quantity, while cooking goes through
    // `batch_experience`, which also rewards a good result and a new recipe.
    const int dexterity = recipe.exp.dexterity * g.g_object.makecook_num;
    const int cooking = batch_experience(g, recipe, recipe.exp.cooking);

    std::vector<std::string> risen;
    risen.push_back(turn::ステータスアップ(g, turn::Stat::器用さ, dexterity));
    risen.push_back(turn::ステータスアップ(g, turn::Stat::料理の腕, cooking));
    // A stat with nothing to report gives an empty string. These are dropped before joining, so
    // that one rise alone is not told with a stray "と、".
    std::erase(risen, "");
    if (risen.empty()) return {};
    return Script().command("%p", "料理deco_up").say(cat(base::join(risen, "と、"), "が上がったかも！！"));
}

}  // namespace

void 料理実行(GameRoot& g, ItemId recipe_id, const ConsumptionPlan& plan) {
    const ItemMasterRecord& recipe = g.アイテムマスタ[recipe_id];
    if (!begin_making(g, RecipeKind::dish, recipe)) return;

    g.g_object.id = recipe_id;
    const Script charcoal = consume(g, plan);
    // Easy means that her skill is at least three times what the recipe asks: 10 needs 30. It is
    // tested before `train` can raise the skill.
    const bool easy = recipe.必要料理の腕 * 3 <= g.料理の腕;
    // This has to be settled before `serve`, which doubles the shelf life by it, and before
    // `train`, which doubles the first unit's experience by it.
    g.g_object.上手くできた = roll_practice_bonus(g, RecipeKind::dish, recipe_id, easy);
    const Script served = serve(g, recipe);

    g.g_object.必要料理の腕 = recipe.必要料理の腕;
    results::zscore(g, results::ScoredAction::料理);
    const Script growth = train(g, recipe);
    const std::string reminder = world::野生化改善チェック(g, world::Handiwork::cook);

    // The time passes last: what she has just learnt shortens it, and a midnight ages the dishes.
    spend_time(g, RecipeKind::dish, recipe);
    mind::rec(g, cat("ma_co", base::code(recipe.料理タイプ)), {.id = recipe_id});
    ease_illnesses(g, g.g_object.所要時間);
    world::シール条件判定用_アイテムカウント(g, recipe_id);

    g.g_表示mes.command("%p", "1").append(served).append(charcoal).append(growth).page(reminder);
    g.g_表示mes.append(g.g_object.開示mes)
        .command("fe", "_料理")
        .append(turn::aftermath_pages())
        .command("co", "料理");
    ui::mes表示準備(g);
}

}  // namespace craft
