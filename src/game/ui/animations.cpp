/*
 * Shows pictures over the game: small windows for illness, damage, mood and skill, large event
 * pictures, and the heart cut-in. Most requests look up a picture number, show that child of a
 * window, and hand named steps to a shared player that works through a table. The three kinds run
 * on separate timers, `a_time`, `evcg_time` and `h_time`, so that one can be stopped without the
 * others. Whoever stops a timer early must do the closing work itself, since the step that would
 * have done it no longer runs.
 */
#include "game/ui/animations.h"

#include <utility>

#include "game/core/binding.h"
#include "game/core/game_root.h"
#include "game/mind/heart.h"
#include "game/ui/message.h"
#include "game/ui/pictures.h"
#include "game/ui/presentation.h"
#include "game/ui/trace.h"
#include "game/world/scenery.h"

namespace ui {
namespace {

constexpr int well_done_picture = 8;

// Each number names an "mc" child of the small window.
constexpr std::pair<Illness, int> illness_pictures[] = {
    {Illness::stomach_ache, 7}, {Illness::cold, 12}, {Illness::poison, 13}, {Illness::hallucination, 10}};

constexpr std::pair<std::string_view, int> damage_pictures[] = {
    {"s1", 24}, {"s2", 25}, {"s3", 26}, {"s4", 27}, {"l1", 28}, {"l2", 29}, {"l3", 31}, {"h1", 30}};

// Several emotions share a picture, and an emotion that isn't listed shows none.
constexpr std::pair<Emotion, int> emotion_pictures[] = {
    {Emotion::ご機嫌, 3},   {Emotion::夢見がち, 4}, {Emotion::集中, 5},  {Emotion::覚醒, 1},
    {Emotion::必死, 9},     {Emotion::慎重, 42},    {Emotion::警戒, 42}, {Emotion::現実逃避, 15},
    {Emotion::自暴自棄, 6}, {Emotion::退屈, 15},    {Emotion::錯乱, 14}, {Emotion::寂しい, 11},
    {Emotion::野生化, 2},   {Emotion::無気力, 15},
};

// Other levels have no picture, so reaching them opens no window.
constexpr std::pair<int, int> level_pictures[] = {{2, 39}, {3, 40}};

// A picture that is still up stays beside the new one, and both leave together.
void show_small_window(GameRoot& g, int picture, std::string_view table = "sアニメ") {
    if (!pictures_on(g)) return;
    stage::Element& window = g.win_main["mc_c_win"];
    window.numbered("mc", picture).show();
    window.show();
    // The small and the large window wait alike.
    const StepAction stay{.complete = [&g] { world::mc_c_win非表示(g); }};
    // Both step names get the same action, so either table can be played without the caller
    // knowing which steps it has.
    共通演出a(g, {.table = table, .actions = {{"窓アニメ表示中", stay}, {"窓アニメ大表示中", stay}}});
}

template <class Table, class Subject>
void show_picture_of(GameRoot& g, const Table& pictures, const Subject& subject,
                     std::string_view table = "sアニメ") {
    // A subject without an entry falls through silently.
    for (const auto& [entry, picture] : pictures) {
        if (entry == subject) show_small_window(g, picture, table);
    }
}

void bring_back_message_window(GameRoot& g) {
    g.win_main["mc_msg"].show();
    g.g_object.no_btn_next = false;
}

// The heart cut-in.

constexpr int heart_button_stays_ms = 1000;
constexpr int heart_burst_frame = 7;
constexpr double cut_in_speed = 6;
constexpr double cut_in_turning_point = -372;

// Declared early because the click handler and the ending refer to each other.
void end_cut_in(GameRoot& g);

void h_skip_cut_in(GameRoot& g, const stage::Event&) {
    end_cut_in(g);
}

// Reached by a click as well as by the normal finish. Stopping the timer and unbinding the click
// come first, so that neither can end the cut-in a second time. A message that was waiting is
// drawn last, once `next_stop` is lifted.
void end_cut_in(GameRoot& g) {
    g.platform.timers.stop(g.h_time);
    core::unbind(g.win_main["mc_heart.mc_back"], h_skip_cut_in);
    mind::heart終了処理(g);
    g.g_object.next_stop = false;
    if (!g.g_表示mes.empty()) mes表示(g);
}

void sink(stage::Element& layer) {
    layer.set_y(layer.y() + cut_in_speed);
}

// Changes from one picture to the other, and tells when that is done.
bool cross_fade(stage::Element& from, double out, stage::Element& to, double in) {
    to.show();
    // Both fades are called before their results are combined; inside one `&&` the second would
    // stand still until the first was done.
    const bool gone = fade(from, -out);
    const bool arrived = fade(to, in);
    if (gone && arrived) from.hide();
    return gone && arrived;
}

// The steps run on later ticks and hold references, so the game root and these elements must
// outlive the cut-in.
void アニメ準備_heart(GameRoot& g) {
    stage::Element& dimmer = g.win_main["mc_heart.mc_back"];
    stage::Element& first = g.win_main["mc_heart.mc_charabase1"];
    stage::Element& second = g.win_main["mc_heart.mc_charabase2"];

    const auto cover濃度低下 = [&] {
        fade(dimmer, -0.2);
        if (dimmer.alpha() > 0.2) return false;
        // A click can skip the cut-in only from here on, when the dimmer has faded to 0.2.
        // Returning true ends the step, so the handler is bound once.
        core::bind(g, dimmer, h_skip_cut_in);
        return true;
    };
    const auto c2表示 = [&] {
        fade(dimmer, -0.2);
        return cross_fade(second, 0.05, first, 0.1);
    };
    const auto c2移動 = [&] {
        sink(first);
        sink(second);
        // The cross-fade waits for the turning point, while both layers go on sinking. From a
        // height of -402 that takes five ticks of 6.
        return first.y() >= cut_in_turning_point && cross_fade(first, 0.1, second, 0.2);
    };
    const auto c1移動 = [&] {
        sink(second);
        // At 0.02 a tick, a fully opaque layer takes about 50 ticks to vanish.
        return fade(second, -0.02);
    };
    共通演出h(g, {.table = "こころのちから",
                  .actions = {{"cover濃度低下", {.tick = cover濃度低下}},
                              {"c2表示", {.tick = c2表示}},
                              {"c2移動", {.tick = c2移動}},
                              {"c1移動", {.tick = c1移動}}},
                  .finish = [&g] { end_cut_in(g); }});
}

void h_heart_frame(GameRoot& g, const stage::Event& event) {
    // The handler hears of every frame but acts on the burst alone, where it halts the button's
    // animation and starts the cut-in.
    if (event.current.frame() != heart_burst_frame) return;
    event.current.stop();
    event.current.hide();
    アニメ準備_heart(g);
}

}  // namespace

void アニメ準備_病気(GameRoot& g, Illness illness) {
    show_picture_of(g, illness_pictures, illness);
}

void アニメ準備_上手(GameRoot& g) {
    show_small_window(g, well_done_picture);
}

void アニメ準備_ダメージ(GameRoot& g, std::string_view kind) {
    show_picture_of(g, damage_pictures, kind);
}

void アニメ準備_感情(GameRoot& g, Emotion emotion) {
    temp_tracehis(g, "f_pre_a_feel");
    show_picture_of(g, emotion_pictures, emotion);
    temp_tracehis(g, "eof_pre_a_feel");
}

void アニメ準備_探索レベル(GameRoot& g, int level) {
    temp_tracehis(g, "f_pre_a_exp");
    show_picture_of(g, level_pictures, level, "lアニメ");
    temp_tracehis(g, "eof_pre_a_exp");
}

bool 小アニメ実行中(const GameRoot& g) {
    return g.platform.timers.running(g.a_time);
}

// The stopped timer won't reach the step that hides the window, so it is hidden here.
void stop_small_window(GameRoot& g) {
    if (!小アニメ実行中(g)) return;
    g.platform.timers.stop(g.a_time);
    world::mc_c_win非表示(g);
}

void アニメ準備_evcg(GameRoot& g) {
    temp_tracehis(g, "f_pre_anime");
    stage::Element& panel = g.win_main["mc_ev_cg"];
    // An event picture must have been chosen: `value()` throws on an empty id.
    stage::Element& picture = panel.numbered("mc", g.g_object.evcg_id.value());
    // Transparent before it is shown, so that it fades in instead of flashing up.
    picture.set_alpha(0);
    picture.show();
    panel.show();

    for (const char* name : {"mc_msg", "btn_next", "btn_msg_next"}) g.win_main[name].hide();
    place_message_window(g, MessagePlace::lowered);
    g.g_object.no_btn_next = true;
    g.g_object.no_btn_msg_next = true;
    // Its own timer: a small window that comes and goes meanwhile must not keep the message window away.
    play(g, g.evcg_time,
         {.table = "evcg",
          .actions = {{"ev表示まで", fading(picture, 0.1)},
                      {"mc_msg表示まで", {.complete = [&g] { bring_back_message_window(g); }}}}});
    temp_tracehis(g, "eof_pre_anime");
}

void remove_event_picture(GameRoot& g) {
    // A running timer means that the message window is still hidden and must be brought back here.
    // The pictures are removed either way.
    if (g.platform.timers.running(g.evcg_time)) {
        g.platform.timers.stop(g.evcg_time);
        bring_back_message_window(g);
    }
    world::evCG一括削除(g);
}

void heartボタン演出(GameRoot& g) {
    stage::Element& window = g.win_main["mc_heart"];
    // Bound before playback starts, so that the burst frame can't be missed.
    core::bind(g, window["mc_heart"], h_heart_frame, stage::On::frame);
    window["mc_heart"].play_from(1);
    g.platform.timers.after(heart_button_stays_ms, [&window] { window["btn_heart"].hide(); });
}

}  // namespace ui
