// The fights that she calls up herself, and what the turning points of a fight mean for the story.
#include <utility>

#include "base/text.h"
#include "game/battle/setup.h"
#include "game/body/slots.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/events/judgements.h"
#include "game/events/prose/agent.h"
#include "game/events/prose/coast.h"
#include "game/events/prose/mysteries.h"
#include "game/events/prose/radio.h"
#include "game/events/prose/tigers.h"
#include "game/events/prose/voyage.h"
#include "game/events/remarks.h"
#include "game/events/steps.h"
#include "game/ui/trace.h"
#include "game/world/encounters.h"
#include "game/world/inventory.h"
#include "game/world/revival.h"

namespace events {
namespace {

// End ids.
constexpr int crashed = 30;
constexpr int pushed_into_the_sea = 38;
constexpr int carried_off = 39;

constexpr AnimalId phantom = 0;
constexpr int heart_points_to_summon = 100;

// The entrance is told without inserts, so its passage must not contain {}: filling one in would
// throw.
Script fight(GameRoot& g, AnimalId enemy, Passage entrance) {
    battle::start_story_battle(g, enemy);
    return tell(g, entrance);
}

// Pirates and agents join and leave the island's animals as their stories go on.
void refresh_animals(GameRoot& g) {
    world::エンカウント更新(g, world::PoolTrigger::動物のみ);
}

// A tiger answers only during the stay in which she heard it roar.
Script answer_of_tigers(GameRoot& g) {
    TigerChain& chain = g.g_ev.e7;
    if (!extended_chains_on(g) || chain.f) return {};
    // Each roar is used up by the shout that it answers, and only one tiger comes per shout, the
    // earliest in the chain first.
    if (std::exchange(chain.id1_o.f2, false)) return fight(g, core::m_ブラックタイガーid, prose::black_tiger);
    if (std::exchange(chain.id2_o.f2, false)) return fight(g, core::m_ホワイトタイガーid, prose::white_tiger);
    if (!std::exchange(chain.id3_o.f2, false)) return {};
    // This tiger's step closes when it comes, not when it is beaten. The victory judgement relies
    // on that to tell this one from a sabre-tooth met elsewhere.
    chain.id3_o.f = true;
    start_undisturbed_battle(g, core::m_サーベルタイガーid);
    return tell(g, prose::sabre_tooth);
}

Script beat_agent(GameRoot& g) {
    AgentChain& chain = g.g_ev.e8;
    const bool last_wave = chain.id6_o.f;
    if (!last_wave) {
        // Tested for exactly zero, so the animals are refreshed once, when the last of these
        // agents falls. Further victories take the count below zero and change nothing.
        if (--chain.id4_o.num == 0) refresh_animals(g);
        return {};
    }
    // The last wave runs without a pause: with `num` at 3, the first two victories each bring
    // another agent, and the third reaches 0 and the ending.
    if (--chain.id6_o.num > 0) return fight(g, core::m_エージェントid, prose::another_agent);
    chain.f = true;
    return ending_pages(g, Ending::submarine, "agent", tell(g, prose::agent_ending));
}

Script win_pirate_ship(GameRoot& g) {
    g.g_ev.e6.f = true;
    return tell(g, prose::pirate_ship_won).append(give_escape_means(g, core::m_海賊船id));
}

Script beat_pirate(GameRoot& g) {
    // Until the count runs out the script stays empty, so an ordinary remark on the victory can
    // follow.
    if (--g.g_ev.e6.id3 > 0) return {};
    note_in_diary(g, DiaryEvent::pirates);
    refresh_animals(g);
    return tell_and_log(g, prose::pirates_beaten);
}

Script win_poachers_boat(GameRoot& g) {
    // Closes the poacher's own step; `f` of the whole chain is left to the dolphin's ride.
    g.g_ev.e5.id2_o.f = true;
    for (const ItemId id : {core::m_ミンクの毛皮id, core::m_高級毛皮id, core::m_アザラシの胆id})
        give_another(g, id);
    return tell(g, prose::poachers_boat_won).append(give_escape_means(g, core::m_密漁船id));
}

Script fly_helicopter(GameRoot& g) {
    world::icチェック(g, core::m_救助ヘリid);
    Script script = tell(g, prose::helicopter_won).command("%s").append(tell(g, prose::helicopter_dives));
    for (const int dots : {6, 12, 18}) script.page(base::repeat("・", dots)).wait(1200);

    // The bar is drawn anew for this flight. A draw of 30 puts it at 130, so 129 crashes and 130
    // gets through.
    if (g.器用さ < 100 + core::rnd(g, 50)) {
        Script crash = Script{}.command("%s").append(tell(g, prose::crash_scream));
        crash.command("ef", "急速暗転").append(tell(g, prose::crash));
        return script.append(world::death_pages(g, crashed, crash));
    }
    // The days are added before the flight's pages are put together and before their command
    // 日数表示更新 can run.
    g.日数 += 7 + core::rnd(g, 10);
    g.g_ev.e1.f = true;
    const Script flight = Script{}.command("ef", "日数表示更新").append(tell(g, prose::flight_ending));
    return script.append(ending_pages(g, Ending::helicopter, "control", flight));
}

// The victories that only close a step.
void note_quiet_victory(GameRoot& g, AnimalId enemy) {
    EventChains& ev = g.g_ev;
    if (enemy == core::犬idデータ) ev.e1.id1_o.no3_o.f = true;
    if (enemy == core::m_イルカid) ev.e0.id2_f = true;
    if (enemy == core::m_ブラックタイガーid) ev.e7.id1_o.f = true;
    if (enemy == core::m_ホワイトタイガーid) ev.e7.id2_o.f = true;
    if (enemy == core::ミイラ男idデータ) {
        ev.e2.f = true;
        ev.e2.id1_f = false;
        note_in_diary(g, DiaryEvent::mummy);
    }
    if (enemy == core::m_ヘリid) {
        // Set before the refresh, which has to see that the helicopter is down.
        ev.e8.id3_o.no3_o.f0 = true;
        refresh_animals(g);
    }
}

Script story_of_victory(GameRoot& g, AnimalId enemy) {
    switch (enemy) {
        case core::m_エージェントid:
            return beat_agent(g);
        case core::m_海賊の集団id:
        case core::m_海賊リーダid:
            return win_pirate_ship(g);
        case core::m_海賊id:
            return beat_pirate(g);
        case core::m_密猟者id:
            // Some victories set up the next fight straight away. The poacher is fought twice
            // before his boat is won, and the sabre-tooth leads to the gorilla, the gorilla to the
            // lion, and the lion to the ending.
            return fight(g, core::m_密猟者2id, prose::poacher_enraged);
        case core::m_密猟者2id:
            return win_poachers_boat(g);
        case core::m_サーベルタイガーid:
            return fight(g, core::m_武装したゴリラid, prose::gorilla);
        case core::m_武装したゴリラid:
            return fight(g, core::m_ライオンid, prose::lion);
        case core::m_ライオンid:
            g.g_ev.e7.f = true;
            return ending_pages(g, Ending::king, "king", tell(g, prose::king_ending));
        case core::m_救助隊員id:
            return fly_helicopter(g);
        case core::m_サメid:
            return ending_pages(g, Ending::dolphin, "dolphin", tell(g, prose::dolphin_ending));
        default:
            note_quiet_victory(g, enemy);
            return {};
    }
}

// The server may send her, as she is now, to another player's altar.
void take_phantoms_place(GameRoot& g) {
    g.g_ev.e4.f = true;
    // Her maximum values are recorded, so wounds from the fight just won do not count. `equip`
    // holds the weapon's id and the armour's id, parted by a space.
    g.g_ev.e4.my_jk = {
        .hp = g.最大体力,
        .st = g.最大腕力,
        .ag = g.最大敏捷性,
        .equip = base::cat(body::equipped_id(g, Slot::weapon), " ", body::equipped_id(g, Slot::armour)),
    };
}

}  // namespace

Script ev判定_叫び時(GameRoot& g) {
    ui::temp_tracehis(g, "f_ev_cry");
    // A tiger that answers ends the judgement here, before any thought is asked for.
    if (Script tiger = answer_of_tigers(g); !tiger.empty()) return tiger;
    const Script thought = remark_on_shout(g);
    // A thought sets the flag, so the shout keeps its own outcome besides these pages. Silence
    // clears it.
    g.g_object.叫び時キャンセル無しflag = !thought.empty();
    if (thought.empty()) ui::temp_tracehis(g, "eof_ev_cry");
    return thought;
}

Script ev判定_heart使用時(GameRoot& g, int points) {
    AltarChain::Altar& altar = g.g_ev.e4.id1_o;
    // She must be standing before the altar, outside battle, and spend at least 100 points;
    // exactly 100 is enough.
    if (!altar.saidan || points < heart_points_to_summon || g.scene == Scene::battle) return {};
    altar.saidan = false;
    // Marks the coming fight as the phantom's. Victory and flight both go by this flag, not by the
    // animal's id, and each clears it.
    altar.jk_f = true;
    battle::start_story_battle(g, phantom);
    return tell(g, prose::phantom, {g.g_object.e_name});
}

Script ev判定_戦闘勝利時(GameRoot& g, AnimalId enemy) {
    ui::temp_tracehis(g, base::cat("func_ev_win tid=", enemy));
    const bool stray_sabre_tooth = enemy == core::m_サーベルタイガーid && !g.g_ev.e7.id3_o.f;
    // Left before the story is asked, because the victory would otherwise call up the gorilla
    // without the shout that begins that row of fights.
    if (stray_sabre_tooth) return {};

    Script script = story_of_victory(g, enemy);
    if (script.empty()) {
        // Looked at only when the story had no pages, which holds for the phantom, as it has no
        // case of its own.
        if (std::exchange(g.g_ev.e4.id1_o.jk_f, false)) take_phantoms_place(g);
        script = remark_on_victory(g);
    }
    ui::temp_tracehis(g, "endof_func_ev_win");
    return script;
}

// The tigers and the phantom keep their wounds for the next fight.
Script ev判定戦闘逃亡時(GameRoot& g, AnimalId enemy) {
    ui::temp_tracehis(g, base::cat("func_ev_escape tid=", enemy));
    EventChains& ev = g.g_ev;
    if (enemy == core::m_海賊の集団id) {
        // Fleeing from the band completes this step just as well, and the animals are refreshed
        // after the flag so that they follow it.
        ev.e6.id2_o.f = true;
        refresh_animals(g);
        return remark(g, prose::pirates_scatter);
    }
    if (enemy == core::m_密猟者id) ev.e5.fail = true;
    // Read from `g_object` now, while it still holds the enemy of this fight.
    if (enemy == core::m_ブラックタイガーid) ev.e7.id1_o.hp = g.g_object.e_hp;
    if (enemy == core::m_ホワイトタイガーid) ev.e7.id2_o.hp = g.g_object.e_hp;

    AltarChain::Altar& altar = ev.e4.id1_o;
    if (std::exchange(altar.jk_f, false)) {
        altar.saidan = false;
        // The altar has to be reached again further on, and the phantom then starts with the `hp`
        // it has left.
        altar.探索度 = further_on(g, altar._探索度arr.spread);
        altar.jk_hp = g.g_object.e_hp;
    }
    return remark_on_flight(g);
}

Script ev判定_攻撃受け時(GameRoot& g) {
    EventStep& trunk = g.g_ev.e8.id3_o.no4_o;
    // Happens once, in the helicopter fight only: `f` says that she has found the trunk, `f0` that
    // it has been opened. The trunk is then swapped for the weapon inside.
    if (!extended_chains_on(g) || g.id != core::m_ヘリid || !trunk.f || trunk.f0) return {};
    trunk.f0 = true;
    world::set_count(g, core::m_トランクid, 0);
    give(g, core::m_RPGid);
    return Script{}.command("00").append(tell(g, prose::trunk_shot_open));
}

Script ev判定_戦闘敗北時(GameRoot& g) {
    if (g.id == core::m_救助隊員id) {
        // The end id has to be set along with the pages. For any other enemy it is left alone and
        // the script is empty.
        g.g_obj_ed.end_id = pushed_into_the_sea;
        return Script{}.command("%s").append(tell(g, prose::pushed_out));
    }
    if (base::is_one_of(g.id, core::m_海賊id, core::m_海賊の集団id, core::m_海賊リーダid)) {
        g.g_obj_ed.end_id = carried_off;
        return tell(g, prose::carried_off);
    }
    return {};
}

}  // namespace events
