// The background music and its volume button. A track plays once or twice, and then the game is
// silent until the next change of track.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace ui {

namespace track {
constexpr int title = 1;
constexpr int ending = 2;
constexpr int death = 3;
constexpr int opening = 9;
}  // namespace track

// The track for the place, the hour, the weather and any disaster.
int select_bgm(const GameRoot& g);
void play_bgm(GameRoot& g, int number);

// `play_bgm` of `select_bgm`.
void play_field_music(GameRoot& g);

// Around a video: stops the music and tells its position, then plays the same track on from there.
int pause_music(GameRoot& g);
void resume_music(GameRoot& g, int position_ms);

void サウンドボタン表示更新(GameRoot& g);
void h_sound_btn(GameRoot& g, const stage::Event& event);

}  // namespace ui
