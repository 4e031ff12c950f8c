// Washing, with the water that the rest window chose.
#pragma once

struct GameRoot;

namespace body {

// Drinking water comes from the container at `g_object.水選択pointer`.
void 入浴(GameRoot& g);

}  // namespace body
