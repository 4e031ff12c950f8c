/*
 * Settles a whole crossing in one call and returns its pages. sail marks the escape, finds the
 * vessel by item id and appends what its crossing function yields. A crossing draws a number of
 * days and tests its own hazards first; raft, pirate ship and poachers' boat then go through
 * cross, which uses up water and food to choose between death and an ending. The dolphin's
 * crossing skips the provisions and leads to the shark fight. State changes while the pages are
 * built, so the order of the checks decides how many days are counted and what is eaten.
 */
#include "game/events/voyage.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/battle/setup.h"
#include "game/body/slots.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/events/prose/voyage.h"
#include "game/events/steps.h"
#include "game/world/inventory.h"
#include "game/world/larder.h"
#include "game/world/revival.h"

namespace events {
namespace {

constexpr int daily_ration = 50;  // of water, and of stamina from food

struct Death {
    int end_id;
    Passage cause;
    Passage last_words = prose::thinking_of_home;
};
constexpr Death exhaustion{23, prose::out_of_strength};
constexpr Death thirst{24, prose::out_of_water};
constexpr Death hunger{25, prose::out_of_food};
constexpr Death cold{31, prose::numb, prose::never_woke};
constexpr Death explosion{32, prose::hull_bursts, prose::lost_at_sea};

// The reason is filled into the cause passage; a death that needs none leaves it blank.
Script perish(GameRoot& g, const Death& death, std::string_view reason = {}) {
    Script script = Script{}.command("ef", "脱出失敗");
    script.append(tell(g, death.cause, {std::string(reason)})).append(tell(g, death.last_words));
    return world::death_pages(g, death.end_id, script);
}

Script perish_halfway(GameRoot& g, int days, const Death& death, std::string_view reason = {}) {
    // Half of the planned days are counted before the death pages are built: of 30 days, 15 pass.
    g.日数 += days - base::round_int(days * 0.5);
    return perish(g, death, reason);
}

// Juicy food makes up for water, and is then gone as food.
int days_without_water(GameRoot& g, int days) {
    int water = 0;
    for (const WaterContainer& container : g.水入れ容器) water = base::to_int(water + container.量);
    // For 25 days she needs 1250. With 1180 in the containers 70 are lacking, which rounds up to 2
    // dry days unless juicy food covers them.
    int lacking = days * daily_ration - water;
    for (int index = 0; lacking > 0 && index < base::count(g.食べ物詳細);) {
        const int moisture = g.アイテムマスタ[g.食べ物詳細[index].id].潤い回復量;
        if (moisture > 0) {
            lacking -= moisture;
            // The index stays put here, because the next food moves into the freed place.
            world::remove_food_at(g, index);
        } else {
            ++index;
        }
    }
    return lacking > 0 ? base::ceil_int(static_cast<double>(lacking) / daily_ration) : 0;
}

// What she has not yet begun to eat keeps spoiling.
int days_fed(GameRoot& g, int days) {
    int fed = 0;
    int opened = 0;
    while (fed < days) {
        // What is left over from a meal carries on to the next day: a food worth 120 feeds two
        // days and leaves 20. The spoilage check runs once per day fed, so food further down the
        // list may go bad before its turn.
        if (opened >= daily_ration) {
            opened -= daily_ration;
            ++fed;
            world::消費期限チェック(g);
        } else if (!g.食べ物詳細.empty()) {
            opened += g.アイテムマスタ[g.食べ物詳細.front().id].体力回復量;
            world::remove_food_at(g, 0);
        } else {
            break;
        }
    }
    return fed;
}

enum class Provisions { enough, no_water, no_food };

// Moves the day counter on for as long as they last.
Provisions 食料判定(GameRoot& g, int days) {
    // Water is settled first, since juicy food eaten for it can no longer feed her. If water
    // fails, the food count is skipped and the counter stops at the last day with water: 28 of 30
    // when 2 are dry.
    if (const int dry_days = days_without_water(g, days); dry_days > 0) {
        g.日数 += days - dry_days;
        return Provisions::no_water;
    }
    const int fed = days_fed(g, days);
    g.日数 += fed;
    return fed < days ? Provisions::no_food : Provisions::enough;
}

Script cross(GameRoot& g, int days, Ending ending, const std::string& hardship = {}) {
    // This moves the day counter, so it has to come before the pages of either outcome are made.
    const Provisions provisions = 食料判定(g, days);
    if (provisions != Provisions::enough)
        return perish(g, provisions == Provisions::no_water ? thirst : hunger);
    const Script rescue = Script{}.command("ef", "脱出成功").append(tell(g, prose::picked_up, {hardship}));
    return ending_pages(g, ending, "脱出", rescue);
}

Script by_raft(GameRoot& g) {
    const bool hardy = g.体力 >= 400;
    const bool strong = g.腕力 >= 80;
    int days = 25 + core::rnd(g, 10);
    if (body::equipped_id(g, Slot::armour) == core::玉虫のふくidデータ) days = base::floor_int(days * 0.8);
    // Stamina and strength save four days apiece, but no raft crossing is planned below 15 days:
    // 25 becomes 20 with the armour, then 12, and is raised to 15.
    days = std::max(days - (hardy ? 4 : 0) - (strong ? 4 : 0), 15);

    // Tested before the provisions, so this death eats nothing.
    if (g.最大体力 < base::round_half_up(g.go_rader_obj.av_hp * 1.5))
        return perish_halfway(g, days, exhaustion);
    if (hardy && strong) return cross(g, days, Ending::raft);
    // Names what slowed her down: strength, stamina or both.
    const std::string_view lacking = hardy ? "力" : strong ? "体力" : "体力や力";
    return cross(g, days, Ending::raft, base::cat(lacking, prose::slow_going));
}

Script by_pirate_ship(GameRoot& g) {
    return cross(g, 25 + core::rnd(g, 10), Ending::pirate_ship);
}

Script by_poachers_boat(GameRoot& g) {
    const int days = 25 + core::rnd(g, 20);
    // An explosion ends the trip before any food or water is used.
    if (core::chance(g, 10)) return perish_halfway(g, days, explosion);
    return cross(g, days, Ending::poachers_boat);
}

// The fight decides which end it is.
Script meet_shark(GameRoot& g) {
    g.g_obj_ed.クリア = true;
    g.g_obj_ed.end_id = 0;
    // The turn limit is set before the battle starts.
    g.g_object.サメ制限ターン数 = g.g_ev.e5.id4;
    battle::start_story_battle(g, core::m_サメid);
    Script script = Script{}.command("ef", "日数表示更新").append(tell(g, prose::clinging_on));
    return script.command("ef", "サメ出現").append(tell(g, prose::shark));
}

Script by_dolphin(GameRoot& g) {
    const int days = 25 + core::rnd(g, 10);
    const ItemId armour = body::equipped_id(g, Slot::armour);
    const int warmth = g.アイテムマスタ[armour].防寒lv;
    if (armour == 0) return perish_halfway(g, days, cold);
    // Bare of armour she dies without a stated reason; here the page says whether the gear has no
    // warmth at all or too little.
    if (warmth <= 1)
        return perish_halfway(g, days, cold, warmth == 0 ? prose::no_warm_gear : prose::thin_gear);
    if (g.体力 < base::to_int(g.go_rader_obj.av_hp * 2)) return perish_halfway(g, days, exhaustion);
    // The full days are added before meet_shark, whose first command refreshes the day display.
    g.日数 += days;
    return meet_shark(g);
}

struct Vessel {
    ItemId id;
    Passage departure;
    Script (*crossing)(GameRoot&);
};

constexpr Vessel vessels[] = {
    {core::いかだidデータ, prose::leave_by_raft, by_raft},
    {core::m_海賊船id, prose::leave_by_pirate_ship, by_pirate_ship},
    {core::m_イルカ設備id, prose::leave_by_dolphin, by_dolphin},
    {core::m_密漁船id, prose::leave_by_poachers_boat, by_poachers_boat},
};

Script days_go_by() {
    const auto dots = [](int sixes) { return base::repeat("・・・・・・", sixes); };
    return Script{}.page(dots(1)).wait(1500).page(dots(2)).wait(1500).page(dots(3)).wait(2000);
}

}  // namespace

Script sail(GameRoot& g, ItemId means) {
    g.g_object.when_escape = true;
    for (const Vessel& vessel : vessels) {
        if (vessel.id != means) continue;
        Script script = tell(g, vessel.departure).command("ef", "船系で脱出").append(days_go_by());
        return script.append(vessel.crossing(g));
    }
    // An item that is no vessel yields just the waiting pages, with no ending.
    return days_go_by();
}

}  // namespace events
