// Plays the bundled tracks through SDL_mixer. Without a sound device the game plays on in silence.
#pragma once

#include <memory>
#include <optional>

#include "platform/music.h"

namespace desktop {

class Music : public platform::Music {
public:
    Music();
    ~Music() override;

    void play(std::string_view track, int position_ms, int plays) override;
    void stop() override;
    int position_ms() const override;
    double gain() const override { return gain_; }
    void set_gain(double gain) override;

private:
    struct Track;

    bool device_ready();

    std::optional<bool> device_open_;
    std::unique_ptr<Track> track_;
    double gain_ = 1;
};

}  // namespace desktop
