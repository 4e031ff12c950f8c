// Heart points are the heroine's reserve of composure. The player spends them in the heart window to
// push bad feelings down.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace mind {

void h_heart_open(GameRoot& g, const stage::Event& event);
void h_heart_up(GameRoot& g, const stage::Event& event);
void h_heart_down(GameRoot& g, const stage::Event& event);

// Closes the window and puts its elements back for the next opening.
void heart終了処理(GameRoot& g);

enum class HeartRefill { make, cook, sleep, star };

// Refills points and redraws the gauge.
void recover_heart(GameRoot& g, HeartRefill kind);

// Adds points up to the maximum, without redrawing.
void add_heart(GameRoot& g, int points);

}  // namespace mind
