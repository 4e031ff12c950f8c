/*
 * Lets her drink from a container or straight from a source nearby. Both ways pass through
 * `swallow`, which applies moisture, digestion, illness and growth in a fixed order and leaves
 * amount and quality in `g_object` for the steps that follow. Only direct drinking takes time and
 * can be broken off by an ambush.
 */
#include "game/body/drinking.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "game/body/ambush.h"
#include "game/body/containers.h"
#include "game/body/eat_window.h"
#include "game/body/stomach.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/core/tables/tuning.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/results/action_score.h"
#include "game/turn/scene.h"
#include "game/ui/message.h"
#include "game/world/exploration.h"

namespace body {
namespace {

// Shares of the amount drunk.
struct WaterEffect {
    double stomach_ache;
    double growth;  // towards a higher maximum of moisture
};

// Starts at quality 1, so a container without water must not get as far as `swallow`.
constexpr Table<WaterQuality, WaterEffect, 1, 4> water_effects{{{{0.6, 0}, {0.2, 0}, {0.1, 0.02}, {0, 0.1}}}};

constexpr int minutes_to_digest = 90;
constexpr double least_when_ill = 30;

double missing_moisture(const GameRoot& g) {
    return core::sg2(g.最大渇き - g.渇き);
}

// An empty string means that she may drink. The thirst check applies to both ways, the first two
// only to drinking directly.
std::string refusal(const GameRoot& g, bool direct) {
    if (direct && turn::is_travelling(g)) return "移動中は直接水を飲むことはできません。";
    if (direct && !g.g_object.direct_drink_capable_flag) return "周辺に飲める水がありません。";
    return missing_moisture(g) <= 0 ? "「喉が渇いてないよ。」" : "";
}

// When she is ill even a sip counts as a good drink, here and in every later step.
void ease_illnesses(GameRoot& g) {
    // A reference, so the raised amount also reaches the stomach risk, the growth and the diary.
    // Her moisture and digestion were settled before with the real amount.
    double& amount = g.g_object.渇き回復量;
    if (g.腹痛フラグ || g.風邪フラグ) amount = std::max(amount, least_when_ill);
    if (g.腹痛フラグ) {
        // A sip of 4 counts as 30 and takes 15 off the stomach ache, or 3 off a cold below.
        // Neither value sinks under its limit less her resistance.
        g.腹痛値 = std::max<double>(g.腹痛値 - std::floor(amount / 2), core::_腹痛限界値 - g.腹痛抵抗値);
    }
    if (g.風邪フラグ) {
        g.風邪値 = std::max<double>(g.風邪値 - std::floor(amount / 10), core::_風邪限界値 - g.風邪抵抗値);
    }
}

// Returns the line of a rumbling stomach, if there is one.
std::string risk_stomach_ache(GameRoot& g) {
    const double amount = g.g_object.渇き回復量;
    // More than half her maximum at once strains in full 90 times in 100 (80, plus half of the
    // other 20); a smaller drink does so in half of the cases.
    const bool in_full = (amount > g.最大渇き / 2.0 && core::chance(g, 80)) || core::chance(g, 50);
    // Drinking 50 at a share of 0.6 gives 30 in full or 15 at half strain, before the illness
    // factor.
    const double strain = amount * water_effects[g.g_object.飲んだ水質].stomach_ache * (in_full ? 1 : 0.5);
    const int rise = base::to_int(base::round_int(strain) * illness_factor(g));
    g.g_object.腹痛上昇値 = rise;
    if (rise == 0) return {};
    g.腹痛確率 += rise;
    return upset_stomach(g, rise);
}

// All that the water does to her. Returns the line of a rumbling stomach, if there is one.
std::string swallow(GameRoot& g, WaterQuality quality, double amount) {
    g.g_object.飲んだ水質 = quality;
    g.g_object.渇き回復量 = amount;
    // Uses the amount as drunk, before `ease_illnesses` may raise it.
    g.渇き = std::min<double>(core::sg2(g.渇き + amount), g.最大渇き);
    queue_digestion(g, amount / 4, amount / 10, minutes_to_digest);
    results::zscore(g, results::ScoredAction::飲み水);
    ease_illnesses(g);
    const std::string rumble = risk_stomach_ache(g);
    g.g_最大潤い上昇p += base::round_int(g.g_object.渇き回復量 * water_effects[quality].growth);
    return rumble;
}

Script opening(WaterQuality quality) {
    return Script{}.say(base::cat(core::m_水質obj[quality], "を飲んだ。")).wait(1000);
}

Script closing(GameRoot& g, const std::string& rumble, const std::string& breakage) {
    mind::rec(g, "do_drink", {.量 = g.g_object.渇き回復量});
    Script pages = Script{}.page(rumble).command("fe", "_飲水").page(breakage).command("&d", "発生した病気");
    return pages.append(events::ev判定_飲水時(g));
}

Script drink_from_container(GameRoot& g, int index) {
    // Read before `take_water`, which clears the quality once the container is drained.
    const WaterQuality quality = g.水入れ容器.at(index).水質;
    const std::string rumble = swallow(g, quality, take_water(g.水入れ容器[index], missing_moisture(g)));
    const std::string breakage = wear_container(g, index);
    return opening(quality).command("%p", "水飲み").say("ごくごく。").append(closing(g, rumble, breakage));
}

// An animal that comes upon her leaves her half of the drink.
Script drink_directly(GameRoot& g) {
    const WaterQuality quality = g.g_object.direct_drink_quality_id;
    // Rolled before the drink, because the result decides how much she gets.
    roll_ambush(g, guarded_chance(g, base_ambush_chance(g, Ambushed::drinking)));
    const double wanted = missing_moisture(g);
    const std::string rumble =
        swallow(g, quality, g.g_object.襲撃 ? base::round_half_up(wanted * 0.5) : wanted);
    // From 4 to 13 minutes, or 14 to 23 for rain. It must be set before the ambush is handled,
    // which uses it to date the diary entry.
    g.g_object.経過時間 = 3 + core::rnd(g, 10) + (quality == WaterQuality::rain ? 10 : 0);

    Script script = opening(quality);
    script.say("・・・・・・").wait(500).say("・・・・・・\n・・ごくごく").wait(500);
    script.command("%p", "水飲み").command("時間", g.g_object.経過時間);
    // On an ambush `closing` is skipped, so the drink gets no diary entry and a rumbling stomach
    // no line, though its effects stay.
    if (const std::optional<Script> ambush = 休憩時襲撃処理(g, Ambushed::drinking))
        return script.append(*ambush);
    return script.say("・・・・・・\n・・ごくごく\n・・・・・・").append(closing(g, rumble, {}));
}

}  // namespace

void h_水飲み決定(GameRoot& g, int index) {
    // Runs before the refusal is checked, so a refused drink passes through here too.
    world::探索度減算(g, 3);
    飲食終了処理(g);
    const bool direct = g.g_object.direct_drink_flag;
    if (const std::string line = refusal(g, direct); !line.empty())
        return ui::play_script(g, Script{}.say(line));

    g.g_object.飲食時 = false;
    ui::play_script(g, direct ? drink_directly(g) : drink_from_container(g, index));
}

}  // namespace body
