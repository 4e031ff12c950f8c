/*
 * Carries out one wash, from the water chosen in 入浴type to the script that is played. The costs
 * are settled first; then gain, time, water quality and ambush are rolled and mostly kept in
 * `g_object`, where later steps read them. If the water cannot make her any cleaner the wash stops
 * there, with the costs already spent. Otherwise her body, the container and the facility are
 * changed while the pages are still being put together, so the script reports what has already
 * happened. At the end either the ambush or the peaceful ending closes it.
 */
#include "game/body/bathing.h"

#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "game/body/ambush.h"
#include "game/body/containers.h"
#include "game/body/growing_pages.h"
#include "game/body/rest_window.h"
#include "game/body/risk.h"
#include "game/body/water_at_hand.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/events/pictures.h"
#include "game/mind/diary_log.h"
#include "game/results/action_score.h"
#include "game/turn/aftermath.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/turn/temperature.h"
#include "game/ui/message.h"
#include "game/ui/pictures.h"
#include "game/world/facilities.h"
#include "game/world/stamina.h"

namespace body {
namespace {

using core::rnd;
using enum WashSource;

// One row for each kind of water. The hot spring's stamina is 0 because `soak` works out its costs
// from the temperature.
struct SourceRules {
    int stamina;
    int calm;        // for the emotion check
    int clear_head;  // taken off a hallucination
    int minutes;     // when she is nearly clean; see `bath_minutes`
    // Follows her name in `opening`. The shower's words lack the leading particle because the
    // facility's name is put in before them.
    const char* words;
};

constexpr Table<WashSource, SourceRules, 0, 5> source_rules{{{
    {0, 0, 0, 40, "は、温泉に浸かった。"},
    {0, 10, 10, 5, "で体を洗った。"},
    {10, 10, 10, 5, "は、海で体を洗った。"},
    {10, 10, 10, 5, "は、湖の水で体を洗った。"},
    {2, 15, 20, 20, "は、湧き水で体を洗った。"},
    {2, 5, 10, 20, "は、持っている水で体を洗った。"},
}}};
// Takes the place of the shower's row at level 2: more calm, more relief from hallucination, and
// in `roll_gain` and `ambush_chance` a better wash and full cover.
constexpr SourceRules good_shower_rules{0, 25, 20, 5, "で体を洗った。"};
constexpr int good_shower_level = 2;

// Also the limit in `roll_gain` below which a container gives only a scant wash.
constexpr double water_for_a_wash = 50;

struct Bath {
    WashSource source;
    ItemId facility;  // the shower or the hot spring, or 0
    int level;        // of that facility

    bool in_good_shower() const { return source == shower && level == good_shower_level; }
    const SourceRules& rules() const { return in_good_shower() ? good_shower_rules : source_rules[source]; }
};

// Shower and hot spring share the シャワー entry of the facilities in use. Other water gets id 0 and
// level 0, and that level picks the lowest factor in `grow_hygiene`.
Bath chosen_bath(const GameRoot& g) {
    const WashSource source = g.g_object.入浴type;
    if (!base::is_one_of(source, shower, hot_spring)) return {source, 0, 0};
    return {source, g.g_使用設備obj.シャワー.id, world::level_in_use(g, FacilityKind::シャワー)};
}

// Valid only for a wash with drinking water, and only until `wear_container` runs, since a broken
// container leaves the list and the index then means another one or none.
WaterContainer& chosen_container(GameRoot& g) {
    return g.水入れ容器.at(g.g_object.水選択pointer);
}

// Dearest from 5 to 10. Values below 3 or above 10 cost the least, 10.
int soak_cost(int temperature) {
    if (temperature >= 5 && temperature <= 10) return 80;
    if (temperature == 4) return 40;
    return temperature == 3 ? 20 : 10;
}

// Nothing keeps her out of a hot spring. One that is too much for her makes her faint as the pages play.
void soak(GameRoot& g) {
    ActionScratch& action = g.g_object;
    action.入浴_体力減少量 = action.入浴_渇き減少量 = soak_cost(turn::入浴温度算出(g));
    // A share of what she has now, not of the maximum: at 60 it is 18.
    action.入浴_睡眠減少量 = base::round_int(g.睡眠 * 0.3);
    // A failure is only noted here, and `pay_costs` still returns true, so the bath goes on.
    action.温泉死亡 =
        !world::try_bath_costs(g, *action.入浴_体力減少量, *action.入浴_渇き減少量, *action.入浴_睡眠減少量);
}

// On false she is too tired, and the refusal is playing.
bool pay_costs(GameRoot& g, const Bath& bath) {
    if (bath.source == hot_spring) {
        soak(g);
        return true;
    }
    g.g_object.入浴_体力減少量 = bath.rules().stamina;
    // Written even when zero, so that no amounts from an earlier bath remain in `g_object`.
    g.g_object.入浴_渇き減少量 = g.g_object.入浴_睡眠減少量 = 0;
    return world::行動可能チェック_入浴(g, bath.rules().stamina, 0, 0);
}

// A shower is only as good as the water that feeds it, and may have none.
WaterQuality water_quality(GameRoot& g, WashSource source) {
    if (source == hot_spring) return WaterQuality::clean;
    if (source == drinking_water) return chosen_container(g).水質;
    if (source == shower && g.今の地形 != Terrain::beach) return source_quality(best_found_source(g));
    // A shower on the beach ends up here as well and counts as muddy, like sea and lake.
    return source == spring ? WaterQuality::clear : WaterQuality::muddy;
}

// Gives the gain before any cap. It must run before `use_the_water`, because a container's amount
// decides how good the wash is.
int roll_gain(GameRoot& g, const Bath& bath) {
    const auto share = [&g](int percent) { return g.最大衛生 * percent / 100; };
    if (bath.source == hot_spring) return g.最大衛生;
    if (bath.source == shower) {
        const int usual = share(bath.in_good_shower() ? 60 : 40);
        // The roll runs from -20 to 20 percent. With a maximum of 100 a plain shower gives 32 to
        // 48 and a good one 48 to 72.
        return usual + base::round_int(usual * (rnd(g, 41) - 21) / 100.0);
    }
    if (bath.source == spring) return share(40 + rnd(g, 20));
    const bool scant = bath.source == drinking_water && chosen_container(g).量 < water_for_a_wash;
    // With less than 50 in the container she gains 11 to 20 percent of the maximum; with enough,
    // or in sea or lake, 21 to 50.
    return share(scant ? 10 + rnd(g, 10) : 20 + rnd(g, 30));
}

// The dirtier she is, the longer she scrubs. A soak always takes the same time.
int bath_minutes(const GameRoot& g, const Bath& bath) {
    const int quickest = bath.rules().minutes;
    if (bath.source == hot_spring || g.衛生 >= g.最大衛生 * 0.8) return quickest;
    if (g.衛生 >= g.最大衛生 * 0.5) return quickest * 2;
    return quickest * (base::is_one_of(bath.source, spring, drinking_water) ? 3 : 4);
}

// A hot spring ignores the base chance and starts from 0. In a good shower `full_cover` takes the
// chance far below zero.
int ambush_chance(const GameRoot& g, const Bath& bath, int base_chance) {
    if (bath.source == hot_spring) return guarded_chance(g, 0);
    return guarded_chance(g, base_chance - (bath.in_good_shower() ? full_cover : 0));
}

// The cleanest that this water can make her.
int hygiene_cap(const GameRoot& g, WashSource source) {
    if (source == sea) return 60;
    const Table<WaterQuality, int, 0, 4> caps{{0, 80, 90, g.最大衛生, g.最大衛生}};
    return caps[g.g_object.使用水質];
}

// At hygiene 70 with a cap of 80, a rolled gain of 25 becomes 10. If she is already cleaner than
// the cap the result is 0, not a loss.
int gain_within(const GameRoot& g, int gain, int cap) {
    return std::clamp(base::to_int(cap - g.衛生), 0, gain);
}

// The costs stay paid, and the animal that was rolled never comes.
void give_up(GameRoot& g) {
    g.g_object.襲撃 = false;
    turn::redraw_gauges(g, {turn::Gauge::体力, turn::Gauge::渇き, turn::Gauge::睡眠});
    // Below her maximum it is the water that sets the limit, so the message points to its quality.
    ui::play_script(
        g, Script{}.say(g.衛生 < g.最大衛生 ? "選択した水の水質では、これ以上きれいにはならないようだ。"
                                            : "これ以上きれいにはならないようだ。"));
}

void take_the_waters(GameRoot& g) {
    g.幻覚値 = 0;
    turn::不定時毒回復判定(g, hot_spring_level);
    g.風邪値 = 0;
    // Starts the chance of a cold below zero, so later rises must first make up these 20 points.
    g.風邪確率 = -20;
    turn::病気閾値チェック(g, Illness::cold);
}

// Returns the line of a container that broke, if one did.
std::string use_the_water(GameRoot& g, const Bath& bath) {
    if (bath.source == hot_spring) take_the_waters(g);
    g.幻覚値 -= bath.rules().clear_head;
    if (bath.source != drinking_water) return {};
    // The water is taken before the wear, which may remove the container from the list.
    take_water(chosen_container(g), water_for_a_wash);
    return wear_container(g, g.g_object.水選択pointer);
}

Script opening(GameRoot& g, const Bath& bath) {
    static constexpr std::array<const char*, 3> sighs{"「あぁ～、いい湯だわ…」",
                                                      "「あぁ～、いい湯だわ…。…疲れがとけていくみたい。」",
                                                      "「あぁ～、気持ちいい…」"};
    Script lines;
    if (bath.source == hot_spring) {
        if (ui::pictures_on(g)) lines = events::ev_cg判定_温泉(g);
        lines.say(core::pick(g, sighs));
    }
    const std::string place = bath.source == shower ? "は、" + g.アイテムマスタ[bath.facility].name : "";
    return lines.say(g.名前 + place + bath.rules().words);
}

// Open water always gets her as clean as it can.
void get_clean(GameRoot& g, WashSource source, int gain, int cap) {
    g.g_object.入浴効果 = gain;
    results::zscore(g, results::ScoredAction::入浴);
    g.衛生 = std::min<double>(base::is_one_of(source, sea, lake) ? cap : g.衛生 + gain, g.最大衛生);
}

// Good water and good facilities raise the maximum soonest, and each rise puts the next further off.
Script grow_hygiene(GameRoot& g, const Bath& bath) {
    constexpr Table<WaterQuality, double, 1, 4> by_quality{{1, 1, 1.5, 2}};
    constexpr Numbered<double, 0, 3> by_facility{{0.1, 1.5, 2, 3}};
    const int points = base::round_int(g.g_object.入浴効果 * 0.1);
    // A gain of 40 gives 4 points; a quality factor of 1.5 and a level 2 facility make that 12.
    // With no facility the factor 0.1 often rounds the points to nothing.
    g.g_最大衛生上昇p += base::round_int(points * by_quality[g.g_object.使用水質] * by_facility[bath.level]);
    if (!core::chance(g, g.g_最大衛生上昇p)) return {};
    g.最大衛生 += 2;
    // On day 30 the count restarts at -30, and those points must be regained before a rise is
    // possible again.
    g.g_最大衛生上昇p = -g.日数;
    return Script{}.command("%p", "衛生成長").say("最大衛生値が上がった！！");
}

// With a fire in use the chance of a cold drops by 11 to 20; without one the bath counts as
// exposure and may bring the illness on.
void dry_off(GameRoot& g) {
    if (g.g_使用設備obj.たき火.id != 0) {
        g.風邪確率 -= 10 + rnd(g, 10);
    } else if (turn::風邪値増減(g, turn::Exposure::入浴)) {
        turn::病気発生判定(g, Illness::cold);
    }
    // Half the minutes spent, so a 20 minute wash eases hallucination by 10.
    const int relief = g.g_object.経過時間 / 2;
    turn::幻覚増減(g, -relief, -relief);
    turn::幻覚回復判定(g);
    turn::毒回復判定(g);
}

// Rolls 3 to 6 and everything from 12 up give the plain dots, so most pages are quiet.
std::string_view washing_sound(int roll) {
    if (roll <= 2) return "・・・・・・♪";
    if (roll >= 7 && roll <= 9) return "・・・・・・ゴシゴシ";
    if (roll == 10) return "・・・・・・「ふんふ～ん♪」";
    return roll == 11 ? "・・・・・・「えへへ♪」" : "・・・・・・";
}

Script washing_pages(GameRoot& g) {
    Script pages = growing_pages({}, [&g] { return washing_sound(rnd(g, 30)); });
    return pages.command("%p", "入浴").command("ch", "入浴体力").command("時間", g.g_object.経過時間);
}

// Only here do the lines about a broken container and a higher maximum appear. After an ambush
// they are left out, though both changes have been made.
Script peaceful_ending(GameRoot& g, const Bath& bath, const std::string& breakage, const Script& growth) {
    リスク経験追加(g, RestKind::wash, false);
    if (bath.source != hot_spring)
        mind::rec(g, "do_ba", {.id = bath.facility, .type = base::code(bath.source)});
    Script pages = Script{}.page({"きれいになりました。", breakage}).append(growth);
    pages.command("&d", "治った病気").command("fe", "_入浴").command("&d", "発生した病気");
    return pages.append(turn::disaster_pages());
}

}  // namespace

void 入浴(GameRoot& g) {
    休憩終了処理(g);
    // Fixes source, facility and level for the whole wash, so wearing the shower further down does
    // not change them.
    const Bath bath = chosen_bath(g);
    if (!pay_costs(g, bath)) return;

    // Kept in a variable because the same figure is used again for the late device wear.
    const int danger = ambush_chance(g, bath, base_ambush_chance(g, Ambushed::bathing));
    const int full_gain = roll_gain(g, bath);
    g.g_object.入浴効果_感情 = bath.rules().calm;
    g.g_object.経過時間 = bath_minutes(g, bath);
    g.g_object.使用水質 = water_quality(g, bath.source);
    g.g_object.前回衛生 = g.衛生;
    // Comes before the gain is known, so `give_up` has to take the result back.
    roll_ambush(g, danger);

    const int cap = hygiene_cap(g, bath.source);
    const int gain = gain_within(g, full_gain, cap);
    if (gain == 0) return give_up(g);

    const std::string breakage = use_the_water(g, bath);
    feel_the_risk(g, g.g_object.入浴リスク感覚);
    Script script = opening(g, bath);
    get_clean(g, bath.source, gain, cap);
    const Script growth = grow_hygiene(g, bath);
    dry_off(g);
    script.append(washing_pages(g));
    if (bath.source == shower) world::wear_in_use(g, FacilityKind::シャワー, 1);

    if (const std::optional<Script> ambush = 休憩時襲撃処理(g, Ambushed::bathing)) {
        script.append(*ambush);
    } else {
        // `danger` already has the devices taken off, and this call takes them off once more: a
        // base of 40 with no fire and devices worth 10 rolls at 30 first and at 20 here.
        roll_late_device_wear(g, danger);
        script.append(peaceful_ending(g, bath, breakage, growth));
    }
    ui::play_script(g, std::move(script));
}

}  // namespace body
