/*
 * Runs the story events that wait for her to explore a place, at most one per call.
 * run_spot_checks walks the queue from its end, and run_check finds the function for each key. A
 * check that is not due returns an empty script and stays queued; one that is due updates its
 * chain in g_ev, gives items or starts a battle, and returns its pages, whereupon its key is
 * removed. A check therefore must not change state and then return an empty script.
 */
#include "game/events/spot_checks.h"

#include <algorithm>

#include "base/list.h"
#include "game/battle/setup.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/craft/special_recipes.h"
#include "game/events/prose/agent.h"
#include "game/events/prose/coast.h"
#include "game/events/prose/radio.h"
#include "game/events/steps.h"
#include "game/world/inventory.h"
#include "game/world/island.h"

namespace events {
namespace {

// Every check returns no pages while it is not due.

Script first_hut(GameRoot& g) {
    RadioChain::Huts& huts = g.g_ev.e1.id1_o;
    if (!reached(g, huts.no1_o.探索度)) return {};
    // Closes this hut and opens the next in one step; the text below then names the next hut's
    // place.
    huts.no1_o.f = huts.no2_o.f0 = true;
    give(g, core::サバイバルナイフidデータ);
    note_in_diary(g, DiaryEvent::first_hut);
    return tell_and_log(g, prose::first_hut, {point_text(huts.no2_o.地点arr)});
}

Script second_hut(GameRoot& g) {
    RadioChain::Huts& huts = g.g_ev.e1.id1_o;
    if (!reached(g, huts.no2_o.探索度)) return {};
    // Opens the third step, where the dog waits. no2_o.f is tested there along with the cord given
    // here.
    huts.no2_o.f = huts.no3_o.f0 = true;
    give(g, core::紐idデータ);
    return tell_and_log(g, prose::second_hut, {point_text(huts.no3_o.地点arr)});
}

Script dog(GameRoot& g) {
    RadioChain::Huts& huts = g.g_ev.e1.id1_o;
    if (!reached(g, huts.no3_o.探索度) || huts.no3_o.f) return {};
    Script script = tell_and_log(g, prose::dog_appears);
    // Without the cord, or before the second hut, she has to fight. no3_o.f stays unset, so the
    // step is not done, yet the key leaves the queue because the script has pages.
    if (world::count_of(g, core::紐idデータ) == 0 || !huts.no2_o.f) {
        start_undisturbed_battle(g, core::犬idデータ);
        return script;
    }
    // Set only on the friendly path. With no3_o.f set, the check at the top returns nothing from
    // now on.
    g.g_ev.e1.koro_o.f = huts.no3_o.f = huts.f = true;
    g.g_ev.e9.f = true;  // she has another way off the island now
    give_another(g, core::壊れた通信機idデータ);
    note_in_diary(g, DiaryEvent::dog);
    return script.append(tell_and_log(g, prose::dog_befriended));
}

Script rescue(GameRoot& g) {
    RadioChain& chain = g.g_ev.e1;
    const bool flying_weather = base::is_one_of(g.天候, Weather::clear, Weather::sunny) &&
                                g.g_時間帯 == TimeBand::day && g.災害 == Disaster::none;
    // All of these have to hold in the same call: enough exploration, the earliest day, clear or
    // sunny weather, daytime and no disaster. Otherwise the check stays queued and is tried again.
    if (!reached(g, chain.id5_o.探索度) || g.日数 < chain.id5_o.least_day || !flying_weather) return {};

    Script script = tell(g, prose::propeller);
    const bool took_treasure = g.g_ev.e3.f;
    // Only the peaceful rescue closes the chain and ends the story here. With the treasure taken,
    // a battle is started first and chain.f is left alone.
    if (!took_treasure) {
        chain.f = true;
        return ending_pages(g, Ending::rescue, "通信機", script.page_break().append(tell(g, prose::waving)));
    }
    start_undisturbed_battle(g, core::m_救助隊員id);
    // The background changes between the two texts, because the first takes place on the island
    // and the second in the helicopter.
    return script.append(tell(g, prose::waving))
        .command("ef", "救助時背景変更")
        .append(tell(g, prose::rescuers_turn));
}

Script glimpse(GameRoot& g) {
    PoacherChain::Poacher& poacher = g.g_ev.e5.id2_o;
    // Uses its own target, 探索度2, and its own flag, f2, so seeing the figure is independent of
    // meeting the poacher.
    if (!reached(g, poacher.探索度2) || g.g_時間帯 != TimeBand::day) return {};
    poacher.f2 = true;
    return tell_and_log(g, prose::glimpse);
}

Script poacher(GameRoot& g) {
    if (!reached(g, g.g_ev.e5.id2_o.探索度)) return {};
    // Marks nothing in the chain, so the meeting alone does not count as driving him off.
    start_undisturbed_battle(g, core::m_密猟者id);
    return tell(g, prose::poacher);
}

Script pirate_band(GameRoot& g) {
    EventStep& landing = g.g_ev.e6.id2_o;
    if (!reached(g, landing.探索度)) return {};
    // Records where she stands now as the landing place; later she would be somewhere else.
    landing.地点arr = world::here(g);
    start_undisturbed_battle(g, core::m_海賊の集団id);
    return tell(g, prose::pirates_land);
}

Script pirate_leader(GameRoot& g) {
    if (!reached(g, g.g_ev.e6.id4_o.探索度)) return {};
    start_undisturbed_battle(g, core::m_海賊リーダid);
    return tell(g, prose::pirate_leader, {g.g_object.e_name});
}

// Marks a find of the agent's story as made, if this is the exploration that makes it.
bool finds(GameRoot& g, EventStep& step) {
    // Testing step.f as well keeps a key that is queued twice from giving its item twice.
    if (step.f || !reached(g, step.探索度)) return false;
    step.f = true;
    return true;
}

// One of the radar's parts lies with the dolphin, which from now on lives at that coast.
Script open_suitcase(GameRoot& g) {
    AgentChain& chain = g.g_ev.e8;
    Inserts points;
    // The order of this list is the order in which the points appear in the text, one for each {}.
    for (const Cell shown : chain.id3_o.表記用地形) points.push_back(point_text(shown));

    // The suitcase is used up by opening it; its contents are given next.
    world::set_count(g, core::m_スーツケースid, 0);
    give(g, core::m_ハンドガンid);
    give(g, core::m_小型レーダーid);
    DolphinChain::Home& dolphin = g.g_ev.e0.id1_o;
    // The dolphin's place is copied from the radar's second point, so both lead to the same coast.
    // It is set before f0 opens the dolphin's step.
    dolphin.地点arr = chain.id3_o.no2_o.地点arr;
    dolphin.f0 = dolphin.e8_f = true;
    chain.id25_f = true;
    note_in_diary(g, DiaryEvent::suitcase);
    arm_radar_spot(g);
    return tell_and_log(g, prose::suitcase_opened, points);
}

Script crowbar(GameRoot& g) {
    if (!finds(g, g.g_ev.e8.id1_o)) return {};
    give(g, core::m_バールid);
    Script script = tell(g, prose::crowbar);
    // Whichever of the two is found second opens the suitcase. Here the suitcase came first;
    // `suitcase` handles the other order.
    if (g.g_ev.e8.id2_o.f) script.append(open_suitcase(g));
    return script;
}

Script suitcase(GameRoot& g) {
    if (!finds(g, g.g_ev.e8.id2_o)) return {};
    give(g, core::m_スーツケースid);
    Script script = tell_and_log(g, prose::suitcase);
    // Counts the crowbars she really holds, not the flag, as she may have lost hers. None held:
    // the lid stays shut. Held, and its step done: it opens. Held, but the step not done: only the
    // find is told, and the check for the crowbar can open it later.
    if (base::count(g.道具詳細, core::m_バールid, &ToolInstance::id) == 0) {
        script.append(tell_and_log(g, prose::suitcase_locked));
    } else if (g.g_ev.e8.id1_o.f) {
        script.append(open_suitcase(g));
    }
    return script;
}

Script radar_part(GameRoot& g) {
    // The first of the radar's points. The item given and the name in the text both come from this
    // step's _id, so they cannot differ.
    EventStep& spot = g.g_ev.e8.id3_o.no1_o;
    if (!finds(g, spot)) return {};
    give(g, spot._id);
    craft::開示チェック_取得(g);
    return tell_and_log(g, prose::radar_part, {g.アイテムマスタ[spot._id].name});
}

Script radar_trunk(GameRoot& g) {
    EventStep& spot = g.g_ev.e8.id3_o.no4_o;
    if (!finds(g, spot)) return {};
    give(g, spot._id);
    return tell_and_log(g, prose::trunk);
}

Script submarine(GameRoot& g) {
    AgentChain::Surfacing& surfacing = g.g_ev.e8.id6_o;
    if (!surfacing.f0 || !reached(g, surfacing.探索度)) return {};
    // Cleared before the rocket is looked at, so a visit without it also uses up the arming, and
    // f0 has to be set again before the next try.
    surfacing.f0 = false;
    const bool has_rocket = g.g_ev.e8.id5_f;
    if (!has_rocket) return tell_and_log(g, prose::nothing_at_sonar_point);
    // Set only when the submarine really appears, which tells this visit from a fruitless one.
    surfacing.f = true;
    battle::start_story_battle(g, core::m_エージェントid);
    return tell(g, prose::submarine_surfaces, {g.g_object.e_name});
}

// Ties each queued key to its function. A new check needs a row here, or its key brings no pages
// and stays in the queue.
constexpr std::pair<SpotCheck, Script (*)(GameRoot&)> checks[] = {
    {SpotCheck::first_hut, first_hut},
    {SpotCheck::second_hut, second_hut},
    {SpotCheck::dog, dog},
    {SpotCheck::rescue, rescue},
    {SpotCheck::glimpse, glimpse},
    {SpotCheck::poacher, poacher},
    {SpotCheck::pirate_band, pirate_band},
    {SpotCheck::pirate_leader, pirate_leader},
    {SpotCheck::crowbar, crowbar},
    {SpotCheck::suitcase, suitcase},
    {SpotCheck::radar_part, radar_part},
    {SpotCheck::radar_trunk, radar_trunk},
    {SpotCheck::submarine, submarine},
};

Script run_check(GameRoot& g, SpotCheck key) {
    for (const auto& [name, check] : checks) {
        if (name == key) return check(g);
    }
    // A key without a row looks like a check that is not due.
    return {};
}

}  // namespace

// By index, because opening the suitcase adds to the queue.
Script run_spot_checks(GameRoot& g) {
    std::vector<SpotCheck>& queue = g.g_ev.admin.探索中チェックarr;
    // Going from the end, an index stays right while keys are added behind it. With three keys and
    // index 1 in hand, a key appended at 3 leaves 1 in place for erase_at. Keys inserted further
    // forward would break this.
    for (int index = base::count(queue) - 1; index >= 0; --index) {
        Script script = run_check(g, queue[index]);
        if (script.empty()) continue;
        // Removed only after the check has run and given pages; the loop then stops, so other
        // events that are due wait for a later call.
        base::erase_at(queue, index);
        return script;
    }
    return {};
}

}  // namespace events
