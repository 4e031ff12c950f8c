// What happens to the traps of her cell while time passes.
#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/late_game.h"
#include "game/battle/traps.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/ui/trace.h"
#include "game/world/facilities.h"
#include "game/world/island.h"

namespace battle {
namespace {

constexpr Numbered<int, 1, 3> first_check_hours{{1, 3, 11}};    // by `罠チェックパターン`
constexpr Numbered<int, 1, 4> catch_chances{{70, 70, 97, 97}};  // by `罠lv`
constexpr int least_late_chance = 40;
constexpr int hours_until_escape = 24;
constexpr int wear_of_an_escape = 5;

// Hours on one scale, so that times on different days compare directly: day 3 at 5 o'clock is 77.
int absolute_hour(const GameRoot& g) {
    return g.日数 * 24 + g.時間;
}

void let_catches_escape(GameRoot& g, std::vector<PlacedTrap>& traps) {
    bool destroyed = false;
    // Runs from the back, so that erasing a trap does not shift those still to be visited.
    for (int index = base::count(traps) - 1; index >= 0; --index) {
        PlacedTrap& trap = traps[index];
        // The catch is held through its escape hour and gone after it: with 100 stored, it is
        // still there at 100 and free at 101.
        if (trap.捕獲動物id == 0 || trap.escape_hour >= absolute_hour(g)) continue;
        // Naming only the id and the durability puts the other fields back to their defaults,
        // which clears the catch and its hour.
        trap = {.id = trap.id, .耐久 = trap.耐久 - wear_of_an_escape};
        if (trap.耐久 > 0) continue;
        base::erase_at(traps, index);
        destroyed = true;
    }
    // Once after the loop is enough, however many traps broke.
    if (destroyed) world::追加時使用設備更新(g, FacilityKind::罠type);
}

// The traps spring as each of three hours begins, and once more as the first of them ends.
bool passed_a_check_hour(const GameRoot& g, int day_before, int hour_before) {
    if (!first_check_hours.has(g.罠チェックパターン)) return false;
    const int first = first_check_hours[g.罠チェックパターン];
    if (day_before < g.日数) return g.時間 >= first;
    const auto reached = [&](int hour) { return hour_before < hour && g.時間 >= hour; };
    // Pattern 1 gives 1, 2, 7 and 13 o'clock. Going from 6 to 7 springs the traps, but going from
    // 7 to 9 does not, since an hour already reached is not counted again. A leap over several of
    // these hours still springs them once.
    return reached(first) || reached(first + 1) || reached(first + 6) || reached(first + 12);
}

int catch_chance(const GameRoot& g, int level) {
    // The clamp keeps the level within the table's 1 to 4.
    int chance = catch_chances[std::clamp(level, 1, 4)];
    if (const int days = days_of_wariness(g); days > 0) {
        // One point is lost for each hundred days begun: 250 days take 70 down to 67. The floor of
        // 40 applies before hard mode, which can still bring the chance down to 32.
        chance = std::max(chance - base::ceil_int(days / 100.0), least_late_chance);
    }
    return g.g_gameinfo.hard_mode ? base::to_int(chance * 0.8) : chance;
}

// 0 when nothing comes.
AnimalId draw_catch(GameRoot& g, const ItemMasterRecord& trap) {
    const int chance = catch_chance(g, trap.罠lv);
    ui::temp_tracehis(g, base::cat("獲得できるか否かの確率r=", chance));
    if (!core::chance(g, chance)) return 0;
    // The trap's type, the terrain, her exploration level capped at 3 and the time of day select
    // the buckets; a weighted roll then picks one by rarity. An empty bucket means no catch,
    // although the first roll succeeded.
    const RarityBuckets& animals =
        g.m_罠aエンカウント[trap.罠type][g.今の地形][std::min(g.g_探索lv, 3)][g.g_時間帯];
    const std::vector<AnimalId>& bucket =
        animals.at(core::weighted_index(core::レアリティ, core::rnd(g, 100)));
    return bucket.empty() ? 0 : core::pick(g, bucket);
}

void spring(GameRoot& g, std::vector<PlacedTrap>& traps) {
    for (PlacedTrap& trap : traps) {
        // The draw comes before the look at the trap, so an occupied trap uses up random numbers
        // too. Its catch and escape hour stay as they were.
        const AnimalId animal = draw_catch(g, g.アイテムマスタ[trap.id]);
        if (animal == 0 || trap.捕獲動物id != 0) continue;
        trap.捕獲動物id = animal;
        trap.escape_hour = absolute_hour(g) + hours_until_escape;
    }
}

}  // namespace

void 罠チェック(GameRoot& g, int day_before, int hour_before) {
    ui::temp_tracehis(g, base::cat("func_trapcheck a=", day_before, " b=", hour_before));
    std::vector<PlacedTrap>& traps = g.罠リスト.at(world::here_id(g));
    if (traps.empty()) return;
    // Escapes come first, so a trap that has just been freed can catch again in the same call.
    let_catches_escape(g, traps);
    if (passed_a_check_hour(g, day_before, hour_before)) spring(g, traps);
    ui::temp_tracehis(g, "endof_func_trapcheck");
}

}  // namespace battle
