/*
 * Lets her shout and finds out who answers. 叫ぶ pays the cost, rolls how far the shout carries and
 * asks the story first. If the story does not take over, the roll brings a rival, an animal or
 * nobody, and a fight starts in `g` at once while the page that tells of it is kept for the
 * script. Whether the scene has become a battle then decides the order of the last pages.
 */
#include "game/battle/shout.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/late_game.h"
#include "game/battle/setup.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/mind/emotion.h"
#include "game/turn/aftermath.h"
#include "game/turn/illness.h"
#include "game/turn/scene.h"
#include "game/turn/status.h"
#include "game/ui/message.h"
#include "game/world/encounter_tables.h"
#include "game/world/exploration.h"
#include "game/world/rivals.h"
#include "game/world/stamina.h"

namespace battle {
namespace {

// The size of an extra roll, not a fixed bonus.
constexpr ByTerrain<int> terrain_bonuses{{20, 5, 10, 5, 5, 20}};
constexpr int night_bonus = 30;

// Both by exploration level.
constexpr Numbered<double, 1, 6> level_factors{{1, 1.4, 2, 0.5, 0.5, 0.5}};
constexpr Numbered<int, 1, 6> rival_chances{{5, 30, 60, 80, 80, 80}};

constexpr int highest_roll = 100;
constexpr int highest_unanswered_roll = 20;
constexpr int highest_common_roll = 30;
constexpr int echo_chance = 30;
constexpr int minutes_of_a_shout = 20;
constexpr int minutes_with_the_story = 30;
constexpr double slowed_by_shouting = 0.8;

// Pays for the shout. On false, the reason why she cannot is playing.
bool summon_breath(GameRoot& g) {
    if (mind::錯乱チェック(g, mind::ConfusedCommand::叫ぶ)) return false;
    if (g.感情 == Emotion::無気力) {
        ui::play_script(g, Script{}.say(g.名前 + "には叫ぶ気力が残っていない。"));
        return false;
    }
    world::keep_vitals(g);
    turn::ステ減少(g, turn::Exertion::叫ぶ);
    return world::残存体力チェック(g, world::Effort::shout);
}

// A roll of 50 with 5 for the terrain and 10 for the night is 65. Exploration level 3 doubles it
// to 130, and level 4 halves it to 32.
int roll_reach(GameRoot& g) {
    int roll = core::rnd(g, 100);
    roll += core::rnd(g, terrain_bonuses[g.今の地形]);
    if (g.g_時間帯 == TimeBand::night) roll += core::rnd(g, night_bonus);
    return base::to_int(roll * level_factors[g.g_探索lv]);
}

// She comes in place of the last meeting that the pool held in store.
bool draw_rival(GameRoot& g) {
    if (!g.g_gameinfo.btr || g.g_btr_alive_jk_rank_arr.empty()) return false;
    const int chance = rival_chances[g.g_探索lv];
    // Hunting raises the chance by half, so 60 becomes 90, but not while she travels.
    const bool hunting = g.g_strat == Strategy::hunting && !turn::is_travelling(g);
    if (!core::chance(g, hunting ? base::to_int(chance * 1.5) : chance)) return false;
    world::pick_rival(g);
    // Searching from the back finds the last one, and blanking it keeps the number of meetings in
    // the pool from growing. With none in store the pool stays as it is.
    const auto meeting = std::find(g.encount.rbegin(), g.encount.rend(), EncounterKind::rival);
    if (meeting != g.encount.rend()) *meeting = EncounterKind::nothing;
    return true;
}

// Where no animal of the wanted rarity lives, a commoner one answers.
bool draw_animal(GameRoot& g, const RarityBuckets& animals, bool rare) {
    std::vector<AnimalId> candidates;
    if (rare) {
        // The three rarities are thrown together, so each entry is equally likely whatever its
        // rarity.
        for (const int rarity : {2, 3, 4}) base::append(candidates, animals[rarity]);
    }
    if (candidates.empty()) candidates = animals[1];
    if (candidates.empty()) candidates = animals[0];
    if (candidates.empty()) return false;
    g.id = core::pick(g, candidates);
    return true;
}

// Starts the fight with whoever the roll brings, if anyone, and returns the page that tells of it. The roll
// may pass its highest until the late game's wariness has come off it.
Script answer(GameRoot& g, int roll, const RarityBuckets& animals) {
    // With 40 rolled for wariness, a reach of 130 still comes to 90, which is rare, while one of
    // 55 drops to 15 and goes unanswered.
    if (const int days = days_of_wariness(g); days > 0) roll -= core::rnd(g, days);
    roll = std::min(roll, highest_roll);
    const bool rare = roll > highest_common_roll;
    // Above 30 a rival is tried first. If she comes, draw_animal is not called and no animal is
    // drawn over her. From 21 to 30 only common animals answer.
    const bool rival = rare && draw_rival(g);
    if (rival || (roll > highest_unanswered_roll && draw_animal(g, animals, rare))) {
        start_battle(g);
        // The name in the lines below is also ready only now, since start_battle musters the
        // enemy.
        g.g_object.叫ぶ時調整敏捷性 = slowed_by_shouting;
        const std::string appearance =
            base::cat("突然目の前に", g.g_object.e_name, rival ? "が現れた！！！" : "が現れた！");
        return Script{}.page({appearance, g.g_object.enemy_info, "どうしよう…"});
    }
    const bool echoes = g.今の地形 == Terrain::mountain && core::chance(g, echo_chance);
    return Script{}.page(echoes ? "しかし何も起こらず、ただ声がむなしくこだまするだけであった…"
                                : "しかし何もおこらなかった。");
}

}  // namespace

void 叫ぶ(GameRoot& g) {
    world::探索度加算(g, 1);
    world::探索度減算(g, 1);
    if (!summon_breath(g)) return;

    Script script;
    script.command("%p", "叫ぶ").page(g.名前 + "はその場で叫んだ！").wait(1000);
    const int roll = roll_reach(g);
    // A new action resets the record in `g_object`, so it must begin before answer writes a fight
    // into it.
    core::begin_action(g);
    mind::rec(g, g.感情 == Emotion::野生化 ? "do_cry2" : "do_cry");
    const RarityBuckets animals = world::change_a_enc(g);
    const Script story = events::ev判定_叫び時(g);
    // Story pages normally take the place of any answer. With the flag set, the shout is answered
    // as well and both are told.
    if (!story.empty() && !g.g_object.叫び時キャンセル無しflag) {
        ui::play_script(g, script.command("時間", minutes_with_the_story).append(story));
        return;
    }

    // The fight, if any, begins here, well before its page is appended, because the test of the
    // scene below relies on it.
    const Script outcome = answer(g, roll, animals);
    turn::幻覚増減(g, -10, -10);
    turn::幻覚回復判定(g);
    turn::毒回復判定(g);
    script.command("時間", minutes_of_a_shout).command("fe", "_叫び").command("&d", "治った病気");
    script.append(turn::disaster_pages());
    // In a fight the enemy's appearance has to be the last page. Otherwise the story follows the
    // outcome.
    if (g.scene == Scene::battle) {
        script.append(story).append(outcome);
    } else {
        script.append(outcome).append(story);
    }
    ui::play_script(g, script);
}

}  // namespace battle
