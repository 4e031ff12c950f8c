/*
 * Works out a whole night in one go and hands its pages to h_起床. settle_in rolls the ambush and
 * notes the shelter, fall_asleep gathers body, mind, bed, warmth and disturbance into a Night, and
 * sleep_through turns that into recovery and a length of sleep. The steps talk through `g_object`,
 * so their order matters: the quality needs the ambush and the shelter level, and the disaster
 * check needs the sleeping time.
 */
#include "game/body/sleep.h"

#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/body/ambush.h"
#include "game/body/dreams.h"
#include "game/body/sleep_recovery.h"
#include "game/body/waking.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/tuning.h"
#include "game/craft/special_recipes.h"
#include "game/events/pictures.h"
#include "game/mind/fired_up.h"
#include "game/mind/heart.h"
#include "game/turn/scene.h"
#include "game/turn/temperature.h"
#include "game/ui/pictures.h"
#include "game/world/facilities.h"
#include "game/world/island.h"

namespace body {
namespace {

using core::chance;
using core::rnd;

struct Shelter {
    // Percentage points off the chance, except that `full_cover` rules an ambush out.
    int ambush_cut;
    bool closed;  // against lightning and the storm
};

// Indexed by the shelter's level. A higher level is not always better: level 5 cuts less than
// level 4 and is not closed.
constexpr Numbered<Shelter, 0, 7> shelters{{{
    {0, false},
    {5, false},
    {5, false},
    {10, false},
    {20, true},
    {15, false},
    {full_cover, true},
    {full_cover, true},
}}};
constexpr core::ByLevel<int> fire_cuts{{0, 15, 30, 60}};
constexpr core::ByLevel<int> bed_bonuses{{0, 10, 20, 40}};

// The sides of a die that is added to the quality, or taken off it when negative.
constexpr std::pair<Emotion, int> mood_dice[] = {
    {Emotion::慎重, -20},  {Emotion::警戒, -40},  {Emotion::夢見がち, 100},
    {Emotion::ご機嫌, 20}, {Emotion::集中, 50},   {Emotion::覚醒, 50},
    {Emotion::錯乱, -20},  {Emotion::寂しい, 40}, {Emotion::野生化, -40},
};

// Late in a long run the nights grow quieter, but never quite safe outside a solid shelter.
int ambush_chance(GameRoot& g, const Shelter& shelter) {
    int percent = base_ambush_chance(g, Ambushed::asleep) - shelter.ambush_cut;
    percent -= fire_cuts[world::level_in_use(g, FacilityKind::たき火)] + g.g_pre_inv_dp;
    // Late days begin at one and a half times `_調整開始日数`. If that is 20, day 36 is 6 days late and
    // takes 2 points off.
    const int late_days = g.日数 - base::floor_int(g._調整開始日数 * 1.5);
    // From then on the chance is at least 5, even where the cuts had brought it lower.
    if (late_days > 0) percent = std::max(percent - base::round_int(late_days / 3.0), 5);
    // Tested last, so that full cover also beats the minimum of 5.
    return shelter.ambush_cut == full_cover ? 0 : percent;
}

void settle_in(GameRoot& g) {
    g.g_cmdopenチェック_obj.睡眠 = true;
    // The level and the closed state are kept because the shooting star and the storm are tested
    // against them later.
    g.g_object.シェルターlv = world::level_in_use(g, FacilityKind::シェルター);
    const Shelter& shelter = shelters[g.g_object.シェルターlv];
    g.g_object.inシェルター = shelter.closed;
    roll_ambush(g, ambush_chance(g, shelter));
    if (g.g_object.襲撃) {
        ++g.g_襲撃受け回数;
        craft::開示チェック_襲撃経験(g);
    }
}

std::string lying_down_line(GameRoot& g) {
    const auto phrase = [&g](FacilityKind kind, const char* after_name, const char* without) -> std::string {
        const ItemId id = world::in_use(g, kind).id;
        return id != 0 ? g.アイテムマスタ[id].name + after_name : without;
    };
    const char* in_the_open = g.今の地形 == Terrain::forest ? "木陰のもとで" : "野ざらしで";
    return base::cat(g.名前, "は、", mind::is_fired_up(g) ? "気合を入れて" : "",
                     phrase(FacilityKind::シェルター, "の中で", in_the_open),
                     phrase(FacilityKind::たき火, "のそばで", ""),
                     phrase(FacilityKind::ベッド, "の上", "地べた"), "に横になった。");
}

// She sleeps badly when she is not tired, dirty, or in need of the toilet.
int quality_from_body(GameRoot& g) {
    int quality = rnd(g, 100);
    // The stored value is spent in reading it: half goes into the quality and the store returns to
    // 0, even if her need for the toilet then spoils the night.
    if (g.g_睡眠蓄積値 > 0) quality += base::round_int(std::exchange(g.g_睡眠蓄積値, 0) / 2.0);
    // An almost full gauge means she is hardly tired. With a maximum of 100, a roll of 70 at 85
    // leaves 20, and at 95 it leaves 0.
    if (g.睡眠 >= 0.8 * g.最大睡眠) quality = std::max(quality - (g.睡眠 >= 0.95 * g.最大睡眠 ? 90 : 50), 0);
    // The shares are taken one after the other. A quality of 80 drops by 32 to 48 when she is
    // dirty, and a need of 50 then takes 10 more, leaving 38.
    if (g.衛生 <= 30) quality -= base::round_int(quality * 0.4);
    if (g.便意 <= 30) return 0;
    return g.便意 <= 60 ? quality - base::round_int(quality * 0.2) : quality;
}

// The star is her sign in the sky for that day, and promises fine weather.
bool sees_shooting_star(GameRoot& g) {
    const bool starry = g.時間 >= 22 && base::is_one_of(g.天候, Weather::clear, Weather::sunny);
    if (!starry || g.g_object.シェルターlv > 0 || !chance(g, 20)) return false;
    // The flag is cleared as it is read, so the promise of fine weather is used up by this star.
    if (std::exchange(g.g_kb_obj.f, false)) g.g_仮の天候 = Weather::sunny;
    mind::recover_heart(g, mind::HeartRefill::star);
    return true;
}

int quality_from_mind(GameRoot& g) {
    int change = 0;
    for (const auto& [emotion, sides] : mood_dice) {
        if (emotion == g.感情) change = sides > 0 ? rnd(g, sides) : -rnd(g, -sides);
    }
    // Either illness costs one roll of the die, and both together still cost only one.
    if (base::contains(g.g_病気arr, Illness::poison) || base::contains(g.g_病気arr, Illness::hallucination)) {
        change -= rnd(g, 20);
    }
    return change;
}

// A factor on the quality: 1.2 from 0 to 2, 0.8 from -3 to -1 and at 3, and 0.5 beyond.
double comfort(int temperature) {
    if (temperature >= 0 && temperature <= 2) return 1.2;
    return temperature >= -3 && temperature <= 3 ? 0.8 : 0.5;
}

// From the animal that will really come, and from the danger that she believes in.
int disturbance(GameRoot& g) {
    int loss = g.g_object.襲撃 ? rnd(g, 50) : 0;
    const RiskGrade grade = g.g_object.睡眠リスク感覚.grade;
    // The codes fall as the danger rises, so a low risk rolls a die of 10 and a very high one a
    // die of 30. Unknown has to be left out, as its code of 0 would give the largest die.
    if (!base::is_one_of(grade, RiskGrade::unknown, RiskGrade::safe))
        loss += rnd(g, 10 * (4 - base::code(grade)));
    return loss;
}

Night fall_asleep(GameRoot& g) {
    Night night{.quality = quality_from_body(g)};
    g.g_object.shooting = sees_shooting_star(g);
    // The star raises only what her body brings, before mood and bed are added.
    if (g.g_object.shooting) night.quality = base::floor_int(night.quality * 1.25);
    night.quality += quality_from_mind(g);

    const int bed = world::level_in_use(g, FacilityKind::ベッド);
    night.quality += bed_bonuses[bed];
    g.g_object.防具無し = !g.装備.armour;
    if (bed == 0 && g.g_object.防具無し) night.extra_dirt = 5 + rnd(g, 5);
    night.temperature = turn::拠点温度算出(g);  // a bed that breaks tonight still keeps her warm
    world::wear_in_use(g, FacilityKind::ベッド, 1);

    // Warmth scales everything gathered so far: 60 from body and mind and 10 from a bed of level 1
    // make 70, and a temperature of 1 lifts that to 84.
    night.quality = base::round_int(night.quality * comfort(night.temperature));
    // Taken off after the factor, so that the warmth of the place does not change the loss.
    night.quality -= disturbance(g);
    // The poison bites before sleep_through looks at her stamina, so it can make her count as weak
    // there.
    g.体力 -= core::m_睡眠中毒ダメージ[g.g_毒lv];
    if (g.g_gameinfo.hard_mode) night.quality = base::to_int(night.quality * 0.8);
    return night;
}

// Whether a slide or the storm's winds will strike before she wakes.
bool disaster_strikes(GameRoot& g) {
    if (turn::is_travelling(g)) return false;
    // `睡眠時間` is set by sleep_through and must hold a value by now.
    const int waking = core::now_minutes(g) + *g.g_object.睡眠時間;
    const auto comes_in_her_sleep = [&](const std::optional<TimeTriplet>& time) {
        // No time set means nothing comes. A time that has already passed counts as reached.
        return time && waking >= core::日時分を分に(*time);
    };
    if (base::is_one_of(g.災害, Disaster::landslide, Disaster::landslip)) {
        return g.災害発生待ちフラグ && comes_in_her_sleep(g.災害発生時間) &&
               g.今の地形 == Terrain::mountain && chance(g, 30);
    }
    const bool exposed =
        g.災害 == Disaster::storm && !g.g_object.inシェルター && g.g_嵐発生地点 == world::here_id(g);
    if (!exposed || !comes_in_her_sleep(g.g_飛ばされ時間)) return false;
    // She is marked as blown away whatever the last line returns; its small chance decides only
    // whether the disaster strikes in her sleep. Clearing the time keeps the same gust from coming
    // twice.
    g.g_飛ばされflag = true;
    g.g_飛ばされ時間.reset();
    return base::is_one_of(g.今の地形, Terrain::landing, Terrain::grassland, Terrain::beach) && chance(g, 5);
}

Script night_pages(GameRoot& g, const std::string& lying_down) {
    Script script = ui::pictures_on(g) ? events::ev_cg判定_就寝前(g) : Script{};
    // Remembered before other pages join the script, so that the picture is ended only if one was
    // begun.
    const bool pictured = !script.empty();
    script.page(lying_down);
    if (g.g_object.shooting) script.command("流星").say("満天に輝く星空の中に流れ星を見つけた！").wait(1200);
    script.command("ef", "睡眠導入").append(dream_talk(g, g.g_object.睡眠中特殊災害flag ? 2 : 3));
    if (pictured) script.command("ef", "_evcg20_end");
    return script.command("%p", "睡眠").command("時間", *g.g_object.睡眠時間);
}

}  // namespace

void すやすや(GameRoot& g) {
    // Worded before anything else, because fall_asleep wears the bed and may break it, and the
    // line names it.
    const std::string lying_down = lying_down_line(g);
    settle_in(g);
    const Script verdict = sleep_through(g, fall_asleep(g));
    // Stands after sleep_through, which sets the length of the night, and before night_pages,
    // which reads the flag.
    g.g_object.睡眠中特殊災害flag = disaster_strikes(g);
    h_起床(g, night_pages(g, lying_down), verdict);
}

}  // namespace body
