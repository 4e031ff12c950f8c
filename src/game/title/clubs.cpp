/*
 * Turns the club chosen for a run into starting abilities, growth factors and emotion factors.
 * Three constant tables hold one row for each club; 部活関連パラメータ設定 takes the row at g.部活 from each
 * and writes the results to g_成長 and g_f. Only the five abilities given as ranges are random,
 * drawn through roll, while the rest is copied from the tables. Rows are matched by position
 * alone, so a club must stand at the same place in all three tables and in short_names after its
 * dummy.
 */
#include "game/title/clubs.h"

#include "game/core/dice.h"
#include "game/core/game_root.h"

namespace title {
namespace {

// Both ends can be rolled. low must not exceed high, or roll would ask for a draw from no values
// at all.
struct Range {
    int low, high;
};

// The rows of bodies fill these members by position, so a change of order here needs the same
// change in each row.
struct ClubBody {
    Range hp, st, ag, de, co;
    int sleep, hygiene;
    int cold_resistance, stomach_resistance;
};

struct GrowthFactors {
    double hp, st, ag, de, co;
};

struct ClubGrowth {
    GrowthFactors start, floor;
};

struct EmotionFactors {
    double 穏やか, 必死, 慎重, 現実逃避, 退屈, 錯乱, 孤独, 野性;
};

struct ClubMind {
    EmotionFactors rise, fall;
};

// clang-format off
constexpr ByClub<ClubBody> bodies{{{
    {{180, 200}, {20, 25}, {35, 40}, { 2,  5}, { 2,  5}, 100, 100, 100, 100},  // 陸上
    {{180, 200}, {20, 25}, {30, 35}, { 2,  5}, { 2,  5}, 100, 100, 100, 100},  // バスケ
    {{180, 200}, {20, 25}, {25, 30}, { 2,  5}, { 2,  5}, 100, 100,  90,  90},  // テニス
    {{150, 170}, {30, 35}, {15, 20}, { 2, 10}, { 2, 10}, 100, 100,  60,  60},  // 剣道
    {{150, 170}, {20, 25}, {15, 20}, { 8, 15}, { 8, 15}, 100, 100,  60,  60},  // 弓道
    {{130, 140}, {15, 20}, {15, 20}, {10, 20}, {20, 35}, 100, 100,  40,  90},  // 家庭科
    {{130, 140}, {15, 20}, {15, 20}, {25, 35}, {10, 20}, 100, 100,  40,  40},  // 手芸
    {{120, 130}, {15, 20}, {15, 20}, {15, 20}, {15, 20}, 100, 100,  40,  40},  // 文学
    {{110, 120}, { 4, 10}, {15, 20}, { 1,  5}, {10, 20},  80,  80,  10,  10},  // アイドル研究
    {{ 80, 100}, { 5, 10}, {10, 15}, { 1,  5}, { 1,  5}, 120, 100,  20,  20},  // 帰宅
}}};

constexpr ByClub<ClubGrowth> growths{{{
    {{1.4, 1.6, 1.6, 2.0, 2.0}, {1.2, 1.2, 1.4, 2.0, 2.0}},  // 陸上
    {{1.4, 1.6, 1.6, 2.0, 2.0}, {1.2, 1.2, 1.4, 2.0, 2.0}},  // バスケ
    {{1.4, 1.6, 1.6, 2.0, 2.0}, {1.2, 1.2, 1.4, 2.0, 2.0}},  // テニス
    {{1.6, 1.4, 1.8, 2.0, 2.0}, {1.4, 1.2, 1.5, 1.6, 1.6}},  // 剣道
    {{1.6, 1.8, 1.8, 1.8, 1.8}, {1.4, 1.4, 1.5, 1.4, 1.4}},  // 弓道
    {{1.8, 1.8, 1.8, 1.6, 1.4}, {1.4, 1.6, 1.6, 1.4, 1.0}},  // 家庭科
    {{1.8, 1.8, 1.8, 1.4, 1.6}, {1.4, 1.6, 1.6, 1.0, 1.4}},  // 手芸
    {{2.0, 2.0, 1.8, 1.6, 1.6}, {1.4, 1.5, 1.4, 1.2, 1.2}},  // 文学
    {{1.6, 2.0, 1.6, 2.0, 1.6}, {1.2, 2.0, 1.0, 1.4, 1.0}},  // アイドル研究
    {{2.0, 2.0, 2.0, 2.0, 2.0}, {1.0, 1.0, 1.2, 1.2, 1.2}},  // 帰宅
}}};

constexpr ByClub<ClubMind> minds{{{
    {{1.2, 1.0, 0.6, 0.5, 1.0, 0.2, 1.0, 1.0}, {0.8, 1.0, 1.2, 1.5, 1.4, 1.8, 1.0, 1.0}},  // 陸上
    {{1.2, 1.0, 0.6, 0.7, 1.0, 0.2, 1.0, 1.0}, {0.8, 1.0, 1.4, 1.3, 1.2, 1.8, 1.0, 1.0}},  // バスケ
    {{1.2, 1.2, 0.6, 1.0, 0.8, 0.4, 1.0, 1.0}, {1.0, 0.8, 1.4, 1.2, 1.2, 1.6, 1.0, 1.0}},  // テニス
    {{1.0, 1.0, 1.2, 0.7, 1.0, 0.2, 0.8, 0.8}, {1.0, 1.0, 0.6, 1.2, 1.2, 1.8, 1.0, 1.2}},  // 剣道
    {{1.0, 1.0, 1.2, 1.0, 1.0, 0.2, 0.8, 0.8}, {1.0, 1.0, 0.6, 1.0, 1.2, 1.8, 1.0, 1.2}},  // 弓道
    {{1.0, 1.2, 1.0, 0.6, 0.8, 1.0, 1.2, 0.8}, {1.0, 0.8, 0.8, 1.5, 1.2, 1.0, 0.8, 1.0}},  // 家庭科
    {{1.0, 1.2, 1.0, 1.2, 0.8, 1.0, 1.2, 0.8}, {1.0, 0.8, 0.8, 1.0, 1.5, 1.0, 0.8, 1.0}},  // 手芸
    {{1.0, 1.0, 1.4, 1.2, 0.6, 0.8, 1.2, 0.7}, {1.0, 1.2, 0.8, 0.8, 2.0, 1.0, 0.8, 1.2}},  // 文学
    {{1.4, 1.2, 0.8, 2.5, 1.6, 1.2, 1.5, 0.7}, {1.6, 1.0, 1.2, 0.4, 0.5, 0.5, 0.6, 1.4}},  // アイドル研究
    {{0.5, 0.5, 1.5, 1.5, 0.8, 1.4, 1.5, 0.8}, {1.5, 1.2, 0.5, 0.6, 1.0, 0.5, 0.4, 1.2}},  // 帰宅
}}};
// clang-format on

constexpr Numbered<std::string_view, 0, 10> short_names{
    {"ダミー", "陸上", "バスケ", "テニス", "剣道", "弓道", "家庭科", "手芸", "文学", "アイドル", "帰宅"}};

// The span counts both ends: {20, 25} asks for a draw among 6 values and adds it to 19, so a draw
// of 1 gives 20 and a draw of 6 gives 25.
int roll(GameRoot& g, Range range) {
    return range.low - 1 + core::rnd(g, range.high - range.low + 1);
}

// Designated initializers must follow the order in which GrowthProfile declares its members, so
// moving a member there means moving its line here.
GrowthProfile roll_growth(GameRoot& g, const ClubBody& body, const ClubGrowth& growth) {
    // A braced list is evaluated in order, so the draws are too.
    return {
        .初期hp = roll(g, body.hp),
        .初期st = roll(g, body.st),
        .初期ag = roll(g, body.ag),
        .初期de = roll(g, body.de),
        .初期co = roll(g, body.co),
        .初期sl = body.sleep,
        .初期he = body.hygiene,
        .初期風邪抵抗 = body.cold_resistance,
        .初期腹痛抵抗 = body.stomach_resistance,
        .hpup_p = growth.start.hp,
        .stup_p = growth.start.st,
        .agup_p = growth.start.ag,
        .deup_p = growth.start.de,
        .coup_p = growth.start.co,
        .最高hpup_p = growth.floor.hp,
        .最高stup_p = growth.floor.st,
        .最高agup_p = growth.floor.ag,
        .最高deup_p = growth.floor.de,
        .最高coup_p = growth.floor.co,
    };
}

ClubEmotionFactors emotion_factors(const ClubMind& mind) {
    return {
        .穏やか_p = mind.rise.穏やか,
        .必死_p = mind.rise.必死,
        .慎重_p = mind.rise.慎重,
        .現実逃避_p = mind.rise.現実逃避,
        .退屈_p = mind.rise.退屈,
        .錯乱_p = mind.rise.錯乱,
        .孤独_p = mind.rise.孤独,
        .野性_p = mind.rise.野性,
        .穏やか_m = mind.fall.穏やか,
        .必死_m = mind.fall.必死,
        .慎重_m = mind.fall.慎重,
        .現実逃避_m = mind.fall.現実逃避,
        .退屈_m = mind.fall.退屈,
        .錯乱_m = mind.fall.錯乱,
        .孤独_m = mind.fall.孤独,
        .野性_m = mind.fall.野性,
    };
}

}  // namespace

void 部活関連パラメータ設定(GameRoot& g) {
    // g.部活 must be set before this, as it indexes the tables. Each call draws afresh, so a repeat
    // for the same club can change the starting abilities.
    g.g_成長 = roll_growth(g, bodies[g.部活], growths[g.部活]);
    g.g_f = emotion_factors(minds[g.部活]);
}

std::string_view short_club_name(ClubId club) {
    // Slot 0 holds a dummy so that the clubs count from 1: 1 gives 陸上, 10 gives 帰宅, and 11 falls
    // through to the question marks. The view points at a literal and stays valid.
    return short_names.has(club) ? short_names[club] : "？？？";
}

}  // namespace title
