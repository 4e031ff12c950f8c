// Draws the heroine's values on the status panel and in the handbook.
#pragma once

#include <initializer_list>
#include <string_view>

struct GameRoot;

namespace turn {

enum class Gauge { 体力, 睡眠, 渇き, 腕力, 敏捷性, 器用さ, 料理の腕, 衛生, 感情, 装備, トイレ, heart };

void ステータス表示更新(GameRoot& g, Gauge gauge);
void redraw_gauges(GameRoot& g, std::initializer_list<Gauge> gauges);
void redraw_all_gauges(GameRoot& g);

// The frame of the warning overlay for low stamina, which it shares with a cold.
inline constexpr std::string_view low_stamina_look = "風邪";

// Gives the warning overlay the look of the newest illness. She must have one.
void show_illness_overlay(GameRoot& g);

}  // namespace turn
