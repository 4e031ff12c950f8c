/*
 * Decides which emotion the heroine feels after an event. 感情チェック first moves the scales and runs
 * down the waits, then takes the open candidate of highest priority. Repetition, a rainbow or
 * strain may divert that pick before take_to_heart records the result in the waits, the history
 * and the diary. `g.感情` is read throughout as the old emotion and is not assigned here, so the new
 * one must be installed after the return.
 */
#include "game/mind/emotion_check.h"

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/mind/candidates.h"
#include "game/mind/diary_log.h"
#include "game/mind/emotion.h"
#include "game/mind/reactions.h"
#include "game/mind/repetition.h"
#include "game/mind/scales.h"

namespace mind {
namespace {

using base::is_one_of;
using core::chance;
using core::rnd;
using enum Emotion;

// The first of these that is a candidate wins. 自暴自棄 comes only by escalation.
constexpr std::array by_priority{野生化, 錯乱, 必死, 夢見がち, 現実逃避, 警戒,   慎重,
                                 無気力, 退屈, 覚醒, 集中,     ご機嫌,   寂しい, 穏やか};

// Caps the holds that follow a scale, and is the hold of the emotions that have neither a scale
// nor a short draw in time_to_hold.
constexpr double longest_hold = 60;

// Uses up the waits, a unit for each started half hour, and tells whether both have run out.
// Strain wears a good mood out sooner.
bool pass_time(GameRoot& g, int strain) {
    // 31 minutes make two units and 0 minutes none, but an unset time counts as one.
    const std::optional<int> minutes = g.g_object.経過時間_感情用;
    int units = minutes ? base::ceil_int(*minutes / 30.0) : 1;
    if (is_positive(g.感情)) units += strain;
    // Both counters may fall below zero; take_to_heart sets them anew.
    g.g_感情継続値obj[g.感情] -= units;
    g.g_感情最低待ち -= units;
    return g.g_感情最低待ち <= 0 && g.g_感情継続値obj[g.感情] <= 0;
}

std::optional<Emotion> strongest(const std::vector<Emotion>& candidates) {
    // The search runs in the order of by_priority, so the order of the candidates does not matter.
    // With no candidates the result is empty.
    const auto found = base::find_first_of(by_priority, candidates);
    return found == by_priority.end() ? std::nullopt : std::optional(*found);
}

bool none_recent(const GameRoot& g, std::initializer_list<Emotion> emotions) {
    // A recency of 0 means that the emotion was not felt or has faded, see remember.
    return base::all_of(emotions, [&g](Emotion emotion) { return g.g_感情履歴obj[emotion] == 0; });
}

bool drifts_into_daydreams(GameRoot& g, EmotionTrigger trigger, int strain) {
    const bool carefree = none_recent(g, {無気力, 集中, 必死, 警戒, 慎重}) && g.g_感情強度obj.穏やか >= 70 &&
                          strain == 0 && g.腹痛値 <= 0 && g.風邪値 <= 0;
    if (!carefree || is_one_of(trigger, EmotionTrigger::戦闘受け, EmotionTrigger::戦闘攻め)) return false;
    // Exploring gets two draws, at 60 and then at 20; other triggers get the second alone.
    return (trigger == EmotionTrigger::探索 && chance(g, 60)) || chance(g, 20);
}

// An emotion that she keeps coming back to may tip over into another.
std::optional<Emotion> escalation(GameRoot& g, Emotion pick, EmotionTrigger trigger, int strain) {
    // Three choices in a row raise the recency from 0 to 2, 4 and 6, so the fourth can tip over at
    // the threshold of 6. Other emotions in between wear it down by one apiece.
    const int recency = g.g_感情履歴obj[pick];
    if (pick == 必死 && recency >= 6) {
        const int roll = rnd(g, 100);
        // Up to 20 gives 錯乱, 21 to 40 gives 自暴自棄, and a higher roll leaves the pick as it is.
        if (roll <= 40) return roll <= 20 ? 錯乱 : 自暴自棄;
    }
    if (pick == 現実逃避 && recency >= 6) {
        const int roll = rnd(g, 100);
        if (roll >= 80) return 錯乱;
        // 60 to 79 gives 自暴自棄 and 55 to 59 gives 夢見がち; below 55 the pick stands.
        if (roll >= 55) return roll >= 60 ? 自暴自棄 : 夢見がち;
    }
    if (pick == 警戒 && recency >= 6 && chance(g, 5) && g.g_感情強度obj.錯乱 >= 10) return 錯乱;
    if (pick == ご機嫌 && recency >= 4 && drifts_into_daydreams(g, trigger, strain)) return 夢見がち;
    if (pick == 無気力 && recency >= 4 && none_recent(g, {現実逃避, 夢見がち}) && chance(g, 10))
        return 夢見がち;
    return std::nullopt;
}

// Only exploring brings back an emotion that she has felt lately; calm and focus may always return.
Emotion settle_on(GameRoot& g, Emotion pick, EmotionTrigger trigger, int strain) {
    std::optional<Emotion> target = escalation(g, pick, trigger, strain);
    // Comes after the escalation and overrides it.
    if (g.g_object.虹 && g.g_感情強度obj.穏やか > 20 && chance(g, 20)) target = 夢見がち;

    const Emotion next = target.value_or(pick);
    // Focus is judged by the pick and calm by the outcome, so a 集中 that the rainbow turned into
    // 夢見がち passes even when daydreams are recent.
    const bool may_return = trigger == EmotionTrigger::探索 || is_one_of(pick, 集中, 覚醒) || next == 穏やか;
    // A barred emotion leaves her with the present one, which the caller then holds afresh.
    return may_return || g.g_感情履歴obj[next] == 0 ? next : g.感情;
}

// Under strain a high mood is cut down to a quieter one; negative emotions pass unchanged.
Emotion dampened(GameRoot& g, Emotion emotion) {
    if (emotion == 覚醒) return chance(g, 20) ? 穏やか : 集中;
    return is_one_of(emotion, ご機嫌, 夢見がち) ? 穏やか : emotion;
}

double time_to_hold(GameRoot& g, Emotion emotion) {
    static constexpr std::pair<Emotion, Scale> held_by_scale[] = {
        {穏やか, Scale::穏やか}, {慎重, Scale::慎重}, {現実逃避, Scale::現実逃避},
        {退屈, Scale::退屈},     {集中, Scale::集中},
    };
    if (is_one_of(emotion, 錯乱, 必死, 自暴自棄)) return 10 + rnd(g, 10);
    if (emotion == 夢見がち) return 20 + rnd(g, 10);
    for (const auto& [held, scale] : held_by_scale) {
        // An intensity of 35 holds for 35 units, one of 80 for 60.
        if (held == emotion) return std::min(intensity(g, scale), longest_hold);
    }
    return longest_hold;
}

void remember(GameRoot& g, Emotion emotion) {
    // Read before the general decay, so that the chosen emotion gains a full 2: from 3 it goes to
    // 5, while another at 3 drops to 2.
    const int before = g.g_感情履歴obj[emotion];
    for (int& recency : g.g_感情履歴obj.values) recency = std::max(recency - 1, 0);
    g.g_感情履歴obj[emotion] = before + 2;
}

void after_effects(EmotionIntensities& scales, Emotion emotion) {
    if (is_one_of(emotion, 警戒, ご機嫌, 自暴自棄)) scales.退屈 = std::floor(scales.退屈 * 0.75);
    if (is_one_of(emotion, 錯乱, 必死)) {
        scales.穏やか = std::floor(scales.穏やか * 0.75);
        scales.退屈 = 0;
    }
}

void 感情称号関連(GameRoot& g, Emotion emotion) {
    ++g.g_称号関連obj.感情履歴[emotion];
    // Needs `g.感情` to be still the old emotion, as does the diary entry in take_to_heart.
    if (emotion != g.感情) ++g.g_称号関連obj.感情変化数;
}

// Also for the emotion that she feels already, which is then held afresh.
void take_to_heart(GameRoot& g, Emotion emotion) {
    // A negative emotion costs half the magnitude of calm, times the factor for its loss.
    if (!is_positive(emotion)) lower(g, Scale::穏やか, magnitude(g, Scale::穏やか) / 2 * g.g_f.穏やか_m);
    g.g_感情継続値obj[emotion] = time_to_hold(g, emotion);
    g.g_感情最低待ち = 3 + rnd(g, 7);
    remember(g, emotion);
    after_effects(g.g_感情強度obj, emotion);
    感情称号関連(g, emotion);
    if (emotion != g.感情) rec(g, "jk_feel", {.feel = base::code(emotion)});
}

}  // namespace

Emotion 感情チェック(GameRoot& g, EmotionTrigger trigger) {
    // Leaves before anything is touched, so a second check neither moves the scales nor uses up
    // the waits.
    if (g.g_object.感情変化済み) return g.感情;
    g.g_object.連続行動 = 連続行動(g, g.g_object.id, trigger);
    強度算出(g, trigger);

    const int strain = 感情制約チェック(g);
    const bool exploring = trigger == EmotionTrigger::探索;
    // Runs for every trigger, so other events also wear the waits down, though only exploring is
    // held back by them.
    const bool waits_are_over = pass_time(g, strain);
    if (exploring && !waits_are_over) return g.感情;

    const std::optional<Emotion> pick = strongest(open_candidates(g, trigger, strain));
    // Without a candidate, exploring goes on with the present emotion as the pick, which renews
    // its hold and may escalate it. Other triggers stop here.
    if (!pick && !exploring) return g.感情;

    Emotion result = settle_on(g, pick.value_or(g.感情), trigger, strain);
    // Strain dampens only a change; a good mood that she already feels is not cut down here.
    if (strain > 0 && result != g.感情) result = dampened(g, result);
    take_to_heart(g, result);
    return result;
}

}  // namespace mind
