// The ranking screens: six lists, and the diaries of the players in them.
#pragma once

#include "game/core/state/results.h"
#include "stage/element.h"

struct GameRoot;

namespace results {

// Labels the tabs with the periods that the start-up reply has brought.
void ランキング期間表示(GameRoot& g);

void h_title_ranking(GameRoot& g, const stage::Event& event);
void h_diary_ranking(GameRoot& g, const stage::Event& event);
void h_ランキング表示(GameRoot& g, const stage::Event& event);
void h_ランキング日記表示(GameRoot& g, const stage::Event& event);

// Draw the present page of a score list, and of the good players.
void ランキング表示(GameRoot& g, RankingId list);
void ランキング表示2(GameRoot& g);

}  // namespace results
