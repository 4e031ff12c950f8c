// Plays the Ogg tracks through an audio element of the page. A browser allows no sound before the first
// tap, so a track asked for earlier starts with it; while the page is hidden the music pauses.
#pragma once

#include "platform/music.h"

namespace web {

class Music : public platform::Music {
public:
    void play(std::string_view track, int position_ms, int plays) override;
    void stop() override;
    int position_ms() const override;

    double gain() const override { return gain_; }
    void set_gain(double gain) override;

private:
    double gain_ = 1;
    double normal_gain_ = 1;
};

}  // namespace web
