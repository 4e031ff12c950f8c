/*
 * Settles an attempt to run in two steps. 逃げる rolls both agilities into `g_object` and plays a
 * page whose last command leads to 逃げる2, so the rolls must last until then. 逃げる2 charges time and
 * stamina, and then either takes her out of the fight with growth and the story's answer, or lets
 * the enemy use its turn to strike. The count of attempts feeds both the next roll and the growth
 * on escape.
 */
#include "game/battle/flight.h"

#include <array>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "game/battle/cries.h"
#include "game/battle/defeat.h"
#include "game/battle/enemy.h"
#include "game/battle/hits.h"
#include "game/battle/parting.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/turn/clock.h"
#include "game/turn/status.h"
#include "game/ui/message.h"
#include "game/ui/trace.h"
#include "game/world/exploration.h"
#include "game/world/larder.h"
#include "game/world/revival.h"

namespace battle {
namespace {

constexpr int page_time_ms = 1000;
constexpr int minutes_per_attempt = 3;
constexpr int bonus_per_earlier_attempt = 20;
constexpr int least_damage = 2;

constexpr std::array relentless_enemies{core::m_ヘリid,     core::m_武装したゴリラid, core::m_ライオンid,
                                        core::m_救助隊員id, core::m_サメid,           core::m_密猟者2id};

// For these two a failed roll does not matter, nor does is_inescapable. In return, such an escape
// teaches her nothing.
bool lets_her_go(const GameRoot& g) {
    return base::is_one_of(g.id, core::犬idデータ, core::m_イルカid);
}

// With only_normal_ev set she can outrun even the relentless ones. The tiger holds her only once
// its flag is set, while the ambush flag holds her whatever the enemy's id.
bool is_inescapable(const GameRoot& g) {
    if (g.g_gameinfo.only_normal_ev) return false;
    const bool roused_tiger = g.id == core::m_サーベルタイガーid && g.g_ev.e7.id3_o.f;
    const bool agents_ambush = g.g_ev.e8.id6_o.f;
    return roused_tiger || agents_ambush || base::contains(relentless_enemies, g.id);
}

// When running took her last stamina, appends her revival or her death. Returns whether she lives.
bool survive_running(GameRoot& g, Script& script) {
    // The cost of running came off 体力 itself, so the fight's own copy has to be brought up to date
    // before it is used again.
    g.g_object.p_hp = g.体力;
    if (g.体力 > 0) return true;
    Script collapse;
    collapse.command("%p", "4").command("00").append(fall_page(g, "逃げるうちに体力が底をついた。"));
    if (!world::お守り判定(g)) {
        script.append(defeat_pages(g, collapse));
        return false;
    }
    script.append(collapse).append(g.g_object.復活mes);
    g.g_object.p_hp = base::round_int(g.最大体力 / 2.0);
    return true;
}

// The quicker the enemy, the more each attempt teaches her.
int lesson_per_attempt(const GameRoot& g) {
    // With an agility of 100, an enemy at 201 gives 4, one at 150 gives 3, one at 50 gives 2 and
    // one at 49 gives 1.
    const int theirs = g.g_object.e_ag;
    if (theirs > 2 * g.敏捷性) return 4;
    if (theirs > g.敏捷性) return 3;
    return theirs >= 0.5 * g.敏捷性 ? 2 : 1;
}

Script get_away(GameRoot& g) {
    world::探索度減算(g, 1);
    if (lets_her_go(g)) g.exp敏捷性蓄積num = 0;
    // 逃げる has already counted the present attempt. Getting away on the third from an enemy worth 3
    // gives 9 to both agility and stamina.
    const int lesson = g.exp敏捷性蓄積num * lesson_per_attempt(g);
    Script script;
    script.command("%p", "4").command("00").page("逃げ切りました。");
    script.append(gain_experience(g, {{turn::Stat::敏捷性, lesson}, {turn::Stat::体力, lesson}}, "逃亡時"));

    ++g.g_称号関連obj.逃亡数;
    if (enemy_kind(g) == EnemyKind::rival) grow_by_a_day(rival_in_fight(g));
    if (enemy_kind(g) == EnemyKind::animal) mind::rec(g, "do_es", {.id = g.id});

    leave_battle(g);
    const Script story = events::ev判定戦闘逃亡時(g, g.id);
    // The story is asked first although its pages come last, because disaster_pages_before depends
    // on its answer and on the scene it leaves. The exchange empties the stored pages so that they
    // play once.
    script.append(disaster_pages_before(g, story)).append(std::exchange(g.g_object.cmdopen_mes_arr2, {}));
    return script.page_break().append(story).page_break().append(world::return_rat_dmg_mes(g));
}

Script stand_the_hit(GameRoot& g) {
    Script script = damage_picture(g, g.ダメージ, 0);
    script.command("&d", "発生した病気").append(g.g_object.壊れたmes).command("fe", "_戦闘受け");
    const Script story = events::ev判定_攻撃受け時(g);
    return script.append(story.empty() ? Script{}.wait(1000) : story).command("&g", "戦闘継続");
}

Script fall_to_the_hit(GameRoot& g) {
    Script script;
    script.wait(1000);
    // `turn` is already the enemy's here, so 戦闘終了 will read the end as her defeat.
    if (!survive_blow(g, script)) return script.command("&g", "戦闘終了");
    return script.append(g.g_object.壊れたmes).command("&g", "戦闘継続");
}

// A failed attempt costs a quarter of a blow, and is the enemy's whole turn.
Script get_caught(GameRoot& g) {
    BattleAction& fight = g.g_object;
    g.turn = Side::enemy;
    // A roll of 90 against a defence of 50 leaves 40 and costs 10. Where her defence matches or
    // exceeds the roll, the quarter is 0 or less and least_damage applies.
    const int quarter = base::floor_int((core::vary(g, fight.e_st) - g.守備力) / 4.0);
    g.ダメージ = quarter > 0 ? quarter : least_damage;
    // The damage must be set by now, since the food burnt depends on it.
    suffer_side_effects(g);
    fight.p_hp -= g.ダメージ;

    Script script;
    script.command("%p", "4").page(fight.状態で逃げられないアナウンス + "逃げ切れなかった！");
    script.command("%s").command("da", "_ダメージ").page({draw_cry(g, caught_cries), hurt_line(g)});
    return script.append(fight.p_hp > 0 ? stand_the_hit(g) : fall_to_the_hit(g));
}

}  // namespace

void 逃げる(GameRoot& g) {
    ActionScratch& fight = g.g_object;
    fight.auto_mes_t = page_time_ms;
    // Taken before the count goes up: the first attempt has no bonus, the third has 40.
    const int persistence = bonus_per_earlier_attempt * g.exp敏捷性蓄積num;
    ++g.exp敏捷性蓄積num;

    g.戦闘時敏捷性 = base::to_int(g.敏捷性);
    // The strategy's factor weighs on the bonus too: a roll of 60 with a bonus of 40 and a factor
    // of 0.8 gives 80.
    fight.tp_ag = base::ceil_int((core::vary(g, g.戦闘時敏捷性) + persistence) * fight.strat_ag_ef);
    fight.te_ag = core::vary(g, fight.e_ag);
    // The strategy's factors are spent here, so a second attempt does not profit from them again.
    fight.strat_ag_ef = fight.strat_st_ef = 1;
    fight.状態で逃げられないアナウンス = is_weakened(g) ? "しかし力が入らず" : "";
    ui::play_script(g, Script{}.command("11").page("あなたには構ってられないの。").command("&g", "逃げる2"));
}

Script 逃げる2(GameRoot& g) {
    ui::temp_tracehis(g, "f_fight_escape");
    turn::時間加算(g, minutes_per_attempt);
    turn::ステ減少(g, turn::Exertion::戦闘逃亡図る);
    Script script;
    if (survive_running(g, script)) {
        // A tie goes to her.
        const bool outran = g.g_object.tp_ag >= g.g_object.te_ag && !is_inescapable(g);
        script.append(outran || lets_her_go(g) ? get_away(g) : get_caught(g));
    }
    return traced(g, script, "eof_fight_escape");
}

}  // namespace battle
