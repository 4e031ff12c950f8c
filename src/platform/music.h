// The one channel of background music.
#pragma once

#include <string_view>

namespace platform {

// The gain at which a track plays at normal volume. All tracks are mastered equally loud, so this gain
// maps to half of a player's range and the loud setting, which doubles it, to all of it.
double normal_gain(std::string_view track);

// The share of the full volume, from 0 to 1, at which a track of that normal gain plays at `gain`.
double volume(double gain, double normal_gain);

class Music {
public:
    virtual ~Music() = default;

    // Replaces what is playing, at gain 1. A track is named like its file: "my_snd4".
    virtual void play(std::string_view track, int position_ms, int plays) = 0;
    virtual void stop() = 0;
    virtual int position_ms() const = 0;

    // From 0 to 4.
    virtual double gain() const = 0;
    virtual void set_gain(double gain) = 0;
};

}  // namespace platform
