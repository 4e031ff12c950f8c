/*
 * Keeps the present scene and the one before it. The return to the field chooses by `g_scene`, a
 * separate record of her whereabouts, so that must be up to date first.
 */
#include "game/turn/scene.h"

#include <array>

#include "base/number.h"
#include "game/core/game_root.h"

namespace turn {

std::string_view scene_name(Scene scene) {
    static constexpr std::array<std::string_view, 5> names{"", "メイン", "移動", "戦闘", "移動中戻る確認"};
    return names.at(base::code(scene));
}

bool is_travelling(const GameRoot& g) {
    return g.g_scene == Whereabouts::travelling;
}

void change_scene(GameRoot& g, Scene scene) {
    g.prev_scene = g.scene;
    g.scene = scene;
}

void return_to_field(GameRoot& g) {
    change_scene(g, is_travelling(g) ? Scene::travel : Scene::main);
}

}  // namespace turn
