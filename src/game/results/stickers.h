// The sticker album, and sticking stickers onto the pages of the diary or the records. Stuck stickers
// only decorate: nothing of them is kept once the book is closed.
#pragma once

#include "game/core/state/results.h"
#include "stage/element.h"

struct GameRoot;

namespace results {

void シールリスト表示準備(GameRoot& g, StickerScene scene);

// Opens the album from the diary, or from the records screen.
void h_diary_sticker(GameRoot& g, const stage::Event& event);
void h_record_sticker(GameRoot& g, const stage::Event& event);

// Draws page `page`, which begins at `g_object.base`, in place of the one that is up.
void シールリスト表示(GameRoot& g);

// A press on a page of the diary, or of the records.
void h_petan(GameRoot& g, const stage::Event& event);
void h_record_petan(GameRoot& g, const stage::Event& event);

// Peels every sticker off the book.
void h_delete_all(GameRoot& g, stage::Element& book);

}  // namespace results
