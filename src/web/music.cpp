/*
 * Passes playback calls to the page's script and keeps here only the two gains that the volume is
 * computed from.
 */
#include "web/music.h"

#include <emscripten/emscripten.h>

#include <string>

namespace web {
namespace {

// The size goes along because a string_view need not end in a zero byte.
EM_JS(void, play_track, (const char* track, int size, int position_ms, int plays),
      { Shiokaze.music.play(UTF8ToString(track, size), position_ms, plays); });
EM_JS(void, stop_track, (), { Shiokaze.music.stop(); });
EM_JS(int, track_position_ms, (), { return Shiokaze.music.position_ms(); });
EM_JS(void, set_track_volume, (double volume), { Shiokaze.music.volume(volume); });

}  // namespace

void Music::play(std::string_view track, int position_ms, int plays) {
    normal_gain_ = platform::normal_gain(track);
    play_track(track.data(), static_cast<int>(track.size()), position_ms, plays);
    // Comes after normal_gain_ is set, which set_gain reads, and drops any gain left from the
    // track before.
    set_gain(1);
}

void Music::stop() {
    stop_track();
}

int Music::position_ms() const {
    return track_position_ms();
}

void Music::set_gain(double gain) {
    gain_ = gain;
    set_track_volume(platform::volume(gain, normal_gain_));
}

}  // namespace web
