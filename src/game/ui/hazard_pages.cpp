// The command pages of illnesses and disasters: those that ask what has begun or ended, and those
// that show it at the moment its text is read.
#include <utility>

#include "base/list.h"
#include "game/core/game_root.h"
#include "game/turn/disaster.h"
#include "game/turn/illness.h"
#include "game/turn/scene.h"
#include "game/turn/status_display.h"
#include "game/ui/animations.h"
#include "game/ui/command_pages.h"
#include "game/ui/day_banner.h"
#include "game/ui/effects.h"
#include "game/ui/music.h"
#include "game/world/exploration.h"
#include "game/world/facilities.h"
#include "game/world/scenery.h"
#include "game/world/special_terrain.h"

namespace ui {
namespace {

using enum Outcome::Kind;

// Shake lengths in jolts of 15 ms each: about 360, 180 and 90 ms.
constexpr int long_shake = 24;
constexpr int gust_shake = 12;
constexpr int lightning_shake = 6;

// The illnesses leave the state first, because 病気表示 draws from the game root alone and would
// otherwise still find them there.
void remove_illnesses(GameRoot& g, const std::vector<Illness>& cured) {
    turn::病気除外(g, cured);
    turn::病気発生ステータス表示更新(g, cured);
    turn::病気表示(g);
}

// Normally the pages are inserted and the script goes on after them. When the swarm's end is
// flagged they replace the script, so whatever was left of it is dropped. With no pages the empty
// insert just moves on.
Outcome end_disasters(GameRoot& g) {
    Script pages = turn::災害終了判定(g);
    if (pages.empty() || !g.g_object.虫の大群終了flag) return {insert, std::move(pages)};
    turn::return_to_field(g);  // the swarm has left, even in the middle of a fight with it
    return {replace, std::move(pages)};
}

// A special disaster, or one that sets `mes終了`, drops the rest of the running script and starts
// its own from the first page.
Outcome begin_disasters(GameRoot& g) {
    Script pages = turn::災害発生(g);
    if (pages.empty() || !(g.g_object.特殊災害 || g.g_object.mes終了)) return {insert, std::move(pages)};
    // Inserted pages get this flag from the interpreter, but a replacement does not, so it is set
    // here.
    g.g_object.auto_read = true;
    return {replace, std::move(pages)};
}

// A blow that she feels.
void strike(GameRoot& g, int shake_steps) {
    remove_event_picture(g);
    // The strength is whatever `d_shake` holds, so a scene that wants a certain one sets it before
    // calling strike.
    画面揺らし(g, shake_steps);
    turn::ステータス表示更新(g, turn::Gauge::体力);
}

void show_new_place(GameRoot& g) {
    world::hide_special_terrain(g);
    world::show_place(g);
    world::使用設備チェック(g);
    // The level is worked out again for the new place before it is shown, as the display function
    // takes no level of its own.
    g.g_探索lv = world::探索lvチェック(g);
    world::探索lv表示非表示(g);
}

// The sea has no place name or exploration display, so the label gets a fixed text and `mc_exp` is
// hidden in place of the refresh that show_new_place does.
void show_open_sea(GameRoot& g) {
    world::hide_special_terrain(g);
    g.win_main["mc_mainstat.mc_geo.tf_geo"].set_text("海上");
    g.win_main["mc_mainstat.mc_exp"].hide();
    world::show_sea(g);
}

// Unlike the scenes that go through strike, it neither removes an event picture nor refreshes the
// health gauge.
void earthquake(GameRoot& g) {
    g.g_object.d_shake = ShakeStrength::large;
    画面揺らし(g, long_shake);
    turn::災害表示(g);
}

void drought(GameRoot& g) {
    // The weather is changed before show_weather, which is given nothing but the game root to draw
    // from.
    g.天候 = Weather::clear;
    show_weather(g);
    turn::災害表示(g);
}

void swarm(GameRoot& g) {
    play_field_music(g);
    turn::災害表示(g);
}

void storm(GameRoot& g) {
    g.天候 = Weather::rain;
    show_weather(g);
    play_field_music(g);
    turn::災害表示(g);
}

void swept_away(GameRoot& g) {
    strike(g, gust_shake);
    // The flag tells where the storm has carried her: out to sea, or to another place on land.
    if (g.g_object.嵐海上) {
        show_open_sea(g);
    } else {
        show_new_place(g);
    }
}

void landslide(GameRoot& g) {
    strike(g, long_shake);
    turn::災害表示(g);
}

// Differs from a landslide only in forcing the large strength; the landslide shakes with the
// strength already set.
void landslip(GameRoot& g) {
    g.g_object.d_shake = ShakeStrength::large;
    landslide(g);
}

void carried_downhill(GameRoot& g) {
    show_new_place(g);
    // The disaster ends here, before 災害表示, so that the display is refreshed for a state without
    // one.
    g.災害 = Disaster::none;
    turn::災害表示(g);
}

void tsunami(GameRoot& g) {
    // Set before the music is chosen, since play_field_music can learn of the wave only from the
    // game root.
    g.g_object.津波発生 = true;
    play_field_music(g);
    g.g_object.d_shake = ShakeStrength::large;
    strike(g, long_shake);
}

// Names are matched whole: "嵐" begins the storm, while "嵐3" is the later page on which she is
// swept away.
constexpr std::pair<std::string_view, void (*)(GameRoot&)> disaster_scenes[] = {
    {"大地震", earthquake},
    {"日照り", drought},
    {"嵐", storm},
    {"嵐3", swept_away},
    {"虫の大群", swarm},
    {"土砂崩れ", landslide},
    {"地すべり", landslip},
    {"地すべり2", carried_downhill},
    {"落雷", [](GameRoot& g) { strike(g, lightning_shake); }},
    {"雷", turn::災害表示},
    {"津波", tsunami},
};

}  // namespace

// Answers with pages for the interpreter. An unset list gives an empty script, which is passed
// over, and an unknown question gives the default Outcome, the same as for a command without a
// provider.
Outcome report_hazards(GameRoot& g, std::string_view question) {
    if (question == "治った病気") {
        const auto& cured = g.g_object.病気治ったフラグ;
        return {insert, cured ? turn::病気回復mes表示(g, *cured) : Script{}};
    }
    if (question == "発生した病気") {
        const auto& onsets = g.g_object.病気発生フラグarr;
        return {insert, onsets ? turn::病気発生mes表示(g, *onsets) : Script{}};
    }
    if (question == "終了災害") return end_disasters(g);
    if (question == "発生災害") return begin_disasters(g);
    return {};
}

void show_new_illnesses(GameRoot& g, std::string_view) {
    const auto onsets = g.g_object.病気発生フラグarr.value_or(std::vector<IllnessOnset>{});
    turn::病気発生ステータス表示更新(g, onsets);
    // Only the first illness gets an animation, even if several begin together; the check also
    // keeps front() off an empty list.
    if (!onsets.empty()) アニメ準備_病気(g, onsets.front().illness);
    turn::病気表示(g);
}

void show_cures(GameRoot& g, std::string_view) {
    remove_illnesses(g, g.g_object.病気治ったフラグ.value_or(std::vector<Illness>{}));
}

// For cures that no page announces: looks for listed illnesses she no longer has. They are
// gathered in a list of their own first, so `g_病気arr` is not changed while the loop walks over it.
void remove_cured_illnesses(GameRoot& g) {
    std::vector<Illness> cured;
    for (const Illness illness : g.g_病気arr) {
        if (!turn::is_ill(g, illness)) cured.push_back(illness);
    }
    if (!cured.empty()) remove_illnesses(g, cured);
}

void show_disaster_start(GameRoot& g, std::string_view disaster) {
    for (const auto& [name, show] : disaster_scenes) {
        if (name == disaster) show(g);
    }
}

// Each disaster undoes only what it had put on the screen, but the music and the disaster label
// are reset for every name.
void show_disaster_end(GameRoot& g, std::string_view disaster) {
    if (base::is_one_of(disaster, "日照り", "嵐")) show_weather(g);
    if (disaster == "嵐") g.win_main["mc_bkg.mc_rain"].hide();
    if (base::is_one_of(disaster, "大地震", "虫の大群", "雷", "嵐")) turn::災害表示(g);
    play_field_music(g);
    g.win_main["mc_mainstat.tf_disaster"].set_text("");
}

}  // namespace ui
