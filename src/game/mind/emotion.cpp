/*
 * Keeps one table row for each emotion and answers from it: the name, the class and the effects on
 * the heroine. The name doubles as the key into the two lists of `m_感情分類obj`, so class_code and
 * is_positive depend on its exact spelling there. 感情効果更新 copies a row into the shared `g_感情効果obj`
 * and then, for confusion, replaces four of its factors with drawn ones.
 */
#include "game/mind/emotion.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"

namespace mind {
namespace {

struct EmotionRow {
    // Must be spelt as in `m_感情分類obj`, where class_code looks it up.
    std::string_view name;
    EmotionEffect effect;
};

// Its value does not matter: 感情効果更新 overwrites these four cells of the copy right after installing
// the row.
constexpr double drawn = 1;  // stands in for what confusion draws

// clang-format off
constexpr Table<Emotion, EmotionRow, 1, 15> emotions{{{
    //            time stamina sleep hygiene water  str   agi   dex   cook  explore finds amount rare  JK
    {"穏やか",   {1,   0,     0,    0,     0,     1,    1,    1,    1,    1,    1,   1,    1,    1}},
    {"必死",     {0.6, 0.02,  0,    0.02,  0.02,  1.25, 2,    1.25, 1.25, 0.8,  1.2, 1.5,  1,    0.5}},
    {"ご機嫌",   {1,   0,     -0.5, 0,     0,     1.25, 1.25, 1.25, 1.25, 1.1,  1,   1.25, 1,    1.2}},
    {"慎重",     {1.2, 0.01,  -0.5, 0.01,  0.01,  0.8,  1.2,  1,    1,    0.7,  1.2, 1,    1,    1.1}},
    {"警戒",     {1.4, 0.02,  -0.2, 0.025, 0.04,  0.5,  1.5,  1,    1,    0.5,  1.2, 1,    1,    1.2}},
    {"現実逃避", {1.2, 0,     0,    0,     0,     1.2,  0.8,  0.75, 0.75, 0.25, 0.2, 0.5,  1,    1.2}},
    {"自暴自棄", {1,   0.02,  0.01, 0.02,  0,     1.4,  1.2,  0.5,  0.5,  1,    0.2, 0.5,  1,    0.5}},
    {"退屈",     {1,   0,     0.05, 0,     0,     1,    0.5,  0.75, 0.75, 0.8,  1,   0.75, 1,    1}},
    {"夢見がち", {1.2, 0,     0.05, 0,     -0.5,  0.5,  0.5,  0.8,  1.5,  0.2,  1.2, 0.6,  1.02, 1.5}},
    {"錯乱",     {1.2, 0,     0,    0,     0,     drawn, drawn, drawn, drawn, 0.1, 0.5, 0.1, 1,  0.5}},
    {"寂しい",   {1.2, 0,     0.04, 0,     0,     0.8,  0.8,  0.8,  0.8,  1.5,  1,   1.2,  0.8,  1.2}},
    {"野生化",   {1,   0,     0.02, 0.02,  0,     1.5,  1.5,  0.4,  0.4,  0.4,  0.4, 0.2,  0.5,  0}},
    {"無気力",   {1,   0,     0.1,  0,     0,     0.5,  0.25, 0.5,  0.5,  0.5,  0.5, 0.5,  0.8,  1.2}},
    {"集中",     {0.8, 0.02,  0,    0.01,  0.01,  1.25, 1.25, 1.25, 1.25, 1.2,  1.2, 1.5,  1.02, 1}},
    {"覚醒",     {0.6, 0.04,  0,    0.01,  0.01,  1.4,  1.4,  1.4,  1.4,  1.4,  1.4, 3,    1.02, 1}},
}}};
// clang-format on

}  // namespace

std::string_view emotion_name(Emotion emotion) {
    return emotions[emotion].name;
}

std::string_view class_code(Emotion emotion) {
    const auto& [plus, minus] = core::m_感情分類obj;
    const std::string_view name = emotion_name(emotion);
    const auto positive = base::find(plus, name, &core::EmotionClass::emotion);
    if (positive != plus.end()) return positive->code;
    // A name that is not among the positive ones must be among the negative ones, since this
    // result is dereferenced without a test.
    return base::find(minus, name, &core::EmotionClass::emotion)->code;
}

bool is_positive(Emotion emotion) {
    return class_code(emotion).starts_with('p');
}

void 感情効果更新(GameRoot& g, Emotion emotion) {
    EmotionEffect& effect = g.g_感情効果obj;
    // The whole set is replaced, so no factor of the previous emotion lingers, nor an earlier draw
    // of confusion.
    effect = emotions[emotion].effect;
    if (emotion != Emotion::錯乱) return;
    // A separate roll for each ability, and a high roll gives a low factor: a roll of 31 gives
    // (111 - 31) / 100 = 0.8.
    for (double* ability : {&effect.腕力, &effect.敏捷性, &effect.器用さ, &effect.料理の腕})
        *ability = core::sg2((111 - core::rnd(g, 61)) / 100.0);
}

}  // namespace mind
