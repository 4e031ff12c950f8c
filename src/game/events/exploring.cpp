// The order in which an exploration asks the story's steps, and the steps that need no chain of their own.
#include <utility>

#include "base/number.h"
#include "game/battle/setup.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/events/extended_steps.h"
#include "game/events/judgements.h"
#include "game/events/prose/hazards.h"
#include "game/events/prose/mysteries.h"
#include "game/events/raft_hints.h"
#include "game/events/remarks.h"
#include "game/events/spot_checks.h"
#include "game/events/steps.h"
#include "game/turn/disaster.h"
#include "game/turn/status.h"
#include "game/ui/trace.h"
#include "game/world/facility_wear.h"
#include "game/world/revival.h"

namespace events {
namespace {

constexpr int swallowed_by_wave = 21;  // the end id

Script mummy(GameRoot& g) {
    MummyChain& chain = g.g_ev.e2;
    // The mummy walks only while its step is open, the chain is unfinished and appearances remain.
    // Each appearance uses one up, so fleeing is not free; beating it sets `f` and ends them all.
    if (!chain.id1_f || chain.f || chain.id1_num <= 0) return {};
    --chain.id1_num;
    start_undisturbed_battle(g, core::ミイラ男idデータ);
    return tell(g, prose::mummy, {g.g_object.e_name});
}

// The wave that arrived during a fight on the beach has waited for this. False when it kills her.
bool survive_tidal_wave(GameRoot& g, Script& script) {
    // The flag is cleared before the place is checked. A wave that finds her off the beach or
    // travelling is dropped for good and cannot strike at a later exploration.
    if (!std::exchange(g.g_津波flag, false)) return true;
    if (g.今の地形 != Terrain::beach || g.g_scene == Whereabouts::travelling) {
        ui::temp_tracehis(g, "tsunami_dismiss");
        return true;
    }
    ui::temp_tracehis(g, "tsunami");
    const int force = core::rnd(g, 101) + 199;
    // The reduction is a fraction of the force: a force of 200 with a reduction of 0.25 passes 150
    // on, rounded down.
    turn::体力減少(g, base::floor_int(force * (1 - turn::津波の被害低下割合(g))));
    script.append(tell(g, prose::wall_of_water)).command("d0", "津波").append(tell(g, prose::wave_strikes));

    if (g.体力 > 0) {
        ui::temp_tracehis(g, "1b");
        script.append(tell(g, prose::wave_survived)).command("fe", "_大災害");
    } else {
        ui::temp_tracehis(g, "1a");
        // The same passage is handed over for both outcomes. If she is revived, the function
        // carries on and reports true, so her facilities still suffer below.
        const Script swallowed = tell(g, prose::wave_swallows_her);
        const bool died =
            world::die_or_revive(g, script, swallowed_by_wave, swallowed, swallowed) == world::Fate::died;
        ui::temp_tracehis(g, died ? "2a" : "2b");
        if (died) return false;
    }
    script.append(turn::broken_facility_line(g, world::耐久減少_災害(g, 90, 100), "が損壊しました。"));
    ui::temp_tracehis(g, "1");
    return true;
}

Script rats(GameRoot& g) {
    // The flag is used up by the test, so one outbreak brings one fight.
    if (!std::exchange(g.g_ネズミ発生フラグ, false)) return {};
    battle::start_story_battle(g, core::ネズミの大群idデータ);
    return tell(g, prose::rats, {g.g_object.e_name});
}

// She stands before it only until she explores on.
Script altar(GameRoot& g) {
    AltarChain::Altar& altar = g.g_ev.e4.id1_o;
    if (g.g_ev.e4.f) return {};
    // `saidan` is worked out afresh at each exploration. Finding the altar clears `now_f`, so the
    // next exploration makes `saidan` false again, and the phantom can be summoned only in
    // between.
    altar.saidan = altar.now_f && reached(g, altar.探索度);
    if (!altar.saidan) return {};
    altar.now_f = false;
    return tell(g, prose::altar);
}

Script hygiene(GameRoot& g) {
    ui::temp_tracehis(g, "new_ev");
    return hygiene_remark(g);
}

Script extended_steps(GameRoot& g) {
    if (!extended_chains_on(g)) return {};
    const Script script = first_to_speak(g, {seek_treasure, meet_dolphin, hear_roar, search_radar_spot});
    // The closing trace is written only when none of the four steps had anything to say.
    if (script.empty()) ui::temp_tracehis(g, "endof_func_ev_exp");
    return script;
}

}  // namespace

Script ev判定_探索時(GameRoot& g) {
    ui::temp_tracehis(g, "func_ev_exp");
    Script script = first_to_speak(g, {run_spot_checks, mummy});
    // Pages from the spot checks or the mummy end the call before the wave is looked at, so its
    // flag stays set for a later exploration. A fatal wave returns with its death pages in
    // `script`; a survived one leaves its pages in front of whatever the later steps add.
    if (!script.empty() || !survive_tidal_wave(g, script)) return script;
    return script.append(first_to_speak(g, {rats, altar, hygiene, raft_hint, extended_steps}));
}

}  // namespace events
