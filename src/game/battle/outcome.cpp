/*
 * Closes a fight. 戦闘終了 first asks whether she outlived the turn, and then the side whose turn it
 * was counts as the winner. A victory settles spoils, growth and records while `g` still names the
 * beaten enemy, leaves the battle, and only then asks the story. The enemy's kind decides what she
 * learns and what is recorded. The pages are put together in the order of telling, which is not
 * always the order in which their effects happen.
 */
#include "game/battle/outcome.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/defeat.h"
#include "game/battle/enemy.h"
#include "game/battle/parting.h"
#include "game/battle/spoils.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/events/backlog.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/turn/illness.h"
#include "game/ui/trace.h"
#include "game/world/exploration.h"
#include "game/world/inventory.h"
#include "game/world/larder.h"

namespace battle {
namespace {

// These are tested before `big`, so beating one gets an entry of its own and never adds to the
// count of great beasts.
constexpr std::array story_enemies{
    core::m_イルカid,     core::犬idデータ,           core::m_救助隊員id,
    core::m_密猟者id,     core::m_ブラックタイガーid, core::m_ホワイトタイガーid,
    core::m_海賊リーダid, core::m_海賊の集団id,       core::m_ヘリid};

constexpr int agility_per_escape_attempt = 3;

// Animals carry their own values, while a girl is worth the same amount in all three: 40 from the
// top ranks, 20 from rank group 3 and 10 otherwise.
AnimalMasterRecord::Experience enemy_experience(GameRoot& g) {
    const EnemyKind kind = enemy_kind(g);
    if (kind == EnemyKind::animal) return g.動物マスタ[g.id].exp;
    if (kind == EnemyKind::phantom) return {50, 50, 50};
    const RivalRecord& rival = rival_in_fight(g);
    const int amount = is_top_ranked(rival) ? 40 : rival.rank_gr_id == 3 ? 20 : 10;
    return {amount, amount, amount};
}

// Failed escapes pay off here as well: a base of 10 in agility after two attempts becomes 10 + 2 *
// 3 = 16. Only the strength gain is scaled by noarmo_exp_st_p, which the set-up puts at 1.
Script grow_from_victory(GameRoot& g) {
    const auto [hp, st, ag] = enemy_experience(g);
    return gain_experience(g,
                           {{turn::Stat::体力, hp},
                            {turn::Stat::腕力, base::round_int(st * g.g_object.noarmo_exp_st_p)},
                            {turn::Stat::敏捷性, ag + agility_per_escape_attempt * g.exp敏捷性蓄積num}},
                           "戦闘勝利");
}

void record_beaten_animal(GameRoot& g) {
    if (base::contains(story_enemies, g.id)) {
        mind::rec(g, "ev_ba", {.id = g.id});
    } else if (g.動物マスタ[g.id].big) {
        ++g.g_称号関連obj.猛獣討伐数;
        // A throw takes precedence: the equipped weapon is named only when nothing was thrown in
        // this fight.
        const ItemId weapon = g.g_object.投擲物id.value_or(body::equipped_id(g, Slot::weapon));
        mind::rec(g, "bat_ba", {.動物id = g.id, .武器id = weapon});
    } else {
        mind::rec(g, "do_bat", {.id = g.id});
    }
    world::シール条件判定用_討伐カウント(g, g.id);
}

// Returns the line that counts the rivals left.
std::string record_beaten_rival(GameRoot& g) {
    // The flag is set before the loops below, so the beaten girl neither grows with the top ranks
    // nor counts among those left.
    rival_in_fight(g).beaten_flag = true;
    // This list counts girls from 1 and the pointer from 0, so pointer 4 removes entry 5. Shouting
    // draws no rival once the list is empty.
    std::erase(g.g_btr_alive_jk_rank_arr, g.g_object.btr_jk_no_pointer + 1);
    for (RivalRecord& other : g.g_btr_arr) {
        if (is_top_ranked(other) && !other.beaten_flag) grow_by_a_day(other);
    }
    const auto left = base::count(g.g_btr_arr, false, &RivalRecord::beaten_flag);
    const std::string& name = g.g_object.e_name;
    if (left > 0) {
        events::add_backlog(g, base::cat(name, "を倒した。残りのJKは", left, "人です。"));
        return base::cat("残りのJKは", left, "人です。");
    }
    const int beaten = base::count(g.g_btr_arr);
    events::add_backlog(g, base::cat(name, "を倒した。これで", beaten, "人すべてのJKを倒しました！"));
    return base::cat("おめでとう！これで", beaten, "人すべてのJKを倒しました！");
}

// Returns what there is to say about a beaten girl.
std::string record_victory(GameRoot& g) {
    ++g.g_称号関連obj.戦闘完了数;
    const EnemyKind kind = enemy_kind(g);
    if (kind == EnemyKind::rival) return record_beaten_rival(g);
    if (kind == EnemyKind::phantom) {
        mind::rec(g, "ev_jk", {.name_no = g.g_ev.e4.id1_o.jk_no});
        return "あなたの英霊が祭壇に宿りました。";
    }
    record_beaten_animal(g);
    return {};
}

// A fight stirs hallucinations up by 1 where fishing and shouting ease them, and recovery is
// judged on the raised value.
void cool_down(GameRoot& g) {
    if (turn::風邪値増減(g, turn::Exposure::戦闘終了)) turn::病気発生判定(g, Illness::cold);
    turn::毒回復判定(g);
    turn::幻覚増減(g, 1, 1);
    turn::幻覚回復判定(g);
}

Script victory(GameRoot& g) {
    ActionScratch& fight = g.g_object;
    Script script;
    script.command("時間", minutes_per_turn).page({"やった！！", fight.e_name + "を打ちのめした。"});

    fight.入手アイテムarr = roll_spoils(g);
    // Growth is applied before the spoils are collected, but its pages wait until after theirs.
    const Script growth = grow_from_victory(g);
    world::探索度減算(g, 2);
    script.page(collect_spoils(g, fight.入手アイテムarr)).command("co", "戦闘終了時").append(growth);
    // A tool put aside by a throw goes back to the end of her tools. The exchange empties the
    // slot, so it cannot come back twice.
    if (const auto thrown = std::exchange(fight.退避道具obj, {})) g.道具詳細.push_back(*thrown);
    // This must precede leave_battle and the story: it reads the enemy's kind and id, which a
    // following fight would replace.
    script.page(record_victory(g));
    cool_down(g);

    // The story is asked after she has left, because it may start the next fight.
    leave_battle(g);
    const Script story = events::ev判定_戦闘勝利時(g, g.id);
    script.command("&d", "治った病気").append(std::exchange(fight.cmdopen_mes_arr2, {}));
    // Needs both the story's answer and the scene as it stands after that answer, hence its place
    // after the two calls above.
    script.command("&d", "発生した病気").append(disaster_pages_before(g, story));
    return script.append(story).page_break().append(world::return_rat_dmg_mes(g));
}

Script defeat(GameRoot& g) {
    const Script words = last_words(g, struck_down_page(g));
    return defeat_pages(g, Script{}.command("時間", minutes_per_turn).append(words));
}

}  // namespace

// get_caught leaves `turn` with the enemy before it leads here, so a fatal failed escape takes the
// path of defeat.
Script 戦闘終了(GameRoot& g) {
    ui::temp_tracehis(g, "f_fight_quit");
    Script script;
    script.command("00").command("%p", "4");
    // Even a victory is her death when it took her last stamina.
    if (survive_turn(g, script)) script.append(g.turn == Side::heroine ? victory(g) : defeat(g));
    return traced(g, script, "eof_fight_quit");
}

}  // namespace battle
