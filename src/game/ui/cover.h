// Fades of the full-screen cover `mc_visual`, which lies under the message window. They block no input,
// and each one ends whatever was playing on the cover before it.
#pragma once

#include "game/ui/presentation.h"

struct GameRoot;

namespace ui {

// Plays a table on the engine that the fades share with the full-screen sequences.
void 共通演出(GameRoot& g, Presentation presentation);

void 睡眠導入演出準備(GameRoot& g);  // to black, until she wakes
void 起床演出準備(GameRoot& g);      // back from black
void 即明転(GameRoot& g);            // back at once
void 時の砂演出準備(GameRoot& g);    // to white
void 船で脱出演出準備(GameRoot& g);  // slowly to black, for the voyage
void reveal_sea(GameRoot& g);        // back from that
void 急速暗転準備(GameRoot& g);      // quickly to black

}  // namespace ui
