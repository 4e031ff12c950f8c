// What coming to a cell arms, and what the passing of days and disasters moves on.
#include <array>
#include <utility>

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/events/judgements.h"
#include "game/events/prose/remarks.h"
#include "game/events/prose/tigers.h"
#include "game/events/steps.h"
#include "game/ui/trace.h"
#include "game/world/island.h"

namespace events {
namespace {

// Each miss makes the next suitable cell likelier.
template <class Step>
void settle_here_by_chance(GameRoot& g, Step& step) {
    // Once f0 is set the cell is fixed and later visits change nothing. A step that starts with p
    // at 20 and misses twice tries its third cell at 40.
    if (step.f0) return;
    if (core::chance(g, step.p)) {
        step.f0 = true;
        step.地点arr = world::here(g);
    } else {
        step.p += 10;
    }
}

// He never settles on the dolphin's beach, but the suitcase can move the dolphin onto his.
void arm_poacher(GameRoot& g) {
    PoacherChain::Poacher& poacher = g.g_ev.e5.id2_o;
    // Only the settling is barred on the dolphin's cell. A poacher who has already settled is
    // still armed there, and one who settles during this visit is armed at once.
    if (!is_here(g, g.g_ev.e0.id1_o.地点arr)) settle_here_by_chance(g, poacher);
    if (!poacher.f0 || !is_here(g, poacher.地点arr)) return;

    // The extra amount is cleared on each visit and computed again only while f2 is unset, when
    // the glimpse is also queued.
    poacher.探索度2 = 0;
    if (!poacher.f2) {
        poacher.探索度2 = 必要探索度算出(g, poacher._探索度arr2);
        queue_check(g, SpotCheck::glimpse);
    }
    arm(g, poacher, SpotCheck::poacher);
    // The glimpse's share is put on top of his own: 30 with an extra 20 becomes 50, so he is met
    // later than he is glimpsed. With f2 set the extra is 0.
    poacher.探索度 += poacher.探索度2;
}

void arm_dolphin_story(GameRoot& g) {
    DolphinChain& dolphin = g.g_ev.e0;
    PoacherChain& chain = g.g_ev.e5;
    // Settled before the poacher chain's finished flag is tested, so the dolphin can get its cell
    // even when that chain is over.
    settle_here_by_chance(g, dolphin.id1_o);
    if (chain.f) return;

    const bool dolphin_waits = !dolphin.id2_f && !dolphin.id1_o.e8_f && is_here(g, dolphin.id1_o.地点arr);
    // The first and third steps need her on the cell of a waiting dolphin; the second depends on
    // the poacher's cell instead.
    if (!chain.id1_o.f) {
        if (dolphin_waits) arm(g, chain.id1_o);
    } else if (!chain.id2_o.f) {
        arm_poacher(g);
    } else if (!chain.id3_o.f && dolphin_waits) {
        arm(g, chain.id3_o);
    }
}

// The band lands wherever the old radio was made, so their leader may wait on any terrain.
void arm_pirates(GameRoot& g) {
    PirateChain& chain = g.g_ev.e6;
    if (chain.f) return;
    // id1_f is set when the old radio is made. Until the band has been met, any beach will do;
    // afterwards the leader is tied to the band's cell for as long as id3 is not positive.
    if (!chain.id2_o.f) {
        if (chain.id1_f && g.今の地形 == Terrain::beach) arm(g, chain.id2_o, SpotCheck::pirate_band);
    } else if (chain.id3 <= 0 && is_here(g, chain.id2_o.地点arr)) {
        arm(g, chain.id4_o, SpotCheck::pirate_leader);
    }
}

struct TigerHaunt {
    // A pointer to a member, so that the table can be constant while the tiger's state stays in
    // the game.
    TigerStep TigerChain::*tiger;
    int revealed_percent;  // of the map, before it makes itself heard
    Terrain home;
    Passage nearby;
    Passage far_off;
};

constexpr std::array<TigerHaunt, 3> tiger_haunts{{
    {&TigerChain::id1_o, 25, Terrain::forest, prose::sound_nearby, prose::roar_from_forest},
    {&TigerChain::id2_o, 50, Terrain::mountain, prose::sound_nearby_again, prose::roar_from_mountain},
    {&TigerChain::id3_o, 75, Terrain::grassland, prose::sound_nearby_again, prose::roar_from_grassland},
}};

Script hear_tiger(GameRoot& g, const TigerHaunt& haunt) {
    TigerStep& tiger = g.g_ev.e7.*haunt.tiger;
    if (g.今の地形 != haunt.home) {
        // how_num is the number of distant remarks left. Each arrival off the home terrain spends
        // one, and at 0 the tiger is silent there. Until a lair is fixed the howl has no
        // direction; afterwards the remark names the terrain.
        if (tiger.how_num <= 0) return {};
        --tiger.how_num;
        return remark(g, tiger.f0 ? haunt.far_off : prose::howl_from_elsewhere);
    }
    // The first home cell she enters after the map threshold becomes the lair. Other cells of the
    // same terrain then give neither a remark nor a check.
    if (!std::exchange(tiger.f0, true)) tiger.地点arr = world::here(g);
    if (!is_here(g, tiger.地点arr)) return {};
    arm(g, tiger);
    return remark(g, haunt.nearby);
}

// They come one after another.
Script hear_tigers(GameRoot& g) {
    if (g.g_ev.e7.f) return {};
    for (const TigerHaunt& haunt : tiger_haunts) {
        // Only the first unfinished tiger is considered. With the first one done and 40 percent
        // revealed, the second, which needs 50, keeps silent and the third is not tried.
        if ((g.g_ev.e7.*haunt.tiger).f) continue;
        return g.g_りびーるp >= haunt.revealed_percent ? hear_tiger(g, haunt) : Script{};
    }
    return {};
}

void arm_agent_story(GameRoot& g) {
    AgentChain& chain = g.g_ev.e8;
    EventStep& crowbar = chain.id1_o;
    EventStep& suitcase = chain.id2_o;
    if (chain.f) return;
    // Crowbar and suitcase can be found in either order, since each waits on its own terrain. The
    // radar spot needs both. The submarine comes last, so a forest with the suitcase still unfound
    // takes precedence over it.
    if (!crowbar.f && g.今の地形 == Terrain::landing) {
        arm(g, crowbar, SpotCheck::crowbar);
    } else if (!suitcase.f && g.今の地形 == Terrain::forest) {
        settle_here_by_chance(g, suitcase);
        if (is_here(g, suitcase.地点arr)) arm(g, suitcase, SpotCheck::suitcase);
    } else if (crowbar.f && suitcase.f && !chain.id3_o.f) {
        arm_radar_spot(g);
    } else if (chain.id4_o.f) {
        arm_submarine(g);
    }
}

Script arm_extended_chains(GameRoot& g) {
    now_fリセット(g);
    if (g.今の地形 == Terrain::beach) arm_dolphin_story(g);
    arm_pirates(g);
    // This call also arms the lair's check, so it is needed even where its text would be empty.
    const Script roars = hear_tigers(g);
    if (!g.g_ev.e3.f && g.g_ev.e3.id1_o.f) arm_treasure(g);
    arm_agent_story(g);
    return roars;
}

// Whichever of the three cells she reaches first holds the first hut.
void arm_huts(GameRoot& g) {
    RadioChain::Huts& huts = g.g_ev.e1.id1_o;
    for (const auto& [hut, check] : {std::pair{&huts.no1_o, SpotCheck::first_hut},
                                     {&huts.no2_o, SpotCheck::second_hut},
                                     {&huts.no3_o, SpotCheck::dog}}) {
        if (hut->f || !is_here(g, hut->地点arr)) continue;
        // Until f0 is set, whichever hut's cell she stands on is searched as the first hut.
        arm(g, *hut, huts.f0 ? check : SpotCheck::first_hut);
        if (!std::exchange(huts.f0, true)) {
            // Reaching the third cell first gives that cell to no1_o and the old first cell to
            // no3_o. The arming above worked on the hut reached, so no1_o needs its own
            // exploration amount computed here. If she reached no1_o itself, the swap changes
            // nothing.
            std::swap(hut->地点arr, huts.no1_o.地点arr);
            huts.no1_o.探索度 = 必要探索度算出(g, huts.no1_o._探索度arr);
        }
        return;
    }
}

// A helicopter can only see her in the open.
void arm_rescue(GameRoot& g) {
    if (g.g_ev.e1.id4_f && base::is_one_of(g.今の地形, Terrain::grassland, Terrain::beach))
        arm(g, g.g_ev.e1.id5_o, SpotCheck::rescue);
}

Script first_landing(GameRoot& g) {
    RemarkChain& remarks = g.g_ev.e10;
    ui::temp_tracehis(g, "1");
    if (remarks.f) return {};
    ui::temp_tracehis(g, "1a");
    // The flag is set even when btr then suppresses the remark, so the landing text gets one
    // chance only.
    if (std::exchange(remarks.id1_f, true)) return {};
    ui::temp_tracehis(g, "1b");
    return g.g_gameinfo.btr ? Script{} : remark(g, prose::landing);
}

// Reaching a forest makes the hint about finding timber needless.
Script forest_hint(GameRoot& g) {
    RaftChain& raft = g.g_ev.e9;
    ui::temp_tracehis(g, "2");
    if (raft.f) return {};
    ui::temp_tracehis(g, "2a");
    ui::temp_tracehis(g, "3a");
    if (!raft.id3_o.f1 || g.日数 < 25 || raft.id5_f || g.今の地形 != Terrain::forest) return {};
    // Setting id5_f keeps this hint from coming again, and id4_f closes an earlier step of the
    // raft chain with it.
    raft.id5_f = raft.id5_o.f1 = raft.id4_f = true;
    now_fリセット_基本(g);
    ui::tracehis(g, "#i5");
    return remark(g, prose::raft_in_forest);
}

// Anticlockwise on the map.
Cell next_along_coast(Cell cell) {
    const auto [x, y] = cell;
    // With N as the side length, (1,N) goes to (2,N), (N,N) to (N,N-1), (N,1) to (N-1,1) and (1,1)
    // to (1,2). The rule is meant for edge cells; an inner cell would climb in y until it met the
    // edge.
    if (x < core::一辺 && y == core::一辺) return {x + 1, y};
    if (x == core::一辺 && y > 1) return {x, y - 1};
    if (x > 1 && y == 1) return {x - 1, y};
    return {x, y + 1};
}

}  // namespace

Script ev判定_到着時(GameRoot& g) {
    ui::temp_tracehis(g, "func_ev_check_arrive");
    // Emptied before anything is armed, so that checks from the last cell do not carry over.
    g.g_ev.admin.探索中チェックarr.clear();
    Script script;
    if (extended_chains_on(g)) script = arm_extended_chains(g);
    // The huts and the rescue exclude each other: the rescue is considered only after the hut step
    // is finished.
    if (g.g_ev.e1.id1_o.f) {
        arm_rescue(g);
    } else {
        arm_huts(g);
    }

    ui::temp_tracehis(g, "n_ev");
    now_fリセット_基本(g);
    if (!g.g_ev.e4.f && g.今の地形 == Terrain::ruins) arm(g, g.g_ev.e4.id1_o);
    script.append(first_landing(g));
    const Script hint = forest_hint(g);
    if (hint.empty()) ui::temp_tracehis(g, "endof_func_ev_check_arrive");
    return script.append(hint);
}

void ev判定_日付変更時(GameRoot& g) {
    AgentChain& chain = g.g_ev.e8;
    if (!extended_chains_on(g) || !chain.id4_o.f) return;
    // One cell a day once the sonar has set id4_o.f. The check is armed again afterwards, because
    // the submarine can reach her cell while she stays where she is.
    chain.id4_o.地点arr = next_along_coast(chain.id4_o.地点arr);
    chain.id6_o.f0 = false;
    arm_submarine(g);
}

// After the call for help, rescue waits for one whole disaster to begin and end.
void ev判定_災害発生時(GameRoot& g) {
    // The call sets id2_f, the start of a disaster turns it into id3_f, and the end turns that
    // into id4_f, which arm_rescue tests.
    if (std::exchange(g.g_ev.e1.id2_f, false)) g.g_ev.e1.id3_f = true;
}

void ev判定_災害終了時(GameRoot& g) {
    RadioChain& chain = g.g_ev.e1;
    // A new call during a disaster sets id2_f again, so the end of that disaster does not count
    // and the wait goes on to the next.
    if (!chain.id3_f || chain.id2_f) return;
    chain.id3_f = false;
    chain.id4_f = true;
    // Armed at once, so that she need not move to another cell and back to be seen.
    arm_rescue(g);
}

}  // namespace events
