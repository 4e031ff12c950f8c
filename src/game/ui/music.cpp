/*
 * Chooses a track from the state of the game and plays it at the volume the player has set.
 * `sound_obj` holds the number of the current track and is empty while the sound is off; pausing,
 * resuming and the volume button all go by it. `start_track` is the one place that sets it, and it
 * keeps its number after a track has run out.
 */
#include "game/ui/music.h"

#include <array>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "platform/music.h"

namespace ui {
namespace {

constexpr int grassland_by_day = 4;
constexpr int forest_edge = 5;
constexpr int forest_by_night = 6;
constexpr int grassland_by_night = 7;
constexpr int mountains = 8;
// Shares number 9 with the opening, which fills the gap between 8 and 10.
constexpr int seaside = track::opening;
constexpr int deep_forest = 10;
constexpr int rain = 11;
constexpr int storm = 12;
constexpr int swarm = 13;
constexpr int tsunami = 14;

// Gain before the volume setting, and how many times the track is played. An entry that names only
// `plays` keeps a gain of 1.
struct Mix {
    double base_gain = 1;
    int plays = 1;
};

// From track 1.
constexpr std::array<Mix, 14> mixes{{
    {0.3},
    {0.3},
    {0.1},
    {2},
    {2},
    {2},
    {2},
    {.plays = 2},
    {},
    {2},
    {2},
    {.plays = 2},
    {1.5},
    {1.5},
}};

int terrain_track(const GameRoot& g) {
    const bool day = g.g_時間帯 == TimeBand::day;
    switch (g.今の地形) {
        case Terrain::grassland:
            return day ? grassland_by_day : grassland_by_night;
        case Terrain::forest:
            if (!day) return forest_by_night;
            // The exploration level matters only by day: level 1 gives track 5, any other level
            // track 10. By night it is track 6 at every level.
            return g.g_探索lv == 1 ? forest_edge : deep_forest;
        case Terrain::mountain:
            return mountains;
        case Terrain::ruins:
            return day ? deep_forest : forest_by_night;
        case Terrain::landing:
        case Terrain::beach:
            break;
    }
    return seaside;
}

void start_track(GameRoot& g, int number, int position_ms) {
    // Track numbers start at 1, so number 14 reads the last entry. A number outside 1 to 14 throws
    // here, before `sound_obj` is changed.
    const Mix& mix = mixes.at(number - 1);
    g.sound_obj = number;
    g.platform.music.play(base::cat("my_snd", number), position_ms, mix.plays);
    // Every track follows the volume, so that the loud setting is louder wherever she is.
    g.platform.music.set_gain(mix.base_gain * base::code(g.g_snd_vol));
}

}  // namespace

// The order is the priority: tsunami, storm, swarm, rain, then terrain. A disaster that is still
// waiting to break out counts as none, so a coming storm is not given away by its music.
int select_bgm(const GameRoot& g) {
    if (g.g_object.津波発生) return tsunami;
    const Disaster under_way = g.災害発生待ちフラグ ? Disaster::none : g.災害;
    if (under_way == Disaster::storm) return storm;
    if (under_way == Disaster::swarm) return swarm;
    if (g.天候 == Weather::rain) return rain;
    return terrain_track(g);
}

void play_bgm(GameRoot& g, int number) {
    if (g.g_snd_vol == Volume::off) {
        g.sound_obj.reset();
    } else {
        start_track(g, number, 0);
    }
}

void play_field_music(GameRoot& g) {
    play_bgm(g, select_bgm(g));
}

// `sound_obj` is left set, because `resume_music` needs it to know which track to go on with. With
// no track, 0 is returned and `resume_music` does nothing with it.
int pause_music(GameRoot& g) {
    if (!g.sound_obj) return 0;
    const int position_ms = g.platform.music.position_ms();
    g.platform.music.stop();
    return position_ms;
}

void resume_music(GameRoot& g, int position_ms) {
    if (g.sound_obj) start_track(g, *g.sound_obj, position_ms);
}

// Each level shows its own mark and leaves the other volume mark as it was, so stepping up to loud
// shows both.
void サウンドボタン表示更新(GameRoot& g) {
    stage::Element& button = g.win_main["mc_cmdbtn1.btn_sound"];
    button["mc_mute"].set_visible(g.g_snd_vol == Volume::off);
    switch (g.g_snd_vol) {
        case Volume::off:
            button["mc_snd_vol1"].hide();
            button["mc_snd_vol2"].hide();
            break;
        case Volume::normal:
            button["mc_snd_vol1"].show();
            break;
        case Volume::loud:
            button["mc_snd_vol2"].show();
            break;
    }
}

void h_sound_btn(GameRoot& g, const stage::Event&) {
    platform::Music& music = g.platform.music;
    switch (g.g_snd_vol) {
        case Volume::off:
            // Nothing starts playing here: turning the sound off emptied `sound_obj`, so it stays
            // silent until the next `play_bgm`.
            g.g_snd_vol = Volume::normal;
            break;
        case Volume::normal:
            g.g_snd_vol = Volume::loud;
            // Doubles the gain of the running track, so that it need not be started again.
            if (g.sound_obj) music.set_gain(music.gain() * 2);
            break;
        case Volume::loud:
            g.g_snd_vol = Volume::off;
            if (g.sound_obj) music.stop();
            g.sound_obj.reset();
            break;
    }
    サウンドボタン表示更新(g);
}

}  // namespace ui
