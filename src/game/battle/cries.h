// What she cries out in a fight. A cry is drawn by its weight.
#pragma once

#include <span>
#include <string>

#include "game/core/dice.h"

namespace battle {

struct Cry {
    const char* words;
    // An entry without a number counts once.
    int weight = 1;
};

inline constexpr Cry attack_cries[] = {
    {"「えいっ！！」", 4}, {"「このっ！！」", 2}, {"「あっちいって！！」"}, {"「いやぁ！！」"}};

// 「ごめんなさいっ！！」 is listed twice, which gives it 2 of the 9 shares.
inline constexpr Cry follow_up_cries[] = {
    {"「えいっ！！」", 2},      {"「ごめんなさいっ！！」"}, {"「このっ！！」"},     {"「そこっ！！」"},
    {"「ごめんなさいっ！！」"}, {"「遅いっ！！」"},         {"「まだいける！！」"}, {"「見えるっ！！」"}};

inline constexpr Cry throw_cries[] = {{"「えいっ！！」", 4},
                                      {"「あたって！！」"},
                                      {"「あっちいって！！」"},
                                      {"「いっけー！！」"},
                                      {"「このっ！！」"}};

inline constexpr Cry pain_cries[] = {{"「いたっ！！」", 3},   {"「くっ！！」", 3},     {"「うっ！」", 3},
                                     {"「いったーい！」", 2}, {"「きゃっ！」", 3},     {"「ひっ！」"},
                                     {"「ぎゃっ！」"},        {"「んっ！」", 2},       {"「ん゛っっ！」", 2},
                                     {"「くぅっ」"},          {"「いやぁっ！！」", 2}, {"「きゃあ！！」", 2},
                                     {"「ひゃぁ！！」"}};

inline constexpr Cry second_hit_cries[] = {{"「ひっ！！」"}, {"「いやぁ！！」"}, {"「いたっ！！」"}};

inline constexpr Cry caught_cries[] = {{"「いたっ！！」"}, {"「くっ！！」"},   {"「うっ！」"},
                                       {"「あっ！！」"},   {"「いやぁ！！」"}, {"「ひぃっ！！」"},
                                       {"「きゃっ！」"}};

// Takes one weight after another off the roll until nothing is left. For `attack_cries` the
// weights 4, 2, 1 and 1 make 8: a roll of 4 stops at the first cry, while a roll of 5 leaves 1 and
// stops at the second. The total comes from the list itself, so entries can be added or reweighted
// without other changes. The list must not be empty, for the last line takes its final entry.
inline std::string draw_cry(GameRoot& g, std::span<const Cry> cries) {
    int total = 0;
    for (const Cry& cry : cries) total += cry.weight;
    int roll = core::rnd(g, total);
    for (const Cry& cry : cries) {
        roll -= cry.weight;
        if (roll <= 0) return cry.words;
    }
    return cries.back().words;
}

}  // namespace battle
