/*
 * Finds the water sources of a cell as her exploration degree rises, and shows them beside the
 * terrain's name. 特殊地形チェック_準備 sorts the cell's sources into two lists of indices, found and
 * hidden, and the other functions look those indices up in her present cell. The lists must
 * therefore be prepared again for a new cell, or they would point into the wrong sources.
 */
#include "game/world/special_terrain.h"

#include <optional>
#include <string_view>

#include "base/list.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/events/backlog.h"
#include "game/mind/diary_log.h"
#include "game/world/exploration.h"
#include "game/world/island.h"

namespace world {
namespace {

constexpr double one_line_y = -265;
constexpr double two_lines_y = -285;

struct Discovery {
    const char* opening;
    const char* finding;
    bool names_her;  // her name stands before the finding
    const char* note;
    const char* diary_kind;
};

// Looked up by kind, so the rows have to follow the order of SpecialTerrain.
constexpr BySpecialTerrain<Discovery> discoveries{{{
    {"「あっ！水が出てる！！」", "静かに清流を湛える湧き水を見つけた！", false,
     "「あっ！水が出てる！！」静かに清流を湛える湧き水を見つけた！", "fi_sp"},
    {"周囲に硫黄の匂いが立ち込めている！", "は間欠泉を見つけた！", true,
     "周囲に硫黄の匂いが立ち込めている！間欠泉を見つけた！", "fi_ho"},
    {"目の前に水で満たされた大きなくぼ地がある！", "は湖を発見した！", true,
     "目の前に水で満たされた大きなくぼ地がある！湖を発見した！", "fi_la"},
}}};

stage::Element& place_panel(GameRoot& g) {
    return g.win_main["mc_mainstat.mc_geo"];
}

void announce(GameRoot& g, Script& pages, SpecialTerrain kind) {
    const Discovery& words = discoveries[kind];
    // Her name goes into the page alone; the backlog note is a fixed text without it.
    pages.command("特地").say({words.opening, words.names_her ? g.名前 + words.finding : words.finding});
    events::add_backlog(g, words.note);
    if (kind == SpecialTerrain::spring) g.g_object.湧き水 = true;
    if (kind == SpecialTerrain::lake) g.g_object.湖 = true;
    mind::rec(g, words.diary_kind);
}

// The hidden sources whose requirement the degree has passed, the last first.
std::vector<int> passed_sources(const GameRoot& g) {
    // A reversed copy, so the callers may change the hidden list while they walk through the
    // result.
    std::vector<int> passed(g.g_未発見特殊地形pointer_arr.rbegin(), g.g_未発見特殊地形pointer_arr.rend());
    // A source whose requirement equals the degree stays hidden; the degree has to exceed it.
    std::erase_if(passed,
                  [&](int index) { return g.g_水源地点[here_id(g)].at(index).要探索度 >= degree_here(g); });
    return passed;
}

}  // namespace

void 特殊地形チェック_準備(GameRoot& g, int x, int y) {
    g.g_特殊地形pointer_arr.clear();
    g.g_未発見特殊地形pointer_arr.clear();
    const std::vector<WaterSource>& sources = g.g_水源地点[Cell{x, y}.id()];
    for (int index = 0; index < base::count(sources); ++index) {
        (sources[index].発見有無 ? g.g_特殊地形pointer_arr : g.g_未発見特殊地形pointer_arr).push_back(index);
    }
}

std::optional<int> found_source(const GameRoot& g, SpecialTerrain kind) {
    for (int index : g.g_特殊地形pointer_arr) {
        // With several found sources of one kind, the first in the list is taken.
        if (g.g_水源地点[here_id(g)].at(index).特殊地形id == kind) return index;
    }
    return std::nullopt;
}

Script 特殊地形チェック(GameRoot& g) {
    Script pages;
    for (int index : passed_sources(g)) {
        WaterSource& source = g.g_水源地点[here_id(g)][index];
        source.発見有無 = true;
        // The index changes lists together with the flag, so found_source and the display know the
        // source at once, without another preparation.
        g.g_特殊地形pointer_arr.push_back(index);
        std::erase(g.g_未発見特殊地形pointer_arr, index);
        announce(g, pages, source.特殊地形id);
    }
    return pages;
}

void 特殊地形表示(GameRoot& g) {
    std::vector<std::string_view> names;
    for (int index : g.g_特殊地形pointer_arr) {
        names.push_back(core::m_特殊地形名称obj[g.g_水源地点[here_id(g)].at(index).特殊地形id]);
    }
    // Nothing is hidden or moved here when no source is found.
    if (names.empty()) return;
    stage::Element& line = place_panel(g)["tf_geo2"];
    line.set_text(base::cat("( ", base::join(names, ","), "あり )"));
    line.show();
    // The panel moves by 20 to make room for the second line; hide_special_terrain moves it back.
    place_panel(g).set_y(two_lines_y);
}

void hide_special_terrain(GameRoot& g) {
    stage::Element& line = place_panel(g)["tf_geo2"];
    line.set_text("");
    line.hide();
    place_panel(g).set_y(one_line_y);
}

void 特殊地形必要探索度更新(GameRoot& g) {
    for (int index : passed_sources(g)) {
        // Puts the requirement out of reach again without revealing the source: at degree 45 a
        // requirement of 30 becomes 56 to 65, so a check at the same degree finds nothing.
        g.g_水源地点[here_id(g)][index].要探索度 = degree_here(g) + 10 + core::rnd(g, 10);
    }
}

}  // namespace world
