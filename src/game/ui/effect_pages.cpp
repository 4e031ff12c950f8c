// The command pages that start a presentation or redraw the place.
#include <utility>

#include "game/core/game_root.h"
#include "game/mind/intensity.h"
#include "game/turn/status_display.h"
#include "game/ui/animations.h"
#include "game/ui/command_pages.h"
#include "game/ui/cover.h"
#include "game/ui/digits.h"
#include "game/ui/effects.h"
#include "game/world/exploration.h"
#include "game/world/facilities.h"
#include "game/world/scenery.h"
#include "game/world/special_terrain.h"

namespace ui {
namespace {

// With the 15 ms between jolts in 画面揺らし, a shake lasts about 60 ms.
constexpr int jolts = 4;

void arrive_at_sea(GameRoot& g) {
    日数表示(g);
    world::show_sea(g);
    reveal_sea(g);
}

void founder_at_sea(GameRoot& g) {
    // The value must drop before the gauge is refreshed, because the refresh is told which gauge
    // to draw but not what to show.
    g.体力 = 0;
    turn::ステータス表示更新(g, turn::Gauge::体力);
    即明転(g);
    日数表示(g);
    world::show_sea(g);
}

void hold_for_heart(GameRoot& g) {
    g.g_object.next_stop = true;
    heartボタン演出(g);
}

// The picture number is a template argument, so each instance has the plain signature that the
// table below needs. The old picture is removed before `evcg_id` changes, and the new number must
// be stored before アニメ準備_evcg, which receives only the game root.
template <int picture>
void show_event_picture(GameRoot& g) {
    remove_event_picture(g);
    g.g_object.evcg_id = picture;
    アニメ準備_evcg(g);
}

void end_event_picture(GameRoot& g) {
    remove_event_picture(g);
    // Emptied after the removal, in the same order as when one picture follows another.
    g.g_object.evcg_id.reset();
}

// Maps the argument of an "ef" page to the function that starts it. Functions that need more than
// the game root are wrapped, as the last entry is to pass the current emotion.
constexpr std::pair<std::string_view, void (*)(GameRoot&)> effects[] = {
    {"日数表示更新", 日数表示},
    {"睡眠導入", 睡眠導入演出準備},
    {"睡眠通常終了", 起床演出準備},
    {"睡眠異常終了", 即明転},
    {"急速暗転", 急速暗転準備},
    {"時の砂", 時の砂演出準備},
    {"船系で脱出", 船で脱出演出準備},
    {"脱出成功", arrive_at_sea},
    {"サメ出現", arrive_at_sea},
    {"脱出失敗", founder_at_sea},
    {"救助時背景変更", world::show_sea},
    {"heart", hold_for_heart},
    {"_evcg18", show_event_picture<18>},
    {"_evcg19", show_event_picture<19>},
    {"_evcg20", show_event_picture<20>},
    {"_evcg22", show_event_picture<22>},
    {"_evcg23", show_event_picture<23>},
    {"_evcg20_end", end_event_picture},
    {"感情アニメ", [](GameRoot& g) { アニメ準備_感情(g, g.感情); }},
};

}  // namespace

void play_effect(GameRoot& g, std::string_view effect) {
    // The names are unique, so at most one entry starts, and an unknown name does nothing.
    for (const auto& [name, start] : effects) {
        if (name == effect) start(g);
    }
}

// The strength stays for the later shakes of the same action.
void shake_screen(GameRoot& g, std::string_view strength) {
    // Any other argument leaves `d_shake` as it was, so a plain shake repeats the last strength
    // set.
    if (strength == "_b1") g.g_object.d_shake = ShakeStrength::medium;
    if (strength == "_b2") g.g_object.d_shake = ShakeStrength::large;
    画面揺らし(g, jolts);
}

// Serves the codes "料理", "製作" and "探索" alike; the argument alone decides what happens, and an
// unlisted one is ignored.
void show_result(GameRoot& g, std::string_view result) {
    if (result == "上手") アニメ準備_上手(g);
    if (result == "占いup") mind::製作による感情効果適用(g, mind::Omen::up);
    if (result == "占いdown") mind::製作による感情効果適用(g, mind::Omen::down);
    if (result == "lvup") {
        // The level animation plays only while `現在地初` is set, but the level display is refreshed
        // either way.
        if (g.g_object.現在地初) アニメ準備_探索レベル(g, g.g_探索lv);
        world::探索lv表示非表示(g);
    }
}

void show_found_water(GameRoot& g, std::string_view) {
    // Hidden first, so that the terrain is drawn anew with the water that was found.
    world::hide_special_terrain(g);
    world::特殊地形表示(g);
}

void return_to_start(GameRoot& g, std::string_view) {
    g.win_main["mc_mainstat.mc_exp1"].hide();
    world::使用設備チェック(g);
    world::show_place(g);
}

}  // namespace ui
