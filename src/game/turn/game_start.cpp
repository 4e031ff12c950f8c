/*
 * Puts a new run into its starting state and then brings up the play screen. game_start deals out
 * the supplies, unless the run is in hard mode, and fixes the terrain, weather and time band
 * before it asks for the arrival event and updates the encounters. The event's script is held back
 * until the screen is up and the scene is set, and only then joins the first message.
 */
#include "game/turn/game_start.h"

#include "game/body/containers.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/core/tables/names.h"
#include "game/events/judgements.h"
#include "game/reward/reward.h"
#include "game/turn/temperature.h"
#include "game/ui/day_banner.h"
#include "game/ui/digits.h"
#include "game/ui/message.h"
#include "game/ui/music.h"
#include "game/ui/trace.h"
#include "game/world/encounters.h"
#include "game/world/inventory.h"
#include "game/world/scenery.h"
#include "game/world/special_terrain.h"

namespace turn {
namespace {

void give_starter_supplies(GameRoot& g) {
    constexpr int calorie_blocks = 3;
    for (int i = 0; i < calorie_blocks; ++i) world::add_food(g, core::カロリーブロックid);
    world::icチェック(g, core::カロリーブロックid);
    body::add_container(g, core::ペットボトルid, WaterQuality::clean);
    world::icチェック(g, core::ペットボトルid);
}

// Every run begins on a sunny day in the grassland.
void set_first_day(GameRoot& g) {
    g.今の地形 = Terrain::grassland;
    // The terrain is set before this, since the background is drawn from it.
    world::特殊地形チェック_準備(g, g.現在地x, g.現在地y);
    world::背景表示(g, g.今の地形);
    g.天候 = Weather::sunny;
    g.g_仮の天候 = static_cast<Weather>(core::rnd(g, 4) - 1);
    ui::日数表示(g);
    ui::時間表示(g);
    g.g_時間帯 = TimeBand::day;
    g.g_探索lv = 1;
    温度算出(g);
    // Shown only after 温度算出 has worked it out for this terrain and weather.
    温度表示(g);
}

void show_play_screen(GameRoot& g) {
    g.win_main["mc_mainstat.tf_disaster"].set_text("");
    ui::show_weather(g);
    g.win_main["mc_mainstat.mc_geo.tf_geo"].set_text(std::string(core::地形データ[g.今の地形]));
    for (const char* part : {"mc_msg", "mc_bkg", "mc_mainstat"}) g.win_main[part].show();
    g.win_main.show();
}

}  // namespace

void game_start(GameRoot& g) {
    ui::tracehis(g, "-func_game_start");
    reward::DestroyReward(g);
    if (!g.g_gameinfo.hard_mode) give_starter_supplies(g);
    set_first_day(g);
    const Script arrival = events::ev判定_到着時(g);
    world::エンカウント更新(g, world::PoolTrigger::時間帯);
    show_play_screen(g);

    g.scene = Scene::main;
    g.g_scene = Whereabouts::at_cell;
    // The terrain's sentence comes first and the arrival script follows it in the same message.
    g.g_表示mes.say(std::string(core::地形表現データ[g.今の地形])).append(arrival);
    ui::mes表示準備(g);
    g.win_dialog.hide();
    ui::play_field_music(g);
    ui::tracehis(g, "-endof_func_game_start");
}

}  // namespace turn
