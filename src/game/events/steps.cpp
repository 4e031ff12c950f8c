/*
 * Draws the exploration degrees at which story steps come due, arms and disarms those steps, and
 * carries out what a fired step gives, records or returns. A step is armed either by its own flag
 * or by an entry in the cell's queue. Arming reads the cell where she stands, so it has to run
 * after she has got there.
 */
#include "game/events/steps.h"

#include "base/number.h"
#include "base/text.h"
#include "game/battle/setup.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/mind/diary_log.h"
#include "game/world/exploration.h"
#include "game/world/facilities.h"
#include "game/world/inventory.h"
#include "game/world/island.h"

namespace events {

int 必要探索度算出(GameRoot& g, const Requirement& requirement) {
    // Below the base the draw starts from the base, otherwise from the present degree plus half
    // the spread. With base 30 and spread 10, degree 12 starts at 30 and degree 45 at 50.
    const double degree = world::degree_here(g);
    const double start = degree >= requirement.base ? degree + base::round_half_up(requirement.spread * 0.5)
                                                    : requirement.base;
    return base::to_int(start + core::rnd(g, requirement.spread));
}

void queue_check(GameRoot& g, SpotCheck check) {
    g.g_ev.admin.探索中チェックarr.push_back(check);
}

void arm_treasure(GameRoot& g) {
    TreasureChain::Mark& mark = g.g_ev.e3.id3_o;
    if (!is_here(g, mark.地点arr)) return;
    arm(g, mark);
    mark.探索度0 = 必要探索度算出(g, mark._探索度0arr);
}

void arm_radar_spot(GameRoot& g) {
    AgentChain::Radar& radar = g.g_ev.e8.id3_o;
    // A finished spot is passed over, so a later branch can claim the cell. One call arms at most
    // one part.
    const auto waits_here = [&](const EventStep& spot) { return !spot.f && is_here(g, spot.地点arr); };
    if (waits_here(radar.no1_o)) {
        arm(g, radar.no1_o, SpotCheck::radar_part);
    } else if (waits_here(radar.no2_o)) {
        // If either flag of e0 is set, nothing is armed, and the branches below are not tried.
        if (!g.g_ev.e0.id2_f && !g.g_ev.e0.id1_o.e5_f) arm(g, radar.no2_o);
    } else if (waits_here(radar.no4_o)) {
        arm(g, radar.no4_o, SpotCheck::radar_trunk);
    } else if (is_here(g, radar.no3_o.地点arr)) {
        arm(g, radar.no3_o);
    }
}

void arm_submarine(GameRoot& g) {
    AgentChain& chain = g.g_ev.e8;
    if (!is_here(g, chain.id4_o.地点arr)) return;
    chain.id6_o.f0 = true;
    arm(g, chain.id6_o, SpotCheck::submarine);
}

void now_fリセット(GameRoot& g) {
    EventChains& ev = g.g_ev;
    // A chain whose f is set keeps its flags. The drawn degrees stay, since arming draws them
    // anew.
    if (!ev.e5.f) ev.e5.id1_o.now_f = ev.e5.id3_o.now_f = false;
    if (!ev.e7.f) {
        for (TigerStep* tiger : {&ev.e7.id1_o, &ev.e7.id2_o, &ev.e7.id3_o}) tiger->now_f = tiger->f2 = false;
    }
    if (!ev.e3.f) ev.e3.id3_o.now_f = ev.e3.id3_o.f0 = false;
    // no1_o and no4_o are armed through the queue, not by now_f, so they have nothing to clear
    // here.
    if (!ev.e8.id3_o.f) ev.e8.id3_o.no2_o.now_f = ev.e8.id3_o.no3_o.now_f = false;
}

void now_fリセット_基本(GameRoot& g) {
    RaftChain& raft = g.g_ev.e9;
    if (!raft.f) {
        for (RaftHint* hint :
             {&raft.id1_o, &raft.id2_o, &raft.id3_o, &raft.id4_o, &raft.id6_o, &raft.id7_o, &raft.id8_o})
            hint->f0 = false;
    }
    if (!g.g_ev.e4.f) g.g_ev.e4.id1_o.now_f = false;
}

bool extended_chains_on(const GameRoot& g) {
    return !g.g_gameinfo.only_normal_ev;
}

bool is_here(const GameRoot& g, Cell cell) {
    return world::here(g) == cell;
}

bool reached(const GameRoot& g, double degree) {
    return world::degree_here(g) >= degree;
}

double further_on(GameRoot& g, int spread) {
    return world::degree_here(g) + core::rnd(g, spread);
}

Script first_to_speak(GameRoot& g, std::initializer_list<Script (*)(GameRoot&)> steps) {
    // The order is the priority: steps after the first that speaks are not called.
    for (const auto step : steps) {
        if (Script script = step(g); !script.empty()) return script;
    }
    return {};
}

void start_undisturbed_battle(GameRoot& g, AnimalId enemy) {
    g.g_object.特殊災害禁止 = true;
    battle::start_story_battle(g, enemy);
}

void give(GameRoot& g, ItemId id) {
    // With 3 held, clearing first leads to 1, where give_another alone would lead to 4.
    world::set_count(g, id, 0);
    give_another(g, id);
}

void give_another(GameRoot& g, ItemId id) {
    if (g.アイテムマスタ[id].設備) {
        world::place_facility(g, id);
    } else {
        world::place_item(g, id);
    }
    world::icチェック(g, id);
}

Script give_escape_means(GameRoot& g, ItemId id) {
    give_another(g, id);
    // teach_escape looks up this id, so it has to name the item just given.
    g.g_object.id = id;
    return Script{}.command("co", "脱出");
}

void note_in_diary(GameRoot& g, DiaryEvent event) {
    mind::rec(g, "do_ev", {.id = base::code(event)});
}

Script ending_pages(GameRoot& g, Ending ending, std::string_view name, const Script& story) {
    g.g_obj_ed.クリア = true;
    g.g_obj_ed.end_id = base::code(ending);
    return Script{}.command("e0", name).append(story).command("e1", base::cat(name, "エンド"));
}

std::string point_text(Cell cell) {
    return base::cat("地点（ ", cell.x, " , ", cell.y, " ）");
}

}  // namespace events
