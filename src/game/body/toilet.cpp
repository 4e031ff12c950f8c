/*
 * Handles a visit she chooses, トイレ, and one she cannot hold back, 自発的排泄チェック. Both change her state
 * at once and gather the pages in a script that is played at the end. Both relieve her, show the
 * wait, move the clock, ease the stomach ache and cost hygiene. An ambush then replaces the usual
 * ending.
 */
#include "game/body/toilet.h"

#include <utility>

#include "base/list.h"
#include "game/body/ambush.h"
#include "game/body/growing_pages.h"
#include "game/body/rest_window.h"
#include "game/body/risk.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/results/action_score.h"
#include "game/turn/aftermath.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/ui/message.h"
#include "game/world/facilities.h"
#include "game/world/island.h"

namespace body {
namespace {

using core::chance;
using core::rnd;

struct ToiletRules {
    // The dirt of a visit is this plus a roll of `dirt_die`.
    int least_dirt;
    int dirt_die;
    int ambush_cut;
    int ache_relief;
    int poison_relief;  // as the level of an antidote
};

// By the level of the toilet, from none.
constexpr core::ByLevel<ToiletRules> toilet_rules{{{
    {30, 20, 0, 5, 1},
    {0, 21, 0, 5, 1},
    {0, 11, full_cover, 10, 2},
    {0, 6, full_cover, 20, 3},
}}};

constexpr int most_dirt_in_rain = 10;

// With a stomach ache the urge never quite goes.
void relieve(GameRoot& g) {
    const int half_gap = (g.最大便意 - g.便意) / 2;
    // At 20 of 100 with a stomach ache, half the gap is 40, so the gauge goes to 60 plus a roll of
    // a die of 40. Without one it is filled.
    g.便意 = g.腹痛フラグ ? g.便意 + half_gap + rnd(g, half_gap) : g.最大便意;
    ++g.g_sc.toilet;
}

Script waiting_pages(GameRoot& g) {
    using Sounds = std::array<std::string_view, 7>;
    static constexpr std::string_view silence = "・・・・・・";
    static constexpr Sounds at_ease{silence, silence,        silence,         silence,
                                    silence, "ん・・・・・", "ふぅ・・・・・"};
    static constexpr Sounds in_pain{silence,
                                    silence,
                                    silence,
                                    silence,
                                    "う～ん・・・う～ん・・・",
                                    "いたたた・・・",
                                    "・・・・・・ぐすん。"};
    // The default pace asks for three lines, and each is drawn separately, so one can repeat. The
    // choice of words reads the ache flag, so this must run before the ache is eased.
    return growing_pages({}, [&g] { return core::pick(g, g.腹痛フラグ ? in_pain : at_ease); });
}

Script clock_pages(const GameRoot& g) {
    // `経過時間` must be settled before this is called, as its value is copied into the page.
    return Script{}.command("%p", "トイレ").command("時間", g.g_object.経過時間);
}

// Unlike sleep, this cure builds no resistance.
void ease_stomach_ache(GameRoot& g, int relief) {
    // The value drops even when she is not ill, which puts a later ache further off.
    g.腹痛値 -= relief;
    if (!g.腹痛フラグ || g.腹痛値 > 0) return;
    // A cure takes her resistance off as well and leaves the value below 0.
    g.腹痛値 -= g.腹痛抵抗値;
    turn::cure(g, Illness::stomach_ache);
}

void get_dirty(GameRoot& g, int dirt) {
    g.g_object.マイナス値 = g.衛生 - dirt;
    turn::衛生低下(g, dirt);
}

Script closing_pages(const Script& story) {
    return Script{}
        .command("&d", "治った病気")
        .command("fe", "_トイレ")
        .append(story)
        .append(turn::disaster_pages());
}

bool cannot_wait(GameRoot& g) {
    // At 10 or less both rolls can apply: 80%, and 20% of the rest, which makes 84%. From there up
    // to 30 only the second one counts.
    return (g.便意 <= 10 && chance(g, 80)) || (g.便意 <= 30 && chance(g, 20));
}

// A toilet that breaks stays the one in use until the visit is over. Returns whether it broke.
bool wear_toilet(GameRoot& g) {
    const FacilityInUse& toilet = g.g_使用設備obj.トイレ;
    std::vector<PlacedFacility>& placed = g.設置物リスト[world::here_id(g)];
    // The id is tested first, because without a toilet there is no position to look up. The use
    // takes one point of durability, and the toilet breaks when none is left.
    if (toilet.id == 0 || --placed.at(toilet.pointer).耐久 > 0) return false;
    // Erasing moves the later facilities forward, so positions noted earlier may no longer fit.
    // トイレ looks them up again before it plays the script.
    base::erase_at(placed, toilet.pointer);
    return true;
}

int visit_dirt(GameRoot& g, const ToiletRules& rules) {
    const int dirt = rules.least_dirt + rnd(g, rules.dirt_die);
    // In rain a dirt above 10 is replaced by a roll of a die of 10, so the 30 or more of a visit
    // without a toilet never stands.
    return g.天候 == Weather::rain && dirt > most_dirt_in_rain ? rnd(g, most_dirt_in_rain) : dirt;
}

// Settles how long the visit takes, and returns what she has to say of it.
Script how_it_went(GameRoot& g) {
    g.g_object.経過時間 = 5;
    // Reads the ache flag, so it must run before ease_illnesses, which may cure her.
    if (g.腹痛フラグ) {
        g.g_object.経過時間 += rnd(g, 10);
        g.g_object.腹痛回復フラグ = true;
        return Script{}.say("腹痛がやわらいだ。");
    }
    g.g_object.快便フラグ = chance(g, 10);
    return Script{}.page(g.g_object.快便フラグ ? "快便に恵まれた！" : "").say("お腹がすっきりしました。");
}

// Only a visit in good time does her stomach and her poisoning any good.
void ease_illnesses(GameRoot& g, const ToiletRules& rules, bool in_good_time) {
    if (in_good_time) {
        ease_stomach_ache(g, rules.ache_relief);
        turn::不定時毒回復判定(g, rules.poison_relief);
    }
    // The hallucination is eased even when she went too late.
    turn::幻覚増減(g, -5, -5);
    turn::幻覚回復判定(g);
}

std::string visit_line(const GameRoot& g, ItemId toilet) {
    if (toilet == 0) return g.名前 + "は、その場にかがみこんで用を足した。";
    return g.名前 + "は、" + g.アイテムマスタ[toilet].name + "で用を足した。";
}

}  // namespace

void トイレ(GameRoot& g) {
    休憩終了処理(g);
    // The id is copied, because the line about the visit and the diary still need it after the
    // toilet may have broken.
    const ItemId toilet = g.g_使用設備obj.トイレ.id;
    const ToiletRules& rules = toilet_rules[world::level_in_use(g, FacilityKind::トイレ)];
    // Must be read before relieve fills the gauge, or every visit would seem in good time. With a
    // maximum of 100, 35 is in good time and 25 is not.
    const bool in_good_time = g.便意 >= g.最大便意 * 0.3;
    feel_the_risk(g, g.g_object.トイレリスク感覚);
    relieve(g);

    // The danger is settled before the toilet wears, so one that breaks on this visit still
    // protects her.
    const int danger = guarded_chance(g, base_ambush_chance(g, Ambushed::on_the_toilet) - rules.ambush_cut);
    g.g_object.noguso = toilet == 0;
    // Squatting in the open by choice counts half; the accident below counts a full point.
    if (g.g_object.noguso) g.g_sc.noguso += 0.5;
    const bool broke = wear_toilet(g);
    get_dirty(g, visit_dirt(g, rules));
    roll_ambush(g, danger);

    Script script = Script{}.say(visit_line(g, toilet)).wait(1500).append(waiting_pages(g));
    // Called before the ambush is known because it also sets the time that clock_pages shows. Its
    // words are added only if nothing attacks.
    const Script verdict = how_it_went(g);
    script.append(clock_pages(g));
    ease_illnesses(g, rules, in_good_time);
    mind::rec(g, "do_to", {.id = toilet});
    results::zscore(g, results::ScoredAction::トイレ);

    // No value means that the visit stayed undisturbed. Only then does this function record a
    // quiet rest and play the toilet events.
    if (const std::optional<Script> ambush = 休憩時襲撃処理(g, Ambushed::on_the_toilet)) {
        script.append(*ambush);
    } else {
        roll_late_device_wear(g, danger);
        リスク経験追加(g, RestKind::toilet, false);
        script.append(verdict).append(closing_pages(events::ev判定_排泄時(g)));
    }
    // Left until here, so that the whole visit still saw the toilet as in use.
    if (broke) world::使用設備チェック(g);
    ui::play_script(g, std::move(script));
}

// Returns whether it happened. In that case the script is already playing.
bool 自発的排泄チェック(GameRoot& g) {
    if (!cannot_wait(g)) return false;
    core::begin_action(g);
    // Set by hand, since no risk was assessed for a visit she did not choose.
    g.g_object.risk_feel_arr.toilet = true;
    g.g_object.noguso = true;
    relieve(g);

    Script script =
        Script{}.say(g.名前 + "は、思わずその場にしゃがみこんで用を足した。").append(waiting_pages(g));
    g.g_object.経過時間 = 5 + rnd(g, 10);
    script.append(clock_pages(g));
    // Noted before the easing, which may cure the ache and so clear the flag.
    g.g_object.腹痛回復フラグ = g.腹痛フラグ;
    ease_stomach_ache(g, 10);
    mind::rec(g, "do_to2");
    g.g_sc.noguso += 1;
    ++g.g_称号関連obj.morashi_num;
    // Without rain this costs 30 plus a roll of a die of 50, more than a chosen visit can.
    get_dirty(g, g.天候 == Weather::rain ? rnd(g, most_dirt_in_rain) : 30 + rnd(g, 50));

    // No fire or device is of any help to her here.
    const int danger = base_ambush_chance(g, Ambushed::caught_short);
    g.g_object.襲撃 = chance(g, danger);
    results::zscore(g, results::ScoredAction::トイレ);

    if (const std::optional<Script> ambush = 休憩時襲撃処理(g, Ambushed::caught_short)) {
        script.append(*ambush);
    } else {
        // The ache was eased above, so the second line is spoken only if it still lasts.
        script.say({"お腹がすっきりしました。", g.腹痛フラグ ? "腹痛がやわらいだ。" : ""});
        script.append(closing_pages(events::ev判定_自動排泄時(g)));
    }
    ui::play_script(g, std::move(script));
    return true;
}

}  // namespace body
