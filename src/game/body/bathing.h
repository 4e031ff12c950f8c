// Washing, with the water that the rest window chose.
#pragma once

struct GameRoot;

namespace body {

// The level of the washing facility that is a hot spring.
inline constexpr int hot_spring_level = 3;

// Drinking water comes from the container at `g_object.水選択pointer`.
void 入浴(GameRoot& g);

}  // namespace body
