/*
 * Splits a journey between two cells into halves and works out their length, her pace and the
 * chance of getting lost. plan_route fills g_obj2, which the other route functions read, so it has
 * to run first. The walks counted by remember_half shorten later plans.
 */
#include "game/world/route.h"

#include <algorithm>

#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/turn/disaster.h"
#include "game/world/exploration.h"
#include "game/world/island.h"

namespace world {
namespace {

// The base steps of half a journey, by the terrain and the level of the cell that it lies in.
constexpr ByTerrain<Numbered<int, 1, 3>> base_steps{
    {{{{4, 2, 1}}, {{4, 3, 2}}, {{8, 6, 4}}, {{6, 4, 3}}, {{2, 3, 4}}, {{10, 6, 3}}}}};

constexpr int highest_table_level = 3;
constexpr int steps_saved_per_walk = 3;
constexpr int fewest_steps = 2;  // of a half
constexpr int most_times_lost = 4;

// Draws the steps of one half and returns how many are to be expected.
int plan_half(GameRoot& g, TravelHalf& half, int steps, double memory) {
    // Memory is rounded up, so part of a walk saves as much as a whole one. With 4 base steps and
    // a memory of 1, the half takes 2 to 5 steps and 3 are expected.
    const int saved = steps_saved_per_walk * base::ceil_int(memory);
    half = {.必要歩数 = std::max(steps + core::rnd(g, steps) - saved, fewest_steps)};
    return steps + base::ceil_int(steps / 2.0) - saved;
}

std::string familiarity_remark(const TravelState& journey, int reference) {
    if (journey.移動経験num <= 0) return {};
    const int total = journey.前半.必要歩数 + journey.後半.必要歩数;
    // A journey has at least 4 steps, so this remark needs a reference of 16 or more.
    if (total <= 0.25 * reference) return "「この辺りの地理ならバッチリ♪」";
    if (total <= 0.5 * reference) return "「この辺の地理はまぁまぁ知ってる！」";
    if (total <= 0.75 * reference) return "「この辺の事はちょっとはわかってきたんだから！」";
    return {};
}

}  // namespace

std::string plan_route(GameRoot& g) {
    TravelState& journey = g.g_obj2;
    const Cell from = here(g);
    const Cell to = g.移動先;
    // Of two neighbours, the one with the larger coordinate keeps the memory.
    journey.AB = from.id() > to.id() ? 1 : 0;
    // The key is the cell with the larger id in both directions. Slot 1 belongs to the half in
    // that cell and slot 0 to the other, so the way back finds the same memory.
    journey.key = journey.AB == 1 ? from : to;
    journey.移動前 = from;
    journey.移動中地点 = TravelStage::前半;

    const auto& memory = g.g_移動回数arr[journey.key.x][journey.key.y];
    const auto& first_row = base_steps[terrain_at(g, from)];
    const auto& second_row = base_steps[terrain_at(g, to)];
    const int first = first_row[std::min(g.g_探索lv, highest_table_level)];
    const int second = second_row[std::min(level_of(g, to), highest_table_level)];
    int expected = plan_half(g, journey.前半, first, memory[journey.AB]);
    expected += plan_half(g, journey.後半, second, memory[1 - journey.AB]);
    journey.必要歩数理論値 = std::max(expected, 2 * fewest_steps);
    journey.移動経験num = base::round_int(memory[0]) + base::round_int(memory[1]);
    // Reads the current half, so the stage and both halves must be set by now.
    update_lost_chance(g);
    return familiarity_remark(journey, first_row[1] + second_row[1] + second);
}

TravelHalf& current_half(GameRoot& g) {
    return g.g_obj2.移動中地点 == TravelStage::前半 ? g.g_obj2.前半 : g.g_obj2.後半;
}

double steps_walked(const GameRoot& g) {
    return g.g_obj2.前半.歩数実績 + g.g_obj2.後半.歩数実績;
}

void update_lost_chance(GameRoot& g) {
    TravelHalf& half = current_half(g);
    const auto& chances = core::m_迷うp_obj[g.今の地形][std::min(g.g_探索lv, highest_table_level)];
    half.迷う確率 = chances[std::min(half.迷い回数, most_times_lost)];
}

void remember_half(GameRoot& g) {
    const TravelState& journey = g.g_obj2;
    // plan_route reads the second half's memory at the opposite index, so AB has to be switched
    // between the halves for each to land in its own slot.
    g.g_移動回数arr[journey.key.x][journey.key.y][journey.AB] += 1;
}

double step_progress(const GameRoot& g) {
    double progress = turn::disaster_in_progress(g, Disaster::swarm) ? 0.25 : 1;
    // Rain replaces the swarm's factor and does not combine with it. At night a swarm in dry
    // weather gives 0.125, rounded to 0.13.
    if (g.天候 == Weather::rain) progress = turn::disaster_in_progress(g, Disaster::storm) ? 0.5 : 0.8;
    return g.g_時間帯 == TimeBand::night ? core::sg2(progress * 0.5) : progress;
}

}  // namespace world
