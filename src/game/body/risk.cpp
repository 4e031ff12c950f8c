/*
 * Turns the memory of earlier rests into a felt danger, and adds each new rest to that memory.
 * Both directions walk the tables through for_each_circumstance, so a rest is judged by the same
 * entries that it would later change. The resulting grade and certainty are put into words by
 * risk_text and passed on to her mood by feel_the_risk.
 */
#include "game/body/risk.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/mind/intensity.h"
#include "game/turn/disaster.h"
#include "game/world/facilities.h"

namespace body {
namespace {

using Outcomes = AmbushRiskHistory::Outcomes;

constexpr int in_doubt = 1;
constexpr int sure = 2;
constexpr int safe_shelter_level = 6;

// The two groups read the same evidence in opposite senses.
enum class Evidence { reassures, unsettles };

// Calls `visit` for each of the four circumstances of a rest, with what she remembers of it and the
// latest outcomes of its table.
template <class Game, class Visit>
void for_each_circumstance(Game& g, RestKind kind, Visit visit) {
    const auto in_table = [&](auto& table, auto& history, int key, Evidence evidence) {
        // A level or code beyond the table uses its last entry, and a negative one its first.
        visit(table[std::clamp(key, 0, base::count(table) - 1)], history, evidence);
    };
    const auto at_facility = [&](auto& table, auto& history, FacilityKind facility, Evidence evidence) {
        in_table(table, history, world::level_in_use(g, facility), evidence);
    };
    auto& memory = g.g_risk_obj;
    auto& latest = g.g_risk_his_obj;
    using enum Evidence;
    using enum FacilityKind;
    // Just one of these three tests holds for a kind of rest. With the fire, the terrain and the
    // time of day that makes four visits, the number by which assess divides.
    if (kind == RestKind::sleep)
        at_facility(memory.シェルターlv別, latest.シェルターlv別, シェルター, unsettles);
    if (kind == RestKind::wash) at_facility(memory.シャワーlv別, latest.シャワーlv別, シャワー, unsettles);
    if (kind == RestKind::toilet) at_facility(memory.トイレlv別, latest.トイレlv別, トイレ, unsettles);
    at_facility(memory.たき火lv別, latest.たき火lv別, たき火, reassures);
    in_table(memory.地形別, latest.地形別, base::code(g.今の地形), unsettles);
    in_table(memory.時間帯別, latest.時間帯別, base::code(g.g_時間帯), reassures);
}

// Recent attacks weigh most.
double risk_his算出(const Outcomes& latest) {
    // Index 0 is the latest rest. Three attacks in a row give 7.5, a single one three rests ago
    // gives 1.5.
    return 4 * latest[0] + 2 * latest[1] + 1.5 * latest[2];
}

RiskGrade リスク値算出(const GameRoot& g, double risk) {
    // Doubling comes before grading: 0.25 would be low, but becomes 0.5 and so high.
    if (turn::disaster_in_progress(g, Disaster::swarm)) risk *= 2;
    if (risk <= 0.2) return RiskGrade::safe;
    if (risk <= 0.4) return RiskGrade::low;
    return risk <= 0.6 ? RiskGrade::high : RiskGrade::very_high;
}

RiskFeeling assess(const GameRoot& g, RestKind kind) {
    constexpr int circumstances = 4;
    double sum = 0;
    int doubts = 0;
    for_each_circumstance(
        g, kind, [&](const RiskExperience& known, const Outcomes& latest, Evidence evidence) {
            const bool unknown = known.count == 0;
            // A circumstance she has never met counts as 1. Otherwise the share of attacks is
            // multiplied by the recent outcomes, so three quiet rests bring it to 0 however many
            // attacks came before.
            const double risk =
                unknown ? 1 : core::sg2(1.0 * known.attacks / known.count) * risk_his算出(latest);
            const bool proven = known.count >= 10 && risk >= 0.5;
            sum += risk;
            // Doubt comes from a proven danger where the evidence unsettles, and from the lack of
            // one where it reassures.
            if (unknown || proven == (evidence == Evidence::unsettles)) ++doubts;
        });
    const double average = core::sg2(sum / circumstances);
    // Four unknowns sum to 4 and average 1, which gives the default feeling. This stands before
    // the shelter test, so even a strong shelter does not reassure her while all four
    // circumstances are new.
    if (average == 1 && doubts == circumstances) return {};
    if (kind == RestKind::sleep && world::level_in_use(g, FacilityKind::シェルター) >= safe_shelter_level) {
        return {RiskGrade::safe, sure};
    }
    return {リスク値算出(g, average), doubts >= 2 ? in_doubt : sure};
}

}  // namespace

void リスク経験追加(GameRoot& g, RestKind kind, bool attacked) {
    const int outcome = attacked ? 1 : 0;
    for_each_circumstance(g, kind, [&](RiskExperience& known, Outcomes& latest, Evidence) {
        known.attacks += outcome;
        ++known.count;
        // The right side is built from the old values before it is assigned, so the outcomes move
        // back by one and the oldest drops out.
        latest = {outcome, latest[0], latest[1]};
    });
}

RiskAssessment 襲われリスク評価(const GameRoot& g) {
    return {assess(g, RestKind::sleep), assess(g, RestKind::wash), assess(g, RestKind::toilet)};
}

std::string risk_text(const RiskFeeling& feeling) {
    // The words follow the codes of the grades, from unknown at 0 to safe at 4. Code 2 with
    // certainty 1 reads 高？.
    constexpr Table<RiskGrade, std::string_view, 0, 4> words{{"不明", "極高", "高", "少", "安全"}};
    constexpr Numbered<std::string_view, 0, 2> marks{{"", "？", "！"}};
    return base::cat(words[feeling.grade], marks[feeling.certainty]);
}

void feel_the_risk(GameRoot& g, const RiskFeeling& feeling) {
    mind::休憩時リスクによる感情強度変化(g, base::code(feeling.grade) * feeling.certainty);
}

}  // namespace body
