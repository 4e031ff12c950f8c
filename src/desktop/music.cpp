/*
 * Plays one bundled track at a time from memory, opening the sound device when a track first needs
 * it. track_ stays null when the file, the device or the stream is missing, and the other methods
 * then do without it.
 */
#include "desktop/music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "base/bundle.h"
#include "base/list.h"
#include "base/number.h"
#include "base/text.h"

namespace desktop {
struct Music::Track {
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream;
    double normal_gain;
};

Music::Music() = default;

Music::~Music() {
    // The stream has to be freed before the device is closed. An empty device_open_ means that SDL
    // was not started here.
    stop();
    if (device_open_ == true) Mix_CloseAudio();
    if (device_open_) SDL_Quit();
}

bool Music::device_ready() {
    // A failure is remembered too, so a missing device is tried once and not again with every
    // track.
    if (!device_open_) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool audio = SDL_Init(SDL_INIT_AUDIO) == 0;
        device_open_ = audio && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 4096) == 0;
        // Without a device nothing of the audio is left running: its watch for new devices would wake the
        // game ten times a second for as long as it plays.
        if (audio && !*device_open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return *device_open_;
}

void Music::play(std::string_view track, int position_ms, int plays) {
    stop();
    const auto ogg = base::find_file(bundled::music(), base::cat(track, ".ogg"));
    if (ogg && device_ready()) {
        // SDL reads the bundled bytes where they lie, and SDL_TRUE has it free the reader.
        Mix_Music* const stream =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(ogg->data(), base::count(*ogg)), SDL_TRUE);
        if (stream) track_.reset(new Track{{stream, Mix_FreeMusic}, platform::normal_gain(track)});
    }
    // Before the start, so that no sound comes out at the last track's volume.
    set_gain(1);
    if (track_) Mix_FadeInMusicPos(track_->stream.get(), plays, 0, position_ms / 1000.0);
}

void Music::stop() {
    track_.reset();
}

int Music::position_ms() const {
    return track_ ? std::max(base::to_int(Mix_GetMusicPosition(track_->stream.get()) * 1000), 0) : 0;
}

void Music::set_gain(double gain) {
    gain_ = gain;
    if (!track_) return;
    Mix_VolumeMusic(base::round_int(platform::volume(gain, track_->normal_gain) * MIX_MAX_VOLUME));
}

}  // namespace desktop
