/*
 * Fills the story state of a new island by drawing cells from the terrain lists and giving the
 * steps the number pairs that their exploration goals are made from. イベント初期設定 clears `g_ev` and
 * then lets one function per group of chains write its own part. The chains meet in one place: the
 * radar spots take a beach cell away, and what is left goes on to the submarine. What is stored
 * here is read later by the judgements and steps, which set the flags.
 */
#include "game/events/chains.h"

#include <array>

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/ui/trace.h"
#include "game/world/exploration.h"
#include "game/world/island.h"

namespace events {
namespace {

using enum Terrain;
using world::level_threshold;

// The huts stand on three interior cells outside the row and the column where she starts.
void place_radio_chain(GameRoot& g) {
    std::vector<Cell> cells;
    // Only an accepted cell lengthens the list, so a draw in her row or column, or one already
    // taken, just costs another turn. The three huts therefore never share a cell.
    while (cells.size() < 3) {
        const int x = core::rnd(g, 5) + 1;
        const int y = core::rnd(g, 5) + 1;
        if (x != g.現在地x && y != g.現在地y && !base::contains(cells, Cell{x, y})) cells.push_back({x, y});
    }
    RadioChain& chain = g.g_ev.e1;
    chain.id1_o.no1_o = {._探索度arr = {100, 200}, .地点arr = cells[0]};
    chain.id1_o.no2_o = {._探索度arr = {800, 900}, .地点arr = cells[1]};
    chain.id1_o.no3_o = {._探索度arr = {1500, 1800}, .地点arr = cells[2]};
    chain.id5_o._探索度arr = {50, 100};
}

void place_altar_chain(GameRoot& g) {
    const ActionScratch& girl = g.g_object;
    // The phantom's record is copied out of `g_object`, which must still hold it at this point.
    // Assigning the whole struct also resets the fields not named here, such as `now_f`, `saidan`
    // and `jk_f`.
    g.g_ev.e4.id1_o = {
        ._探索度arr = {level_threshold(ruins, 2) + 20, 250},
        .jk_no = girl.jk_no,
        .jk_name = girl.jk_name,
        .jk_name0 = girl.jk_name0,
        .jk_hp = girl.jk_hp,
        .jk_st = girl.jk_st,
        .jk_ag = girl.jk_ag,
        .jk_equip = girl.jk_equip,
    };
}

void place_treasure_chain(GameRoot& g) {
    TreasureChain& chain = g.g_ev.e3;
    chain.id1_o.drop_point = old_map_drop_points(g);
    // This mark has two goals: the one from `_探索度0arr` raises the fog, and `_探索度arr` belongs to
    // the treasure behind it.
    chain.id3_o = {
        .地点arr = core::pick(g, world::cells_of(g, forest)),
        ._探索度0arr = {level_threshold(forest, 2) + 300, 120},
        ._探索度arr = {level_threshold(forest, 3) + 50, 150},
    };
}

// The dolphin, the poacher, the pirates and the tigers get their cells as she travels.
void prepare_roaming_chains(GameRoot& g) {
    EventChains& ev = g.g_ev;
    ev.e5.id1_o._探索度arr = {20, 80};
    ev.e5.id2_o._探索度arr = {level_threshold(beach, 3) + 200, 650};
    ev.e5.id3_o._探索度arr = {level_threshold(beach, 2) + 300, 150};
    ev.e6.id2_o._探索度arr = {level_threshold(beach, 1) + 150, 220};
    ev.e6.id4_o._探索度arr = {level_threshold(beach, 3) + 150, 350};
    // The first two tigers start with the full `hp` from the master table. The copy is kept in the
    // chain because a flight writes the tiger's remaining `hp` back here.
    ev.e7.id1_o = {._探索度arr = {300, 200}, .hp = g.動物マスタ[core::m_ブラックタイガーid].hp};
    ev.e7.id2_o = {._探索度arr = {700, 150}, .hp = g.動物マスタ[core::m_ホワイトタイガーid].hp};
    ev.e7.id3_o = {._探索度arr = {2500, 150}};
}

// One step into the sea from a cell of the rim.
Cell offshore(Cell coast) {
    // Rows are tested before columns, so a corner moves vertically: {1, 1} gives {1, 0}, while {1,
    // 3} gives {0, 3}. The cell must lie on the rim, since any other x than 1 counts as the far
    // side.
    if (coast.y == 1) return {coast.x, 0};
    if (coast.y == core::一辺) return {coast.x, core::一辺 + 1};
    return {coast.x == 1 ? 0 : core::一辺 + 1, coast.y};
}

// Returns the beach cells that are left for the submarine.
std::vector<Cell> place_radar_spots(GameRoot& g) {
    std::vector<Cell> mountains = world::cells_of(g, mountain);
    std::vector<Cell> beaches = world::cells_of(g, beach);
    // The peak and the shore are taken out of their lists before the pool is joined together, so
    // the part and the trunk cannot land on them. The pool holds copies, so a beach drawn from it
    // still stays in the returned list.
    const Cell peak = core::take_random(g, mountains);
    const Cell shore = core::take_random(g, beaches);

    std::vector<Cell> pool = world::cells_of(g, grassland);
    base::append(pool, world::cells_of(g, forest));
    base::append(pool, mountains);
    base::append(pool, beaches);
    const Cell part = core::take_random(g, pool);
    const Cell trunk = core::pick(g, pool);

    const auto spot = [](Cell cell, Requirement requirement, ItemId find) {
        return EventStep{._探索度arr = requirement, .地点arr = cell, ._id = find};
    };
    AgentChain::Radar& radar = g.g_ev.e8.id3_o;
    radar.no1_o = spot(part, {level_threshold(world::terrain_at(g, part), 2) + 50, 150}, core::m_部品Xid);
    radar.no2_o = spot(shore, {level_threshold(beach, 1) + 50, 100}, core::m_部品Zid);
    radar.no3_o = spot(peak, {level_threshold(forest, 2) + 100, 250}, core::m_部品Yid);
    radar.no4_o =
        spot(trunk, {level_threshold(world::terrain_at(g, trunk), 3) + 50, 220}, core::m_トランクid);
    // The shore is entered as the sea cell beside it. Shuffling keeps the position in the list
    // from telling which spot holds what.
    radar.表記用地形 = {part, offshore(shore), peak, trunk};
    core::shuffle(g, radar.表記用地形);
    return beaches;
}

void place_agent_chain(GameRoot& g) {
    AgentChain& chain = g.g_ev.e8;
    chain.id1_o._探索度arr = {level_threshold(ruins, 1) + 150, 150};
    chain.id2_o = {._探索度arr = {100, 250}, .p = 70};
    chain.id6_o._探索度arr = {level_threshold(beach, 1) + 20, 20};
    const std::vector<Cell> beaches = place_radar_spots(g);
    chain.id4_o.地点arr = core::pick(g, beaches);
}

}  // namespace

void イベント初期設定(GameRoot& g) {
    // Clearing must come first, as it would wipe the flags and cells that the calls below write.
    g.g_ev = {};
    place_radio_chain(g);
    place_altar_chain(g);
    新イベント適用設定(g);
    place_treasure_chain(g);
    prepare_roaming_chains(g);
    place_agent_chain(g);
}

void 新イベント適用設定(GameRoot& g) {
    ui::temp_tracehis(g, "func_new_event_do_check");
    // Flags are only ever set here. Without the skip, a chain closed for another reason, as `e9`
    // is by the dolphin's talk, stays closed.
    if (g.g_gameinfo.temp_new_event_skip) g.g_ev.e9.f = g.g_ev.e10.f = g.g_ev.e11.f = true;
    ui::temp_tracehis(g, "endof_func_new_event_do_check");
}

std::vector<Cell> old_map_drop_points(const GameRoot& g) {
    // Only the first ruins cell counts, and an island without ruins gives an empty list. Ruins at
    // {4, 5} give {4, 5} itself, then {3, 6}, {4, 6}, {5, 6} and so on.
    const std::vector<Cell> sites = world::cells_of(g, ruins);
    if (sites.empty()) return {};
    const auto [x, y] = sites.front();
    return {{x, y},     {x - 1, y + 1}, {x, y + 1}, {x + 1, y + 1}, {x - 1, y},
            {x + 1, y}, {x - 1, y - 1}, {x, y - 1}, {x + 1, y - 1}};
}

}  // namespace events
