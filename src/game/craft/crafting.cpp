/*
 * Makes a batch of things and plays the outcome. Materials go and time passes first; then the dice
 * settle a `Batch`, which `deliver` places and tells of. From there on `g_object.id` is the thing
 * that came out, while `recipe` is still what she set out to make, and the later steps choose
 * between the two. The event's story is found before the closing pages are built, because it
 * decides their order and which aftermath they take.
 */
#include "game/craft/crafting.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/craft/consumption.h"
#include "game/craft/making.h"
#include "game/craft/placement.h"
#include "game/craft/practice.h"
#include "game/craft/special_recipes.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/mind/heart.h"
#include "game/results/action_score.h"
#include "game/turn/aftermath.h"
#include "game/turn/growth.h"
#include "game/ui/message.h"
#include "game/ui/trace.h"
#include "game/world/explore.h"
#include "game/world/inventory.h"

namespace craft {
namespace {

using base::cat;

constexpr std::array<std::string_view, 3> remarks{"「うまく作れたかも！」", "「これはなかなかの力作ね！」",
                                                  "「いい感じに作れたわ！」"};

// Zero means an ordinary result. Once the practice bonus is won, a roll of 1 in 100 gives 1, rolls
// 2 to 10 give 0.5 and the other ninety give 0.25.
double roll_enhancement(GameRoot& g, const ItemMasterRecord& recipe) {
    if (!roll_practice_bonus(g, RecipeKind::craft, recipe.id, g.g_object.余裕)) return 0;
    const int roll = core::rnd(g, 100);
    if (roll == 1) return 1;
    return roll <= 10 ? 0.5 : 0.25;
}

// Some weapons now and then come out as something else. 0 when this one did not.
ItemId roll_variant(GameRoot& g, const ItemMasterRecord& recipe) {
    if (recipe.変性p.empty()) return 0;
    // The weights and the ids are parallel lists, so the index drawn from one is used in the
    // other. A negative index means that the roll hit no variant.
    const int variant = core::weighted_index(recipe.変性p, core::rnd2(g, 100));
    return variant < 0 ? 0 : recipe.変性id.at(variant);
}

// Only the first unit can be a variant; `others` keeps the recipe's own product. Enhancement and
// variants are rolled only for things that are worn or thrown.
Batch roll_batch(GameRoot& g, const ItemMasterRecord& recipe) {
    Batch batch{.first = recipe.id, .others = recipe.id, .units = g.g_object.makecook_num};
    if (recipe.装備 != EquipSlot::none || recipe.投げ) {
        batch.enhancement = roll_enhancement(g, recipe);
        if (const ItemId variant = roll_variant(g, recipe)) {
            batch.first = variant;
            batch.variant = true;
        }
    }
    if (recipe.別製作料理id != 0) {
        batch.first = batch.others = recipe.別製作料理id;
        // The units of one making multiply the quantity: two makings of five give ten.
        batch.units *= recipe.別製作料理数単位;
    }
    return batch;
}

// Hands the batch over, and returns the pages that tell what she has made.
Script deliver(GameRoot& g, const Batch& batch) {
    // The opening line names the ordinary product even when the first unit is a variant, which
    // gets a page of its own further down.
    const ItemMasterRecord& plain = g.アイテムマスタ[batch.others];
    Script pages;
    pages.say(made_line(g, plain.name,
                        batch.units == 1 ? "を作った。" : cat("を", batch.units, plain.単位, "作った。")));

    world::icチェック(g, batch.first);
    const Script placed = place_batch(g, batch);
    if (batch.enhancement > 0) {
        pages.append(praise(g, "製作", remarks));
        // `batch_experience` reads this flag, so delivery has to come before the training.
        g.g_object.上手くできた = true;
        mind::recover_heart(g, mind::HeartRefill::make);
    }
    if (batch.variant) {
        pages.page_break().say(cat("なんと", g.アイテムマスタ[batch.first].name, "が出来上がった！！"));
        mind::rec(g, "ge_ri", {.id = batch.first});
    }
    // Set for the steps that follow: the event, the stickers, the rarity check and `closing_pages`
    // look at what came out, not at the recipe.
    g.g_object.id = batch.first;
    return pages.append(placed);
}

Script train_dexterity(GameRoot& g, const ItemMasterRecord& recipe) {
    const int experience = batch_experience(g, recipe, recipe.exp.dexterity);
    const std::string risen = turn::ステータスアップ(g, turn::Stat::器用さ, experience);
    if (risen.empty()) return {};
    return Script().command("%p", "製作de_up").say(cat(risen, "が上がったかも！！"));
}

// What such a thing foretells or brings about colours her mood, so it is told before the mood is.
bool is_charm_or_omen(ItemId id) {
    const auto& charms = core::天気影響アイテムデータ;
    return base::is_one_of(id, core::m_きぼくid, core::m_ふとまにid) ||
           base::find(charms, id, &core::WeatherFacility::id) != charms.end();
}

// An ending is recognised by a line with the code "e0" anywhere in the story.
bool ends_the_run(const Script& story) {
    return base::any_of(story.lines, [](const ScriptLine& line) { return line.code == "e0"; });
}

Script closing_pages(const GameRoot& g, const Script& story, const Script& charcoal) {
    // A disaster's pages may replace the rest of the script, and must not take an ending with it.
    const Script aftermath = ends_the_run(story) ? turn::illness_pages() : turn::aftermath_pages();
    const Script& insight = g.g_object.開示mes;
    Script pages;
    // For a charm or an omen the story comes before the "fe" command, and the insight after a page
    // break.
    if (!story.empty() && is_charm_or_omen(g.g_object.id)) {
        pages.append(aftermath).append(story).command("fe", "_製作").append(charcoal);
        return pages.page_break().append(insight).command("co", "製作");
    }
    // Otherwise the story comes last, after even the "co" command. An empty story takes this way
    // too and adds nothing.
    pages.append(insight).command("fe", "_製作").append(charcoal);
    return pages.append(aftermath).command("co", "製作").append(story);
}

void trace_script(GameRoot& g) {
    std::vector<std::string> lines;
    for (const ScriptLine& line : g.g_表示mes.lines) lines.push_back(line.notation());
    ui::temp_tracehis(g, cat(" g_表示mes=", base::join(lines, ",")));
}

}  // namespace

void 製作実行(GameRoot& g, ItemId recipe_id, const ConsumptionPlan& plan) {
    const ItemMasterRecord& recipe = g.アイテムマスタ[recipe_id];
    ui::temp_tracehis(g, cat("func_make id=", recipe_id, " num=", g.g_object.makecook_num));
    if (!begin_making(g, RecipeKind::craft, recipe)) return;

    // The things are finished only when the time has passed, so a midnight on the way spares them.
    const Script charcoal = consume(g, plan);
    spend_time(g, RecipeKind::craft, recipe);
    // She has skill to spare when the recipe asks at most a quarter of her dexterity: with 40, a
    // recipe of 10 qualifies and one of 11 does not. It is set before `roll_batch`, whose
    // enhancement roll reads it, and before training can change the dexterity.
    g.g_object.余裕 = recipe.必要器用さ <= g.器用さ / 4;
    const Script made = deliver(g, roll_batch(g, recipe));

    特殊開示チェック_製作時(g);
    g.g_object.必要器用さ = recipe.必要器用さ;
    results::zscore(g, results::ScoredAction::製作);
    const Script growth = train_dexterity(g, recipe);
    const std::string reminder = world::野生化改善チェック(g, world::Handiwork::craft);
    const Script story = events::ev判定_製作時(g);
    // Raised before `closing_pages` asks for the aftermath, so that whatever that call reads finds
    // the flag already set.
    if (!story.empty()) g.g_object.特殊災害禁止 = true;

    ease_illnesses(g, recipe.cost.minutes);
    world::シール条件判定用_アイテムカウント(g, g.g_object.id);
    world::レア度チェック(g, g.g_object.id);

    g.g_表示mes.command("%p", "製作").append(made).append(growth).page(reminder);
    g.g_表示mes.append(closing_pages(g, story, charcoal));
    trace_script(g);
    ui::temp_tracehis(g, "endof_func_make");
    ui::mes表示準備(g);
}

}  // namespace craft
