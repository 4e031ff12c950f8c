// Each day has one weather for the whole island, drawn at the day change.
#pragma once

struct GameRoot;

namespace turn {

// Draws today's weather, tomorrow's provisional one and the day's sky sign.
void 天候設定(GameRoot& g);

}  // namespace turn
