/*
 * Fills the shared record `g_object` for a new fight, once the caller has named the enemy. The
 * three entry points are nested: the story's start calls the plain start, which calls the set-up.
 * Since the set-up overwrites flags and factors, whatever an outer step wants to differ must be
 * set after it returns.
 */
#include "game/battle/setup.h"

#include "base/list.h"
#include "game/battle/enemy.h"
#include "game/core/game_root.h"
#include "game/core/table.h"
#include "game/turn/scene.h"

namespace battle {
namespace {

struct StrategyFactors {
    double strength = 1;
    double agility = 1;
};

// By strategy. A 0.6 cuts a first escape roll of 100 to 60, and 1.5 raises it to 150.
constexpr Table<Strategy, StrategyFactors, 0, 4> strategy_factors{
    {{{1, 1}, {1, 0.6}, {1, 0.6}, {1.5, 1.5}, {1, 0.8}}}};

// The first reason that applies is the one she gives, so the order is one of precedence. Low
// stamina is a tenth of a maximum up to 300, and 30 above that: a maximum of 200 refuses at 20,
// one of 500 at 30.
ThrowRefusal judge_throwing(const GameRoot& g) {
    if (g.g_object.投擲不可) return ThrowRefusal::too_close;
    if (g.g_object.throw_ban) return ThrowRefusal::banned;
    if (base::is_one_of(g.感情, Emotion::野生化, Emotion::錯乱, Emotion::無気力)) return ThrowRefusal::upset;
    const double low_stamina = g.最大体力 <= 300 ? g.最大体力 * 0.1 : 30;
    if (g.体力 <= low_stamina) return ThrowRefusal::exhausted;
    if (g.睡眠 < g.最大睡眠 * 0.3) return ThrowRefusal::sleepy;
    return g.g_病気arr.empty() ? ThrowRefusal::none : ThrowRefusal::ill;
}

// A refused throw keeps its button, greyed, so that a tap can say why.
void offer_throwing(GameRoot& g) {
    if (!g.g_cmdopenチェック_obj.投擲) return;
    g.g_object.投擲不可理由id = judge_throwing(g);
    throw_button(g)["mc_back"].go_to(g.g_object.投擲不可理由id == ThrowRefusal::none ? "活性" : "不活性");
    throw_button(g).show();
}

// The heart is used without a new action, so the record may still describe her last fight.
void forget_last_encounter(ActionScratch& action) {
    action.throw_ban = false;
    action.投擲不可 = false;
    action.pre_bat_flag = false;
    action.叫ぶ時調整敏捷性 = 1;
}

}  // namespace

void 戦闘事前処理(GameRoot& g) {
    ++g.g_称号関連obj.a_en_num;
    muster_enemy(g);
    offer_throwing(g);

    BattleAction& fight = g.g_object;
    fight.戦闘中 = true;
    fight.story_fight = false;
    fight.総ターン数 = 0;
    // Blows come off this copy, so it has to start from her present stamina.
    fight.p_hp = g.体力;
    fight.noarmo_exp_st_p = 1;
    fight.装備変更調整敏捷性 = 1;
    fight.投擲調整敏捷性 = 1;
    fight.投げturn = false;
    fight.投擲物id.reset();
    // A tool left here from an earlier fight would be handed to her again by the next victory.
    fight.退避道具obj.reset();

    // The strategy counts for nothing while she travels.
    const StrategyFactors factors = turn::is_travelling(g) ? StrategyFactors{} : strategy_factors[g.g_strat];
    fight.strat_st_ef = factors.strength;
    fight.strat_ag_ef = factors.agility;
}

void start_battle(GameRoot& g) {
    戦闘事前処理(g);
    turn::change_scene(g, Scene::battle);
    g.exp敏捷性蓄積num = 0;
}

void start_story_battle(GameRoot& g, AnimalId enemy) {
    g.id = enemy;
    g.g_object.btr = false;
    // Has to come before start_battle, since the judgement on throwing reads two of these flags.
    if (enemy_kind(g) == EnemyKind::phantom) forget_last_encounter(g.g_object);
    start_battle(g);
    // Set last because the set-up has just cleared it.
    g.g_object.story_fight = true;
}

stage::Element& throw_button(GameRoot& g) {
    return g.win_main["mc_bat_cmdbtn.btn_3"];
}

}  // namespace battle
