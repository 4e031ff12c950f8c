// Five actions leave her defenceless, and an animal may fall upon her during each. The action rolls
// for it on the way and carries on; the attack then takes the place of its ending.
#pragma once

#include <optional>

#include "game/core/script.h"

struct GameRoot;

namespace body {

enum class Ambushed { drinking, asleep, bathing, caught_short, on_the_toilet };

// Taken off the chance by a facility that no animal gets into.
inline constexpr int full_cover = 999;

// What the devices that keep animals out lose each time that they are put to the test.
inline constexpr int device_wear = 2;

// The chance in percent from the hour, the terrain and the exploration level.
int base_ambush_chance(GameRoot& g, Ambushed during);

// That chance as her fire and her devices lower it while she is awake. It may be negative.
int guarded_chance(const GameRoot& g, int chance);

// Sets `g_object.襲撃`. When no animal comes, the devices may have worn in keeping one out.
void roll_ambush(GameRoot& g, int chance);

// After a bath or a toilet visit in peace they may wear once more.
void roll_late_device_wear(GameRoot& g, int chance);

// The share of a blow that the defences at her cell let through, from 0.2 to 1.
double 防御設備効果(const GameRoot& g);

// When the roll has succeeded, the animal strikes and the battle is set up. Returns the pages that end
// the action's script, or nothing when she is left in peace.
std::optional<Script> 休憩時襲撃処理(GameRoot& g, Ambushed during);

}  // namespace body
