/*
 * Rolls whether the dog adds to her blow and whether a bird or the dog takes the enemy's.
 * `let_companion_cover` takes the damage off the companion at once and leaves a flag, and for a
 * bird its index, in `g_object`. `cover_pages` relies on these afterwards and removes a companion
 * whose stamina has gone below 0.
 */
#include "game/battle/companions.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/mind/diary_log.h"

namespace battle {
namespace {

constexpr int dog_joins_chance = 60;
constexpr int dog_covers_chance = 80;
constexpr int bird_covers_chance = 60;
constexpr int dog_death_diary_event = 30;

Script dog_covered(GameRoot& g) {
    Script script;
    script.say(base::cat("そのときコロが前に飛び出し", g.名前, "をかばって",
                         g.g_object.身代わり受け用ダメージ, "のダメージを受けた！！"));
    RadioChain::Dog& dog = g.g_ev.e1.koro_o;
    if (dog.hp < 0) {
        // Ends his part in later blows, as both rolls for him ask for this flag first.
        dog.f = false;
        script.page("コロは静かに息を引き取った。");
        mind::rec(g, "do_ev", {.id = dog_death_diary_event});
    }
    return script.page_break();
}

Script bird_covered(GameRoot& g) {
    // A copy, since the name is still needed after the bird is erased from the list.
    const CompanionBird bird = g.g_mytori_arr.at(g.g_object.tori_no);
    Script script;
    script.say(base::cat("鳥", bird.name, "がかばって", g.g_object.身代わり受け用ダメージ,
                         "のダメージを受けた！！"));
    if (bird.hp < 0) {
        base::erase_at(g.g_mytori_arr, g.g_object.tori_no);
        script.command("%p", "鳥表示").say(base::cat("鳥", bird.name, "はどこかに飛び去っていった。"));
    }
    return script.page_break();
}

}  // namespace

void let_dog_join(GameRoot& g) {
    const RadioChain::Dog& dog = g.g_ev.e1.koro_o;
    if (!dog.f || !core::chance(g, dog_joins_chance)) return;
    g.g_object.koro_flag1 = true;
    g.ダメージ += dog.st;
}

// A bird steps in whatever the blow; the dog only when it would leave her in danger.
bool let_companion_cover(GameRoot& g) {
    BattleAction& fight = g.g_object;
    RadioChain::Dog& dog = g.g_ev.e1.koro_o;
    // The dog is asked only when no bird steps in. With a full stamina of 100 and a damage of 20,
    // he moves when she has 45, which would fall to 25, but not when she has 60, which would fall
    // to 40.
    if (!g.g_mytori_arr.empty() && core::chance(g, bird_covers_chance)) {
        fight.tori_flag = true;
        fight.tori_no = core::pick_index(g, g.g_mytori_arr);
        g.g_mytori_arr[fight.tori_no].hp -= fight.身代わり受け用ダメージ;
    } else if (dog.f && core::chance(g, dog_covers_chance) && fight.p_hp - g.ダメージ <= g.最大体力 * 0.3) {
        fight.koro_flag2 = true;
        dog.hp -= fight.身代わり受け用ダメージ;
    }
    return fight.tori_flag || fight.koro_flag2;
}

Script cover_pages(GameRoot& g) {
    return g.g_object.koro_flag2 ? dog_covered(g) : bird_covered(g);
}

}  // namespace battle
