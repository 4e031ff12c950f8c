// What she has learned of the danger of sleeping, washing and the toilet. It is an impression only:
// it colours her mood and her sleep, and no real chance of an attack reads it.
#pragma once

#include <string>

#include "game/core/state/body.h"

struct GameRoot;

namespace body {

struct RiskAssessment {
    RiskFeeling 睡眠;
    RiskFeeling 入浴;
    RiskFeeling トイレ;
};

// Remembers how one rest ended, under the circumstances of this moment.
void リスク経験追加(GameRoot& g, RestKind kind, bool attacked);

RiskAssessment 襲われリスク評価(const GameRoot& g);

// The grade's word and the mark of how sure she is.
std::string risk_text(const RiskFeeling& feeling);

// Washing or relieving herself under this impression makes her more cautious and less calm.
void feel_the_risk(GameRoot& g, const RiskFeeling& feeling);

}  // namespace body
