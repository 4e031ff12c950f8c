/*
 * Runs the steps that exploring tests for the treasure, dolphin, tiger and agent chains. The four
 * public functions check flags and goals, and the helpers then change the state, hand over items
 * or set up a battle, and return the pages. An empty script means that nothing was due. The chains
 * also steer each other through `g_ev.e0`: giving her the ride or beating the dolphin shuts its
 * radar spot.
 */
#include "game/events/extended_steps.h"

#include <utility>

#include "base/text.h"
#include "game/battle/setup.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/craft/special_recipes.h"
#include "game/events/prose/agent.h"
#include "game/events/prose/coast.h"
#include "game/events/prose/mysteries.h"
#include "game/events/prose/tigers.h"
#include "game/events/steps.h"
#include "game/world/encounters.h"
#include "game/world/inventory.h"

namespace events {
namespace {

// No food can be found in the fog, and the treasure lies a long way into it.
Script raise_fog(GameRoot& g) {
    TreasureChain::Mark& mark = g.g_ev.e3.id3_o;
    // The flag must be set before the encounters are refreshed, so that the refresh sees the fog.
    // It also switches `seek_treasure` from the first goal to the second.
    mark.f0 = true;
    mark.探索度 = further_on(g, 800) + 2400;
    world::エンカウント更新(g, world::PoolTrigger::時間帯);
    g.g_his_dat_arr.push_back(base::cat("#kiri d=", g.日数));
    return tell_and_log(g, prose::fog);
}

Script take_treasure(GameRoot& g) {
    g.g_ev.e3.f = true;
    // The fog is lifted before the refresh for the same reason that it was set before one. With
    // `f` set, `seek_treasure` stays silent from now on.
    g.g_ev.e3.id3_o.f0 = false;
    world::エンカウント更新(g, world::PoolTrigger::時間帯);
    for (const ItemId id : {core::m_水晶髑髏id, core::m_島の財宝id, core::m_ボロボロの刀id}) give(g, id);
    note_in_diary(g, DiaryEvent::treasure);
    g.g_his_dat_arr.push_back(base::cat("#get_juwel d=", g.日数, " de=", g.最大器用さ));
    return tell_and_log(g, prose::treasure, {g.アイテムマスタ[core::m_ボロボロの刀id].name});
}

// In any other mood, meeting the dolphin is a fight.
bool understands_animals(const GameRoot& g) {
    return g.感情 == Emotion::野生化;
}

const std::string& dolphin_name(const GameRoot& g) {
    return g.動物マスタ[core::m_イルカid].name;
}

Script misunderstand_dolphin(GameRoot& g) {
    battle::start_story_battle(g, core::m_イルカid);
    return tell_and_log(g, prose::dolphin_unheard, {dolphin_name(g)});
}

Script hear_of_poachers(GameRoot& g) {
    EventStep& talk = g.g_ev.e5.id1_o;
    // Disarmed before her mood is known, so a misunderstood dolphin uses this meeting up too: `f`
    // then stays unset and the talk is not due again by itself.
    talk.now_f = false;
    if (!understands_animals(g)) return misunderstand_dolphin(g);
    talk.f = true;
    g.g_ev.e9.f = true;  // she has another way off the island now
    return tell_and_log(g, prose::dolphin_asks_for_help, {dolphin_name(g)});
}

Script get_ride(GameRoot& g) {
    EventStep& ride = g.g_ev.e5.id3_o;
    if (!understands_animals(g)) {
        battle::start_story_battle(g, core::m_イルカid);
        // Unlike the first talk, the offer stays armed after a fight and only moves further on.
        ride.探索度 = further_on(g, ride._探索度arr.spread);
        return tell(g, prose::dolphin_returns, {dolphin_name(g)});
    }
    ride.now_f = false;
    // Three records close together. The one in `e0` is what `search_dolphins_spot` reads, so the
    // dolphin no longer looks for its shell once she has the ride.
    ride.f = g.g_ev.e5.f = g.g_ev.e0.id1_o.e5_f = true;
    return tell_and_log(g, prose::dolphin_offers_ride, {dolphin_name(g)})
        .append(give_escape_means(g, core::m_イルカ設備id));
}

// That frees the dolphin for the poacher's story.
Script trade_shell(GameRoot& g, Passage opening) {
    EventStep& spot = g.g_ev.e8.id3_o.no2_o;
    spot.now_f = false;
    spot.f = true;
    g.g_ev.e0.id1_o.e8_f = false;
    // Every shell she carries goes, not just one.
    world::set_count(g, core::m_きれいな貝殻id, 0);
    give(g, spot._id);
    // The opening and the answer are joined before they are split into lines, so they make a
    // single log entry.
    return tell_and_log(g, base::cat(opening, prose::shell_returned), {g.アイテムマスタ[spot._id].name});
}

Script search_dolphins_spot(GameRoot& g) {
    EventStep& spot = g.g_ev.e8.id3_o.no2_o;
    // The spot is dead once the part is hers, the dolphin has been beaten or the ride is given.
    if (!reached(g, spot.探索度) || spot.f || g.g_ev.e0.id2_f || g.g_ev.e0.id1_o.e5_f) return {};
    if (!understands_animals(g)) {
        const Script script = misunderstand_dolphin(g);
        // Moving the goal on keeps the same fight from being due at once when she explores again.
        spot.探索度 = further_on(g, spot._探索度arr.spread);
        return script;
    }

    const bool has_shell = world::count_of(g, core::m_きれいな貝殻id) > 0;
    // `f0` remembers that the loss has been told. The first meeting tells it and, if she already
    // has a shell, trades in the same script; later ones stay silent until she brings one.
    if (!std::exchange(spot.f0, true)) {
        spot.now_f = false;
        Script script = tell_and_log(g, prose::shell_lost);
        return has_shell ? script.append(trade_shell(g, prose::is_this_it)) : script;
    }
    if (!has_shell) return {};
    const Script script = trade_shell(g, prose::dolphin_waits);
    craft::開示チェック_取得(g);
    return script;
}

// The last part turns up only after the other two.
Script search_guarded_spot(GameRoot& g) {
    AgentChain::Radar& radar = g.g_ev.e8.id3_o;
    EventStep& spot = radar.no3_o;
    if (!reached(g, spot.探索度)) return {};
    if (!radar.no1_o.f || !radar.no2_o.f) {
        // The spot stays armed with a later goal, so she can come back once the other two parts
        // are found.
        spot.探索度 = further_on(g, 50) + 50;
        return tell_and_log(g, prose::nothing_at_radar_point);
    }
    // Closes the whole radar search, not only this spot, before the helicopter attacks. Its defeat
    // is noted separately, in `f0` of the same spot.
    radar.f = true;
    spot.now_f = false;
    give(g, spot._id);
    start_undisturbed_battle(g, core::m_ヘリid);
    return tell(g, prose::helicopter, {g.アイテムマスタ[spot._id].name});
}

}  // namespace

Script seek_treasure(GameRoot& g) {
    const TreasureChain::Mark& mark = g.g_ev.e3.id3_o;
    if (g.g_ev.e3.f || !mark.now_f) return {};
    // The mark is visited twice: first for the fog at `探索度0`, then for the treasure at `探索度`,
    // which `raise_fog` has set by then.
    if (!mark.f0) return reached(g, mark.探索度0) ? raise_fog(g) : Script{};
    return reached(g, mark.探索度) ? take_treasure(g) : Script{};
}

Script meet_dolphin(GameRoot& g) {
    const PoacherChain& chain = g.g_ev.e5;
    if (g.今の地形 != Terrain::beach || g.g_ev.e0.id2_f) return {};
    // While the first talk is armed, the ride is not considered, even if the talk is not due yet.
    if (chain.id1_o.now_f) return reached(g, chain.id1_o.探索度) ? hear_of_poachers(g) : Script{};
    return chain.id3_o.now_f && reached(g, chain.id3_o.探索度) ? get_ride(g) : Script{};
}

// Only the first tiger that she has not yet faced roars.
Script hear_roar(GameRoot& g) {
    TigerChain& chain = g.g_ev.e7;
    if (chain.f) return {};
    for (TigerStep* tiger : {&chain.id1_o, &chain.id2_o, &chain.id3_o}) {
        if (tiger->f) continue;
        // Breaking off, rather than going on, keeps the tigers in order: with the first beaten and
        // the second not due, the third is not tried.
        if (!tiger->now_f || !reached(g, tiger->探索度)) break;
        // `f2` is what a shout looks for. The goal moves on as well, so that the tiger does not
        // roar at every exploration.
        tiger->f2 = true;
        tiger->探索度 = further_on(g, tiger->_探索度arr.spread);
        return tell_and_log(g, prose::roar);
    }
    return {};
}

// Both opening steps of the chain must be done. The dolphin's spot goes first while it is armed,
// even when it has nothing to say.
Script search_radar_spot(GameRoot& g) {
    const AgentChain& chain = g.g_ev.e8;
    if (chain.id3_o.f || !chain.id1_o.f || !chain.id2_o.f) return {};
    if (chain.id3_o.no2_o.now_f) return search_dolphins_spot(g);
    return chain.id3_o.no3_o.now_f ? search_guarded_spot(g) : Script{};
}

}  // namespace events
