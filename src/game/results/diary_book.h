// The three-page diary that closes a run.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace results {

void h_diary_next(GameRoot& g, const stage::Event& event);
void h_diary_prev(GameRoot& g, const stage::Event& event);
void h_diary_title(GameRoot& g, const stage::Event& event);
void タイトルに戻る(GameRoot& g);

}  // namespace results
