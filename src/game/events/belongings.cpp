// The story's answer to what she makes, finds, thinks of and equips.
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "game/body/slots.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/craft/special_recipes.h"
#include "game/events/judgements.h"
#include "game/events/prose/agent.h"
#include "game/events/prose/coast.h"
#include "game/events/prose/mysteries.h"
#include "game/events/prose/radio.h"
#include "game/events/prose/remarks.h"
#include "game/events/steps.h"
#include "game/mind/heart.h"
#include "game/results/action_score.h"
#include "game/turn/growth.h"
#include "game/turn/status_display.h"
#include "game/ui/trace.h"
#include "game/world/inventory.h"

namespace events {
namespace {

constexpr ItemId sailcloth = 184;
constexpr ItemId school_menu = 380;
constexpr ItemId comic = 381;

Script wake_from_the_dream(GameRoot& g) {
    return ending_pages(g, Ending::sand_of_time, "時の砂",
                        Script{}.command("ef", "時の砂").append(tell(g, prose::sand_of_time)));
}

// Rescue comes only after a disaster, so the call makes one certain.
Script call_for_help(GameRoot& g) {
    RadioChain& chain = g.g_ev.e1;
    // The next disaster to begin consumes this flag and moves the rescue on.
    chain.id2_f = true;
    g.変動災害発生率 = 100;
    // A call on day 30 gives day 37 plus the roll.
    chain.id5_o.least_day = g.日数 + 7 + core::rnd(g, 4);
    g.g_his_dat_arr.push_back(base::cat("###make_tusin d=", g.日数, " least_day=", chain.id5_o.least_day));
    note_in_diary(g, DiaryEvent::call_for_help);

    Script script = tell_and_log(g, prose::call_for_help);
    // The name goes in only after the text has been logged, and the script must have at least one
    // line, since front() has no meaning on an empty list.
    script.lines.front().text.insert(0, g.名前 + "は");  // the action log does without her name
    return script;
}

struct Divination {
    Passage roasting;
    int heart_points;
    int wildness_lost;
};
constexpr Divination by_tortoise_shell{prose::roast_shell, 10, 20};
constexpr Divination by_shoulder_blade{prose::roast_bone, 5, 10};

Script divine(GameRoot& g, const Divination& divination) {
    g.g_object.nature_minus_val = divination.wildness_lost;
    // The item just made is used up by the rite, so one is taken out again. g_object.id must still
    // name it here.
    world::add_count(g, g.g_object.id, -1);

    const std::string dots = base::repeat("・", 12);
    const std::string row = dots + "\n";
    Script script = tell(g, divination.roasting);
    // The pages grow from one row of dots to two and then three, with a pause after each, to draw
    // out the wait for the crack.
    script.page(row).wait(1000).page(row + row).wait(1000).page(row + row + dots).wait(1200);
    script.append(tell(g, prose::crack)).page_break();

    // An even chance. A good omen gives the heart points of the divination, 10 for the shell and 5
    // for the bone. A bad one tries to raise the heart stat, by the same 10 for both, and the
    // extra line appears only if that reports something.
    if (core::chance(g, 50)) {
        script.append(tell(g, prose::good_omen)).command("製作", "占いup").append(tell(g, prose::cheered));
        mind::add_heart(g, divination.heart_points);
    } else {
        script.append(tell(g, prose::bad_omen)).command("製作", "占いdown").append(tell(g, prose::dejected));
        if (!turn::ステータスアップ(g, turn::Stat::heart, 10).empty())
            script.append(tell(g, prose::toughened));
    }
    // After both branches, since either can change what the heart gauge shows.
    turn::ステータス表示更新(g, turn::Gauge::heart);
    return script;
}

Script finish_raft(GameRoot& g) {
    // The flag is tested and set in one step, so a second raft gets no text.
    if (std::exchange(g.g_ev.e9.f, true)) return {};
    g.g_ev.e9.id9_f = true;
    return tell_and_log(g, prose::raft_finished);
}

Script hail_pirates(GameRoot& g) {
    PirateChain& chain = g.g_ev.e6;
    chain.id1_f = true;
    // Armed where she stands, without the beach test that arm_pirates makes on arrival.
    if (!chain.id2_o.f) arm(g, chain.id2_o, SpotCheck::pirate_band);
    note_in_diary(g, DiaryEvent::call_for_help);
    return tell_and_log(g, prose::old_radio);
}

Script read_old_map(GameRoot& g) {
    TreasureChain& chain = g.g_ev.e3;
    if (chain.f) return {};
    chain.id1_o.f = true;
    // Armed now as well as on arrival, so the map takes effect on the cell where it was made.
    // Until the chain is finished, making another map runs all this again and repeats the text.
    arm_treasure(g);
    chain.id3_o.f0 = false;
    g.g_his_dat_arr.push_back(base::cat("#make_map d=", g.日数));
    return tell_and_log(g, prose::old_map, {point_text(chain.id3_o.地点arr)});
}

Script switch_sonar_on(GameRoot& g) {
    AgentChain::Submarine& submarine = g.g_ev.e8.id4_o;
    // This flag starts the submarine's daily move along the coast and lets arrivals arm its check.
    submarine.f = true;
    note_in_diary(g, DiaryEvent::sonar);
    return tell_and_log(g, prose::sonar, {base::cat(submarine.地点arr.x), base::cat(submarine.地点arr.y)});
}

Script answer_making(GameRoot& g, ItemId id) {
    if (id == core::時の砂idデータ) return wake_from_the_dream(g);
    if (id == core::通信機idデータ) return call_for_help(g);
    if (id == core::いかだidデータ) return finish_raft(g);
    if (id == core::m_ふとまにid) return divine(g, by_shoulder_blade);
    if (id == core::m_きぼくid) {
        // Marks the divination chain finished, so mysterious finds no longer prompt the wish to
        // divine. The shoulder blade leaves that chain open.
        g.g_ev.e11.f = true;
        return divine(g, by_tortoise_shell);
    }

    // Everything above is answered in every game; the items below matter only while the extended
    // chains are on.
    if (!extended_chains_on(g)) return {};
    if (id == core::m_旧式通信機id) return hail_pirates(g);
    if (id == core::m_古地図id) return read_old_map(g);
    if (id == core::m_ソナーid) return switch_sonar_on(g);
    // The rocket has no text of its own here and only moves the agent chain on.
    if (id == core::m_ロケットid) g.g_ev.e8.id5_f = true;
    return {};
}

Script count_mysterious_find(GameRoot& g) {
    DivinationChain& chain = g.g_ev.e11;
    // The first find counts silently, the second gives the remark and closes the chain. The test
    // of f comes first, so a closed chain stops counting.
    if (chain.f || ++chain.id1_num < 2) return {};
    chain.id1_f = chain.f = true;
    return remark(g, prose::wish_to_divine);
}

Script answer_find(GameRoot& g, ItemId id) {
    // A reference, so the assignments below change her state directly.
    double& loneliness = g.g_感情強度obj.孤独;
    switch (id) {
        case core::m_龍涎香id:
            g.最大衛生 += 20;
            return tell(g, prose::ambergris).command("%p", "衛生のみ").append(tell(g, prose::hygiene_raised));
        case core::m_思ひ出の写真id:
            // Only a positive value is cleared; one at or below 0 is left alone, because setting
            // it to 0 could make her lonelier.
            if (loneliness > 0) loneliness = 0;
            return tell(g, prose::photo);
        case school_menu:
            if (loneliness > 0) loneliness = base::round_half_up(loneliness / 2);
            // Halves round up: 7 becomes 4, and 1 stays 1, so the menu alone does not bring
            // loneliness from 1 to 0.
            return tell(g, prose::school_menu);
        case comic:
            results::取得時jkp_up(g, id);
            craft::開示チェック_取得(g);
            return tell(g, prose::comic);
        // The four items share one counter, and their ids are not remembered, so two of the same
        // kind also make the second find.
        case core::m_人魚の鱗id:
        case core::m_黒き球根id:
        case core::m_月のかけらid:
        case core::m_つちのこの心臓id:
            return count_mysterious_find(g);
        case sailcloth:
            // Notes that sailcloth has been found, for the raft hint about its last material;
            // pointless once the raft is finished.
            if (!g.g_ev.e9.f) g.g_ev.e9.id8_o.f2 = true;
            return {};
        case core::m_古地図の切れ端id:
            craft::開示チェック_取得(g);
            return {};
        default:
            return {};
    }
}

}  // namespace

Script ev判定_製作時(GameRoot& g) {
    // The item is taken from g_object.id rather than passed in, so it must be set before the call.
    ui::temp_tracehis(g, base::cat("func_ev_make g_object.id=", g.g_object.id));
    const Script script = answer_making(g, g.g_object.id);
    ui::temp_tracehis(g, "endof_func_ev_make");
    return script;
}

Script ev判定_取得時(GameRoot& g, ItemId id) {
    ui::temp_tracehis(g, base::cat("func_ev_get id=", id));
    // An id of 0 stands for no item, so nothing is answered.
    if (id == 0) return {};
    const Script script = answer_find(g, id);
    ui::temp_tracehis(g, "endof_func_ev_get");
    return script;
}

// Once she knows how to build a raft, only the hint about its last material is of use.
void ev判定_ひらめき時(GameRoot& g, ItemId recipe) {
    ui::temp_tracehis(g, base::cat("func_ev_hirameki tid=", recipe));
    RaftChain& raft = g.g_ev.e9;
    if (recipe != core::いかだidデータ || raft.f) return;
    // Marks the seven earlier hints as given. forest_hint, for one, tests id5_f and stays silent
    // from then on.
    raft.id1_f = raft.id2_f = raft.id3_f = raft.id4_f = raft.id5_f = raft.id6_f = raft.id7_f = true;
    raft.id8_o.f3 = true;
}

// With the staff in hand every decision flips the haunting; another weapon leaves it as it is.
void ev判定_装備時(GameRoot& g) {
    MummyChain& mummy = g.g_ev.e2;
    const ItemId weapon = body::equipped_id(g, Slot::weapon);
    // An empty hand ends the haunting. With the staff, the first decision turns it on and the next
    // turns it off; once mummy.f is set, the result is off each time.
    if (weapon == 0) mummy.id1_f = false;
    if (weapon == core::呪いの杖idデータ) mummy.id1_f = !mummy.id1_f && !mummy.f;
}

}  // namespace events
