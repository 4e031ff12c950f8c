/*
 * Builds the list of emotions that may come next in three passes. 感情更新有無判定 gathers those whose
 * scales and dice allow them, strain or illness strikes out the positive ones except 穏やか, and the
 * rule for the trigger removes what does not suit the occasion. The current emotion is set aside
 * before the two filters and put back at the end, so neither can remove it. The first pass rolls
 * dice, so two calls on the same state may give different lists.
 */
#include "game/mind/candidates.h"

#include <algorithm>

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/mind/emotion.h"
#include "game/mind/reactions.h"
#include "game/turn/disaster.h"

namespace mind {
namespace {

using core::chance;
using enum Emotion;
using Emotions = std::vector<Emotion>;

bool felt_bad_lately(const GameRoot& g) {
    // Emotion numbers start at 1, and the history holds one value for each.
    for (int number = 1; number <= base::count(g.g_感情履歴obj.values); ++number) {
        if (!is_positive(Emotion{number}) && g.g_感情履歴obj[Emotion{number}] > 0) return true;
    }
    return false;
}

bool feels_cheerful(GameRoot& g) {
    // If she is already ご機嫌 no dice are needed to stay so; otherwise a chance of 30 decides.
    return g.g_感情強度obj.穏やか >= 50 && !felt_bad_lately(g) && (g.感情 == ご機嫌 || chance(g, 30));
}

bool feels_lonely(GameRoot& g) {
    // Any ご機嫌 in the history rules loneliness out, however high its scale.
    if (g.g_感情履歴obj[ご機嫌] != 0) return false;
    const double loneliness = g.g_感情強度obj.孤独;
    if (loneliness > g.g_感情強度obj.穏やか) {
        // Once lonely, a scale of 20 above calm keeps her so without dice. To become lonely this
        // way she needs just 10, but also a chance of 5.
        if (g.感情 == 寂しい ? loneliness >= 20 : chance(g, 5) && loneliness >= 10) return true;
    }
    // Applies even when calm is the stronger: from 20 a chance of 10, from 30 a further chance of
    // 20, and from 40 it is certain.
    return (loneliness >= 20 && chance(g, 10)) || (loneliness >= 30 && chance(g, 20)) || loneliness >= 40;
}

// Thresholds overlap on purpose of the scales: caution at 25 adds both 警戒 and 慎重. The order of the
// list matters, since broken_sleep_rule takes the last mildly positive entry.
Emotions 感情更新有無判定(GameRoot& g) {
    const EmotionIntensities& scales = g.g_感情強度obj;
    Emotions met;
    if (scales.錯乱 >= 20 && chance(g, 20)) met.push_back(錯乱);
    if (scales.必死 >= 20 && chance(g, 80)) met.push_back(必死);
    if (scales.現実逃避 >= 20) met.push_back(現実逃避);
    if (scales.慎重 >= 20) met.push_back(警戒);
    if (scales.慎重 >= 10) met.push_back(慎重);
    if (feels_cheerful(g)) met.push_back(ご機嫌);
    if (scales.野性 >= 30) met.push_back(野生化);
    if (feels_lonely(g)) met.push_back(寂しい);
    if (scales.退屈 >= 20) met.push_back(退屈);
    if (scales.退屈 >= 40) met.push_back(無気力);
    // 穏やか needs no threshold, so it is there before the filters run.
    met.push_back(穏やか);
    if (scales.集中 > 0) met.push_back(集中);
    if (scales.集中 > 20) met.push_back(覚醒);
    return met;
}

// The second letter of a class code is the family and the third the stage.
bool is_elated(Emotion emotion) {
    return is_positive(emotion) && class_code(emotion)[2] == 'm';
}

bool is_mildly_positive(Emotion emotion) {
    return is_positive(emotion) && !is_elated(emotion);
}

bool same_family(Emotion one, Emotion other) {
    return class_code(one)[1] == class_code(other)[1];
}

enum class Barred { nothing, positive, negative };

// Only positive candidates are looked up in `removed` and `allowed`, so a negative emotion named
// there is neither taken out nor let through: bored work stays barred, and a fight does not cure boredom.
struct TriggerRule {
    Barred barred = Barred::nothing;
    Emotions removed{};
    Emotions allowed{};  // in spite of their class
    // Checked for both classes, and stronger than allowed.
    Emotions blocked{};
};

// Pleasant work does not bring her down from a high, but it may bore her.
TriggerRule pastime_rule(const GameRoot& g, const Emotions& candidates) {
    TriggerRule rule{.barred = Barred::negative, .allowed = {退屈, 無気力}};
    if (!is_elated(g.感情)) return rule;
    // While elated, the milder stages of the same family are taken out, so the work cannot step
    // her down within it.
    for (const Emotion candidate : candidates) {
        if (is_mildly_positive(candidate) && same_family(candidate, g.感情))
            rule.removed.push_back(candidate);
    }
    return rule;
}

TriggerRule broken_sleep_rule(const GameRoot& g, const Emotions& candidates) {
    TriggerRule rule{.barred = Barred::positive, .blocked = {寂しい}};
    // Searches from the back. An elated sleeper may drop to this one mild emotion although the
    // positive class is barred.
    const auto last_mild = std::find_if(candidates.rbegin(), candidates.rend(), is_mildly_positive);
    if (is_elated(g.感情) && last_mild != candidates.rend()) rule.allowed.push_back(*last_mild);
    return rule;
}

TriggerRule rule_of(const GameRoot& g, EmotionTrigger trigger, const Emotions& candidates) {
    using enum EmotionTrigger;
    // Resting normally bars negative emotions, but if she was attacked the positive ones are
    // barred instead.
    const Barred after_rest = g.g_object.襲撃 ? Barred::positive : Barred::negative;
    switch (trigger) {
        case 製作:
        case 料理:
        case 水汲み:
        case 虹:
            return pastime_rule(g, candidates);
        case 戦闘受け:
        case つまずき:
            return {.barred = Barred::positive, .blocked = {寂しい}};
        case 戦闘攻め:
            // When she is the attacker, a positive mood leaves both classes open; from a negative
            // one she cannot turn positive.
            return {.barred = is_positive(g.感情) ? Barred::nothing : Barred::positive,
                    .removed = {退屈, 無気力},
                    .blocked = {寂しい}};
        case 起床:
        case heart_p:
        case heart_m:
            return {.barred = Barred::negative};
        case 睡眠妨害:
            return broken_sleep_rule(g, candidates);
        case 入浴:
            return {.barred = after_rest};
        case トイレ:
            return {.barred = after_rest, .allowed = g.g_object.noguso ? Emotions{野生化} : Emotions{}};
        case 飲食:
            return {.barred = g.g_object.あたったmes.empty() ? Barred::nothing : Barred::negative};
        default:
            return {};
    }
}

void apply_trigger_rule(const GameRoot& g, EmotionTrigger trigger, Emotions& candidates) {
    TriggerRule rule = rule_of(g, trigger, candidates);
    // From a positive mood she can fall back to calm even where positive emotions are barred:
    // after 戦闘受け, 穏やか is then the one such emotion let through. A rule that removes or blocks it
    // still wins.
    if (is_positive(g.感情)) rule.allowed.push_back(穏やか);
    std::erase_if(candidates, [&rule](Emotion emotion) {
        const bool positive = is_positive(emotion);
        const bool barred = rule.barred == (positive ? Barred::positive : Barred::negative);
        const bool allowed = positive && base::contains(rule.allowed, emotion);
        return base::contains(rule.blocked, emotion) || (positive && base::contains(rule.removed, emotion)) ||
               (barred && !allowed);
    });
}

}  // namespace

// An ordeal weighs 2 and a discomfort 1, so a cold together with thirst at zero gives 3.
int 感情制約チェック(const GameRoot& g) {
    int strain = 0;
    for (const bool ordeal :
         {turn::disaster_in_progress(g), g.風邪フラグ, g.腹痛フラグ, g.幻覚フラグ, g.毒フラグ})
        strain += ordeal ? 2 : 0;
    for (const bool discomfort : {g.体力 <= g.最大体力 * 0.3, g.渇き <= 0, g.衛生 <= 30, g.睡眠 <= 30,
                                  g.便意 <= 30, is_too_hot_or_cold(g), is_freezing(g)})
        strain += discomfort ? 1 : 0;
    return strain;
}

std::vector<Emotion> open_candidates(GameRoot& g, EmotionTrigger trigger, int strain) {
    Emotions candidates = 感情更新有無判定(g);
    // Remembers whether the current emotion met its threshold. If it did not, it is not put back,
    // and the list may end up empty.
    const bool still_holds = std::erase(candidates, g.感情) > 0;

    // The two heart triggers skip the strain filter but still go through their trigger rule. For
    // the others a listed illness is enough, even at zero strain.
    const bool by_will = base::is_one_of(trigger, EmotionTrigger::heart_p, EmotionTrigger::heart_m);
    if (!by_will && (strain > 0 || !g.g_病気arr.empty()))
        std::erase_if(candidates, [](Emotion emotion) { return is_positive(emotion) && emotion != 穏やか; });
    apply_trigger_rule(g, trigger, candidates);

    if (still_holds) candidates.push_back(g.感情);
    return candidates;
}

}  // namespace mind
