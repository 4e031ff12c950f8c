// The sticker list, and sticking stickers onto the diary or the records.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace results {

void h_diary_sticker(GameRoot& g, const stage::Event& event);
void h_record_sticker(GameRoot& g, const stage::Event& event);

// Draws page `page`, which begins at `g_object.base`.
void シールリスト表示(GameRoot& g);
void シールリスト消去(GameRoot& g, int count);

// Presses on a page.
void h_petan(GameRoot& g, const stage::Event& event);
void h_record_petan(GameRoot& g, const stage::Event& event);

}  // namespace results
