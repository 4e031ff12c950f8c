// The three-page diary that closes a run: its cover with the scores, what she did, and her report card.
#pragma once

#include <vector>

#include "game/core/state/mind.h"
#include "game/results/end_code.h"
#include "stage/element.h"

struct GameRoot;

namespace results {

// The book is written when the run ends, prepared when the server has answered, and then opened.
void write_diary_book(GameRoot& g, const EndCode& end, const std::vector<DiaryActionRecord>& diary);
void prepare_diary_book(GameRoot& g);
void スコア表示2(GameRoot& g);

// Takes out what a run has added to the pages.
void clear_diary_book(GameRoot& g);

void h_diary_next(GameRoot& g, const stage::Event& event);
void h_diary_prev(GameRoot& g, const stage::Event& event);
void h_diary_title(GameRoot& g, const stage::Event& event);
void タイトルに戻る(GameRoot& g);

}  // namespace results
