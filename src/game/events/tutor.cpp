/*
 * Keeps the screen in step with the unlock flags. During play a lesson calls unlocks, then
 * explain, which queues buttons to sparkle and adds text to the tutor's script. The flags in the
 * GameRoot outlast each Tutor, so show_unlocked_commands can restore every listed panel and button
 * from them alone.
 */
#include "game/events/tutor.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/core/game_root.h"
#include "game/events/unlock.h"

namespace events {
namespace {

using Flags = CommandUnlockFlags;

// These lie inside windows, so they appear at once and without a sparkle.
constexpr auto panels = std::to_array<std::pair<UnlockFlag, std::string_view>>({
    {&Flags::製作, "mc_make.mc_title1"},
    {&Flags::製作, "mc_make.btn_1"},
    {&Flags::製作, "mc_make.btn_2"},
    {&Flags::製作, "mc_make.btn_3"},
    {&Flags::料理, "mc_make.mc_title2"},
    {&Flags::料理, "mc_make.btn_4"},
    {&Flags::料理, "mc_make.btn_5"},
    {&Flags::料理, "mc_make.btn_6"},
    {&Flags::入浴, "mc_rest.mc_shower"},
    {&Flags::トイレ, "mc_rest.mc_toilet"},
    {&Flags::入浴設備, "mc_rest.mc_shower"},  // a starting facility sets only these two
    {&Flags::トイレ製作, "mc_rest.mc_toilet"},
    {&Flags::たき火, "mc_rest.mc_fire"},
    {&Flags::雨水, "mc_water.btn_1"},
    {&Flags::朝露, "mc_water.btn_2"},
    {&Flags::湧き水, "mc_water.btn_3"},
    {&Flags::湖汲み, "mc_water.btn_4"},
    {&Flags::採水設備, "mc_water.btn_5"},
});

// The buttons that only their first sparkle makes visible.
constexpr auto bar_buttons = std::to_array<std::pair<UnlockFlag, Control>>({
    {&Flags::製作, control::make},
    {&Flags::料理, control::make},
    {&Flags::水汲み, control::water},
    {&Flags::移動, control::travel},
    {&Flags::釣具, control::fishing},
    {&Flags::脱出, control::escape},
    {&Flags::罠type, control::traps},
});

}  // namespace

bool Tutor::unlocks(UnlockFlag flag, bool condition) {
    // The order of the test matters: a condition that fails leaves the flag unset, so the unlock
    // can still come later. The exchange sets the flag and yields its old value, which makes a
    // second call return false.
    if (!condition || std::exchange(g.g_cmdopenチェック_obj.*flag, true)) return false;
    for (const auto& [owner, path] : panels) {
        if (owner == flag) g.win_main[path].show();
    }
    return true;
}

void Tutor::explain(Passage passage, std::initializer_list<Control> sparkling) {
    sparkle(sparkling);
    script.append(tell(g, passage));
}

void Tutor::sparkle(std::initializer_list<Control> controls) {
    for (const Control& control : controls) {
        // Queuing does not make the button visible here; at() throws if the queue number is out of
        // range.
        g.g_cmdopen待ち_arr.at(control.queue).push_back({control.panel, control.name});
    }
}

void Tutor::show(const Control& control) {
    g.win_main[control.panel][control.name].show();
}

void show_unlocked_commands(GameRoot& g) {
    // Reads the flags without changing them, and neither sparkles nor explains. Two flags may
    // share a target: either 製作 or 料理 brings back the make button.
    for (const auto& [flag, path] : panels) {
        if (g.g_cmdopenチェック_obj.*flag) g.win_main[path].show();
    }
    for (const auto& [flag, button] : bar_buttons) {
        if (g.g_cmdopenチェック_obj.*flag) Tutor{g}.show(button);
    }
}

}  // namespace events
