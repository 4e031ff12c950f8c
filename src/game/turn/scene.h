// Moves between the scenes of play. Set the scene before playing a script: its end draws that bar.
#pragma once

#include <string_view>

#include "game/core/state/turn.h"

struct GameRoot;

namespace turn {

// "メイン", "移動", "戦闘", "移動中戻る確認" or the empty text.
std::string_view scene_name(Scene scene);

bool is_travelling(const GameRoot& g);

// Remembers the present scene in `prev_scene`.
void change_scene(GameRoot& g, Scene scene);

// Changes to the main or the travelling scene, by where the heroine is.
void return_to_field(GameRoot& g);

}  // namespace turn
