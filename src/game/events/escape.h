// Leaving the island: the list of the means that stand at her cell, and the voyage.
#pragma once

#include <vector>

#include "game/core/state/events.h"
#include "stage/element.h"

struct GameRoot;

namespace events {

void cmd脱出_リスト表示準備(GameRoot& g);
void 脱出リスト表示(GameRoot& g, const std::vector<EscapeMeans>& rows, int page);
void 脱出キャンセル(GameRoot& g);
void h_脱出キャンセル(GameRoot& g, const stage::Event& event);

// Sets sail at once, without asking.
void 脱出(GameRoot& g, EscapeMeans means);

}  // namespace events
