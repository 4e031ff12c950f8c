// A shout may draw an animal, a rival or an answer from the story.
#pragma once

struct GameRoot;

namespace battle {

void 叫ぶ(GameRoot& g);

}  // namespace battle
