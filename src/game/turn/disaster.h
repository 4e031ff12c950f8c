// Disasters and thunderstorms. The day change only schedules them; they begin, strike and end when
// the "&d" pages at the end of a command's script ask, so never in the middle of an action.
#pragma once

#include <string_view>
#include <vector>

#include "game/core/script.h"
#include "game/core/state/turn.h"

struct GameRoot;

namespace turn {

// The daily seeding.
void 災害しこみ(GameRoot& g);

// Starts what is due and runs what follows from it. The pages replace the rest of the script when
// `特殊災害` or `mes終了` of `g_object` is set afterwards.
Script 災害発生(GameRoot& g);

// Ends what is over. The pages replace the rest of the script when `虫の大群終了flag` is set afterwards.
Script 災害終了判定(GameRoot& g);

// Writes the status panel's label and refreshes the temperature.
void 災害表示(GameRoot& g);

// Keeps a sleep of that length from passing over the whole of a scheduled disaster.
void adjust_disaster_end(GameRoot& g, int minutes);

// Calls off a disaster that has not begun, with all that it would have brought.
void cancel_scheduled_disaster(GameRoot& g);

// Forget the disaster or the thunderstorm without a word. A tidal wave that is on its way still comes.
void clear_disaster(GameRoot& g);
void clear_thunder(GameRoot& g);

// Begun and not yet over; `災害` alone also names one that is only scheduled.
bool disaster_in_progress(const GameRoot& g);
bool disaster_in_progress(const GameRoot& g, Disaster kind);

// The share of a tidal wave's damage that this cell's facilities take off, 0 to 0.8.
double 津波の被害低下割合(const GameRoot& g);

// A page that names one of the broken facilities and ends in `ending`; empty when none broke.
Script broken_facility_line(GameRoot& g, const std::vector<ItemId>& broken, std::string_view ending);

}  // namespace turn
