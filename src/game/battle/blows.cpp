/*
 * Works out the blows of a turn and builds their pages as a `Script`. `戦闘` clears the scratch
 * state and rolls who strikes first; `連続表示` lets that side strike, then adds the result, a
 * follow-up if one is due, and what comes next. The steps pass their results on through `ダメージ` and
 * `g_object`, so the page builders must run after the blow they describe. `e_hp` and `p_hp` fall
 * while the pages are built, which tells later steps whether a side still stands.
 */
#include "game/battle/blows.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/companions.h"
#include "game/battle/cries.h"
#include "game/battle/enemy.h"
#include "game/battle/hits.h"
#include "game/battle/turns.h"
#include "game/body/equipment.h"
#include "game/body/slots.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/events/judgements.h"
#include "game/turn/favorite.h"
#include "game/ui/message.h"
#include "game/world/stamina.h"

namespace battle {
namespace {

constexpr int page_time_ms = 800;
constexpr int follow_up_picture_bonus = 20;

void begin_turn(GameRoot& g) {
    ActionScratch& fight = g.g_object;
    g.turn_num = 0;
    ++fight.総ターン数;
    fight.壊れたmes.clear();
    fight.病気治ったフラグ.reset();
    fight.auto_mes_t = page_time_ms;
    fight.連撃ダメージ = 0;
    fight.koro_flag1 = fight.koro_flag2 = fight.tori_flag = false;
    fight.投擲物id.reset();
    fight.素手攻撃 = false;
    fight.p_hp = g.体力;
    fight.pre_bat_flag = false;
}

// Asked for her follow-up alone; the enemy's depends on speed only. One illness or one empty gauge
// rules it out.
bool is_in_form(const GameRoot& g) {
    const bool composed = base::is_one_of(g.感情, Emotion::穏やか, Emotion::ご機嫌);
    return composed && g.g_病気arr.empty() && g.睡眠 > 0 && g.渇き > 0;
}

// The quicker side strikes first, and twice when its roll is double the other's.
void roll_initiative(GameRoot& g) {
    BattleAction& fight = g.g_object;
    const double agility =
        g.敏捷性 * fight.装備変更調整敏捷性 * fight.叫ぶ時調整敏捷性 * fight.投擲調整敏捷性;
    const int hers = base::ceil_int(core::vary(g, base::round_int(agility)) * fight.strat_ag_ef);
    const int theirs = core::vary(g, fight.e_ag);
    // Spent by this roll, so it does not carry over to the next turn.
    fight.strat_ag_ef = 1;
    // With 20 against 10 she follows up if in form, with 15 against 10 she merely strikes first,
    // and with 10 against 20 the enemy follows up. A tie gives her the first blow.
    fight.連撃発生flag = (hers >= 2 * theirs && is_in_form(g)) || 2 * hers <= theirs;
    g.turn = hers >= theirs ? Side::heroine : Side::enemy;
}

// No defence stops a blow altogether: under a fifth of the attack, it becomes a tenth to a fifth.
int at_least_a_graze(GameRoot& g, int damage, int attack) {
    // An attack of 50 with 3 damage left is below 10, so the damage becomes 5 plus a roll of 5.
    // The final bound covers an attack too small for that, even 0.
    if (damage < attack * 0.2) {
        const int tenth = base::ceil_int(attack * 0.1);
        damage = tenth + core::rnd(g, tenth);
    }
    return std::max(damage, 1);
}

// Completes `ダメージ`, and derives the follow-up from it.
void settle_damage(GameRoot& g, int attack, int defence) {
    g.ダメージ = at_least_a_graze(g, g.ダメージ, attack);
    if (!g.g_object.連撃発生flag) return;
    // The defence has already been taken off the damage, and the follow-up loses it again: 60
    // against a defence of 10 gives 20 plus a roll of 30, less 10.
    const int damage = g.ダメージ / 3 + core::rnd(g, g.ダメージ / 2) - defence;
    g.g_object.連撃ダメージ = at_least_a_graze(g, damage, attack);
}

// Weakens her blow when she is out of sleep or water, and returns the announcement.
std::string 状態異常による調整(GameRoot& g) {
    if (!is_weakened(g)) return {};
    // A damage of 45 becomes 40 when sleep alone is gone, 31 when water alone is, and 22 when both
    // are.
    const double factor = g.渇き != 0 ? 0.9 : g.睡眠 != 0 ? 0.7 : 0.5;
    g.ダメージ = base::floor_int(g.ダメージ * factor);
    return "しかし力が出ない！";
}

// A critical hit doubles the damage in place of the affinity, and a poor weapon never makes one.
void apply_affinity(GameRoot& g) {
    const ItemId weapon = body::equipped_id(g, Slot::weapon);
    const double factor = affinity(g, weapon != 0 ? g.アイテムマスタ[weapon].armo_type : bare_hands_type);
    // At an affinity of 1.5, 40 becomes 60, or 80 on a critical hit. At 2 a critical changes the
    // message but not the amount, and at 0.8, where bare hands start, there is none.
    const bool critical = !is_weakened(g) && factor >= 1 && core::chance(g, factor > 1 ? 30 : 10);
    g.ダメージ = base::round_int(g.ダメージ * (critical ? 2 : factor));
    g.g_object.クリティカルヒット = critical;
    g.g_object.dmg_mes = critical ? "クリティカルヒット！" : "ダメージ！";
}

// A blow that breaks the weapon counts as bare-handed.
void use_weapon(GameRoot& g) {
    body::装備耐久チェック(g, Slot::weapon);
    if (const ItemId weapon = body::equipped_id(g, Slot::weapon)) {
        count_knife_use(g, weapon);
    } else {
        g.g_object.素手攻撃 = true;
        g.g_object.noarmo_exp_st_p = 1.5;
    }
    turn::favorite更新(g, Slot::weapon);
}

// This and the enemy's blow return their announcement.
Script heroine_strikes(GameRoot& g) {
    BattleAction& fight = g.g_object;
    // May drop below zero against a strong defence; `settle_damage` later lifts it to a graze.
    g.ダメージ = core::vary(g, g.攻撃力, base::floor_int(g.腕力 / 2)) - fight.e_df;
    const std::string 力が出ないアナウンス = 状態異常による調整(g);
    apply_affinity(g);
    g.ダメージ = base::ceil_int(g.ダメージ * fight.strat_st_ef);
    fight.strat_st_ef = 1;
    // He comes after the factors, so his strength counts in full, and before the settling, so the
    // follow-up grows with it.
    let_dog_join(g);
    settle_damage(g, g.攻撃力, fight.e_df);
    fight.e_hp -= g.ダメージ;
    use_weapon(g);

    const std::string cry = draw_cry(g, attack_cries);
    const std::string attack = base::cat(g.名前, "の攻撃！！", 力が出ないアナウンス);
    // `まとめmes_arr` stays empty on this path, so the result page shows the damage without repeating
    // the announcement.
    if (fight.koro_flag1) return Script{}.page({cry, attack, "コロも加勢した！"}).wait(500);
    fight.まとめmes_arr = {cry, attack};
    return Script{}.page({cry, attack}).wait(500);
}

Script enemy_strikes(GameRoot& g) {
    BattleAction& fight = g.g_object;
    // A companion takes the roll as it is, before her defence: a roll of 30 against a defence of
    // 12 costs her 18 but a companion 30.
    fight.身代わり受け用ダメージ = core::vary(g, fight.e_st);
    g.ダメージ = fight.身代わり受け用ダメージ - g.守備力;
    settle_damage(g, fight.e_st, g.守備力);
    // The follow-up was already settled above, so it can still reach her after a companion took
    // this blow.
    if (!let_companion_cover(g)) {
        fight.p_hp -= g.ダメージ;
        if (fight.p_hp > 0) suffer_side_effects(g);
    }

    const std::string attack = enemy_kind(g) == EnemyKind::animal
                                   ? base::cat(fight.e_name0, "が", g.動物マスタ[g.id].bat_mes)
                                   : base::cat(fight.e_name0, "が攻撃してきた。");
    fight.まとめmes_arr = {attack};
    return Script{}.page(attack).wait(600);
}

// The announcement stays on screen while its result is added below it.
Script repeated_announcement(const GameRoot& g) {
    Script script;
    for (const std::string& line : g.g_object.まとめmes_arr) script.say(line);
    return script;
}

Script breakage_pages(const GameRoot& g) {
    const Script& broken = g.g_object.壊れたmes;
    return broken.empty() ? Script{} : Script{}.command("%p", "1").append(broken).page_break();
}

Script hit_pages(GameRoot& g) {
    BattleAction& fight = g.g_object;
    Script script = 揺れ設定(g, g.ダメージ).command("da", "_ダメージ").append(repeated_announcement(g));
    script.say(draw_cry(g, pain_cries)).say(hurt_line(g)).page_break();
    // A fatal hit ends here without picture, breakage or story event, and `連撃` sees the same
    // `p_hp` and stays out.
    if (fight.p_hp <= 0) return script;

    script.append(damage_picture(g, g.ダメージ, 0)).command("&d", "発生した病気");
    // When a follow-up is due, this command is left to `enemy_follows_up`.
    if (!fight.連撃発生flag) script.command("fe", "_戦闘受け");
    script.append(breakage_pages(g));
    const Script story = events::ev判定_攻撃受け時(g);
    // A story event cancels the follow-up, which works because `連撃` is asked after these pages are
    // built.
    if (!story.empty()) fight.連撃発生flag = false;
    return script.append(story).page_break();
}

Script heroine_follows_up(GameRoot& g) {
    BattleAction& fight = g.g_object;
    const std::string cry = draw_cry(g, follow_up_cries);
    const std::string attack = g.名前 + "の追撃！！";
    Script script;
    script.page({cry, attack}).wait(600);
    script.page({cry, attack, base::cat(fight.e_name0, "に", fight.連撃ダメージ, "のダメージ！！")});
    body::装備耐久チェック(g, Slot::weapon);
    fight.e_hp -= fight.連撃ダメージ;
    return script.append(breakage_pages(g));
}

// No companion covers this one, and it carries no toxins.
Script enemy_follows_up(GameRoot& g) {
    BattleAction& fight = g.g_object;
    const int damage = fight.連撃ダメージ;
    const std::string cry = draw_cry(g, second_hit_cries);
    Script script;
    script.page(cry).wait(600).append(揺れ設定(g, damage)).command("da", "_連撃ダメージ");
    script.page({cry, base::cat("追撃で", damage, "のダメージを受けた！！")});
    fight.p_hp -= damage;
    world::腹中チェック_val(g, damage);
    if (fight.p_hp <= 0) return script;

    const bool last_hit_had_no_picture = fight.strip_id && fight.strip_id->empty();
    if (last_hit_had_no_picture) script.append(damage_picture(g, damage, follow_up_picture_bonus));
    script.command("fe", "_戦闘受け");
    body::装備耐久チェック(g, Slot::armour);
    return script.append(breakage_pages(g));
}

// The follow-up, when it is due and its target still stands.
Script 連撃(GameRoot& g) {
    const bool hers = g.turn == Side::heroine;
    if (!g.g_object.連撃発生flag || (hers ? g.g_object.e_hp : g.g_object.p_hp) <= 0) return {};
    return Script{}.wait(800).append(hers ? heroine_follows_up(g) : enemy_follows_up(g));
}

}  // namespace

void 戦闘(GameRoot& g) {
    begin_turn(g);
    roll_initiative(g);
    ui::play_script(g, Script{}.command("11").append(連続表示(g)));
}

Script 連続表示(GameRoot& g) {
    BattleAction& fight = g.g_object;
    ++g.turn_num;
    fight.まとめmes_arr.clear();
    fight.クリティカルヒット = false;
    // The flag and the damage may still stand from the first blow, and `settle_damage` would work
    // out a new follow-up from them.
    if (g.turn_num == 2) {  // only the side that strikes first can follow up
        fight.連撃発生flag = false;
        fight.連撃ダメージ = 0;
    }
    Script script = g.turn == Side::heroine ? heroine_strikes(g) : enemy_strikes(g);
    script.append(連続表示2(g));
    script.append(連撃(g));
    return script.append(継続判定(g));
}

Script 連続表示2(GameRoot& g) {
    const BattleAction& fight = g.g_object;
    if (g.turn == Side::heroine) {
        return repeated_announcement(g)
            .say(base::cat(fight.e_name0, "に", g.ダメージ, "の", fight.dmg_mes))
            .command("fe", "_戦闘攻め")
            .append(fight.壊れたmes)
            .page_break();
    }
    // She took nothing herself, so the shake, the cry of pain and the illness command of
    // `hit_pages` are passed over.
    if (fight.koro_flag2 || fight.tori_flag) return repeated_announcement(g).append(cover_pages(g));
    return hit_pages(g);
}

Script 揺れ設定(const GameRoot& g, int damage) {
    // Fractions of her full stamina. The heavy one is tested first, or the medium test would catch
    // those hits as well.
    const auto [heavy, medium] = core::m_strip_obj.閾値p_arr;
    if (damage >= g.最大体力 * heavy) return Script{}.command("%s", "_b2");
    if (damage >= g.最大体力 * medium) return Script{}.command("%s", "_b1");
    return Script{}.command("%s");
}

}  // namespace battle
