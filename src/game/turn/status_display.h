// Draws the heroine's values on the status panel and in the handbook.
#pragma once

#include <initializer_list>

struct GameRoot;

namespace turn {

enum class Gauge { 体力, 睡眠, 渇き, 腕力, 敏捷性, 器用さ, 料理の腕, 衛生, 感情, 装備, トイレ, heart };

void ステータス表示更新(GameRoot& g, Gauge gauge);
void redraw_gauges(GameRoot& g, std::initializer_list<Gauge> gauges);
void redraw_all_gauges(GameRoot& g);

// Gives the warning overlay the look of the newest illness. She must have one.
void show_illness_overlay(GameRoot& g);

}  // namespace turn
