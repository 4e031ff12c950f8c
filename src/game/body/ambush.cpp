// The attack itself: the first blow, the bird that may take it, and how she comes out of it.
#include "game/body/ambush.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "game/battle/companions.h"
#include "game/battle/hits.h"
#include "game/battle/setup.h"
#include "game/body/equipment.h"
#include "game/body/risk.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/mind/diary_log.h"
#include "game/turn/aftermath.h"
#include "game/turn/favorite.h"
#include "game/turn/scene.h"
#include "game/world/encounters.h"
#include "game/world/facilities.h"
#include "game/world/island.h"
#include "game/world/revival.h"
#include "game/world/stamina.h"

namespace body {
namespace {

using core::rnd;

// What sets the five apart.
struct AmbushRules {
    // The `rec` kind under which the attack is noted, together with the animal's id.
    std::string_view diary_kind;
    int end_id;
    std::optional<RestKind> lesson;  // the risk that she learns about
    // Only then is 防具防御付加 taken off her damage.
    bool armour_helps;
    int bird_chance;
    std::string_view gauges;
    int pause_ms;
    // Closes the page where she faces the animal; `fall` uses the other line when she has been
    // revived.
    const char* last_line;
    const char* last_line_revived;
};

// Rows follow the order of `Ambushed`, so a new member needs its row at the same place. The last
// two rows are equal: being caught short and sitting on the toilet share diary kind, ending and
// lesson, and differ only in `wear_defences`.
constexpr Table<Ambushed, AmbushRules, 0, 4> all_rules{{{
    {"su_dr", 45, std::nullopt, false, 60, "直飲襲撃", 1200, "どうしよう。", "どうしよう。"},
    {"su_sl", 19, RestKind::sleep, true, 80, "1", 1600, "どうしよう…", "どうしよう…"},
    {"su_ba", 28, RestKind::wash, false, 60, "1", 1000, "どうしよう。", "どうしよう。"},
    {"su_to", 29, RestKind::toilet, true, 60, "1", 1000, "どうしよう！", "どうしよう。"},
    {"su_to", 29, RestKind::toilet, true, 60, "1", 1000, "どうしよう！", "どうしよう。"},
}}};

// Damage at or below this is replaced by a roll from 1 to 5, so even a blow that armour has pushed
// below zero hurts her a little.
constexpr int graze = 5;  // no defence brings a blow below 1 to this
constexpr double greatest_defence = 0.8;

// The blow lands on her, or on a bird that throws itself in the way.
void strike(GameRoot& g, const AmbushRules& rules) {
    // Example: a varied strength of 20 at a defence share of 0.5 gives 10. With armour worth 7
    // that leaves 3, which is not above `graze`, so she takes 1 to 5 instead.
    ActionScratch& action = g.g_object;
    const int unarmoured = base::round_int(core::vary(g, action.e_st) * 防御設備効果(g));
    g.ダメージ = unarmoured - (rules.armour_helps ? g.防具防御付加 : 0);
    if (g.ダメージ <= graze) g.ダメージ = rnd(g, graze);
    // Her armour does not cover the bird. Where armour counts, the bird takes the blow from before
    // that deduction; otherwise it takes the same damage as she would.
    action.身代わり受け用ダメージ = rules.armour_helps ? unarmoured : g.ダメージ;

    // The empty check comes first because `pick_index` below needs a bird to pick.
    action.tori_flag = !g.g_mytori_arr.empty() && core::chance(g, rules.bird_chance);
    if (action.tori_flag) {
        action.tori_no = core::pick_index(g, g.g_mytori_arr);
        g.g_mytori_arr[action.tori_no].hp -= action.身代わり受け用ダメージ;
    } else {
        g.体力 -= g.ダメージ;
    }
}

// Needs the `tori_flag` that `strike` sets. Caught short, nothing wears. Asleep, armour and
// devices wear only if a bird took the blow. In the other three cases the devices wear either way.
void wear_defences(GameRoot& g, Ambushed during) {
    if (during == Ambushed::caught_short) return;
    if (during == Ambushed::asleep) {
        if (!g.g_object.tori_flag) return;
        装備耐久チェック(g, Slot::armour);
    }
    world::calc_pre_inv(g, device_wear);
}

// Changes no health: it puts into words what `strike` has already decided, so it must run after
// it.
Script attack_pages(GameRoot& g, Ambushed during) {
    const AmbushRules& rules = all_rules[during];
    const bool asleep = during == Ambushed::asleep;
    const std::string& animal = g.動物マスタ[g.id].name;
    Script pages;
    if (asleep) pages.command("ef", "睡眠異常終了");
    pages.command("%s").command("%p", rules.gauges);
    pages.say(asleep ? animal + "に寝込みを襲われた！！" : "突然" + animal + "が襲いかかってきた！！");
    if (g.g_object.tori_flag) {
        pages.append(battle::cover_pages(g));
    } else {
        if (!asleep) pages.say("「きゃあ！！」");
        pages.say(battle::hurt_line(g));
    }
    pages.wait(rules.pause_ms);
    if (during == Ambushed::drinking) {
        g.g_object.auto_mes_t = rules.pause_ms;
        pages.command("00");
    }
    return pages;
}

// For a blow that reached her, not a bird; it works from the ダメージ that `strike` left.
void suffer_the_wound(GameRoot& g) {
    world::腹中チェック_val(g, g.ダメージ);
    battle::pass_on_toxins(g);
    turn::favorite更新(g, Slot::armour);
    g.g_object.pre_bat_flag = true;
}

Script facing_it(const GameRoot& g, const char* last_line) {
    return Script{}.page_break().say({"目の前に" + g.g_object.e_name0 + "がいる。", last_line});
}

// The page order differs by case: asleep, the line about broken gear and the illness pages precede
// the "fe" command, while awake that command comes before the illness pages.
Script survive(GameRoot& g, Ambushed during, Script pages) {
    const bool wounded = !g.g_object.tori_flag;
    g.turn_num = 2;
    if (wounded) suffer_the_wound(g);
    if (during == Ambushed::asleep) {
        pages.append(g.g_object.壊れたmes).append(turn::illness_pages());
        if (wounded) pages.command("fe", "_睡眠妨害");
    } else {
        if (wounded) pages.command("fe", "_戦闘受け");
        pages.append(turn::illness_pages());
    }
    return pages.append(turn::disaster_pages()).append(facing_it(g, all_rules[during].last_line));
}

// When she is killed in her sleep, the run ends before the attack is even shown.
Script fall(GameRoot& g, Ambushed during, const Script& attack) {
    const AmbushRules& rules = all_rules[during];
    Script pages;
    // Holds what is shown around her death. Asleep, the attack pages go in here too; otherwise
    // they stand in `pages` ahead of it.
    Script collapse;
    (during == Ambushed::asleep ? collapse : pages).append(attack);
    collapse.say({"「うぅ、こんなところで、死んじゃう・・の・・・」", g.名前 + "はその場に倒れこんだ。"});
    if (world::die_or_revive(g, pages, rules.end_id, collapse, collapse) == world::Fate::revived) {
        pages.append(facing_it(g, rules.last_line_revived));
    }
    return pages;
}

// Past the last slot the pools are rolled afresh first, so the attacker is the second of the new ones.
AnimalId next_attacker(GameRoot& g) {
    // With four slots and `g_enc_key` at 3, index 4 does not exist, so the pools are renewed
    // before the next animal is asked for.
    if (!base::has_index(g.animal_encount, g.g_enc_key + 1)) {
        world::エンカウント更新(g, world::PoolTrigger::時間帯);
    }
    return world::next_ambush_animal(g);
}

}  // namespace

// Together they give at most twice what the best of them gives alone.
double 防御設備効果(const GameRoot& g) {
    // On the move no cell's facilities protect her, so the whole blow comes through.
    if (turn::is_travelling(g)) return 1;
    const std::vector<PlacedFacility>& placed = g.設置物リスト[world::here_id(g)];
    double best = 0;
    for (const PlacedFacility& facility : placed)
        best = std::max(best, g.アイテムマスタ[facility.id].pre_dmg_dp);
    double total = 0;
    // Greedy and in list order: a share that would pass twice the best is skipped, not cut down.
    // Shares of 0.3, 0.3 and 0.2 add up to 0.6 and let 0.4 through; in the order 0.2, 0.3, 0.3
    // only 0.5 is reached.
    for (const PlacedFacility& facility : placed) {
        const double share = g.アイテムマスタ[facility.id].pre_dmg_dp;
        if (share > 0 && total + share <= 2 * best) total = core::sg2(total + share);
    }
    return 1 - std::min(total, greatest_defence);
}

// `roll_ambush` must have run before, and 経過時間 must be set unless 睡眠時間 is. Within, `g.id` comes
// first because the diary and the pages read it, then `strike`, whose `tori_flag` the later steps
// read.
std::optional<Script> 休憩時襲撃処理(GameRoot& g, Ambushed during) {
    if (!g.g_object.襲撃) return std::nullopt;
    g.id = next_attacker(g);
    // An id of 0 means that no animal was found; the caller then plays its peaceful ending
    // although 襲撃 is still set.
    if (g.id == 0) return std::nullopt;

    const AmbushRules& rules = all_rules[during];
    const int minutes = g.g_object.睡眠時間.value_or(g.g_object.経過時間);
    mind::rec(g, rules.diary_kind, {.id = g.id}, core::日時分算出(g, minutes));
    g.g_object.投擲不可 = true;
    battle::start_battle(g);
    strike(g, rules);
    wear_defences(g, during);
    const Script attack = attack_pages(g, during);
    g.g_obj_ed.end_id = rules.end_id;
    if (rules.lesson) リスク経験追加(g, *rules.lesson, true);
    // Exactly 0 already counts as a fall. When a bird took the blow, 体力 is what it was before.
    return g.体力 > 0 ? survive(g, during, attack) : fall(g, during, attack);
}

}  // namespace body
