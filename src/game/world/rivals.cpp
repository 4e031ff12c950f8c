/*
 * Mixes remains and rivals into a pool of encounters and equips the rival who is met.
 * change_enc_btr places the remains first and then the rivals, listing the unbeaten ones on the
 * way; pick_rival draws from that list, so it has to be filled beforehand. The weapon and armour
 * draws share one routine and differ in the table they read.
 */
#include "game/world/rivals.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/turn/scene.h"

namespace world {
namespace {

// Up to four items whose percentages add up to 100; item 0 is nothing.
using Kit = std::array<ItemChance, 4>;
using KitsByDay = std::array<Numbered<Kit, 1, 4>, 6>;  // by day band, then by rank group

// Day 1 is band 0, days 2 and 3 band 1, 4 to 10 band 2, 11 to 30 band 3, 31 to 60 band 4; later
// days fall past the end into band 5.
constexpr std::array last_day_of_band{1, 3, 10, 30, 60};

// Weapons get better by one step with each day band and with each rank group.
constexpr Kit weapons0{{{0, 100}}};
constexpr Kit weapons1{{{0, 80}, {103, 20}}};
constexpr Kit weapons2{{{0, 20}, {103, 40}, {101, 40}}};
constexpr Kit weapons3_first_day{{{103, 50}, {101, 50}}};
constexpr Kit weapons3{{{103, 20}, {101, 30}, {102, 50}}};
constexpr Kit weapons4{{{102, 50}, {104, 50}}};
constexpr Kit weapons5{{{356, 30}, {190, 30}, {104, 40}}};
constexpr Kit weapons6{{{121, 50}, {190, 25}, {356, 25}}};
constexpr Kit weapons7{{{121, 50}, {185, 25}, {188, 25}}};
constexpr Kit weapons8{{{121, 25}, {191, 25}, {27, 25}, {25, 25}}};

constexpr Kit armour0{{{0, 100}}};
constexpr Kit armour1{{{0, 20}, {200, 80}}};
constexpr Kit armour2{{{200, 100}}};
constexpr Kit armour3{{{200, 50}, {124, 25}, {373, 25}}};
constexpr Kit armour4{{{200, 30}, {124, 50}, {197, 20}}};
constexpr Kit armour5{{{124, 25}, {373, 50}, {234, 25}}};
constexpr Kit armour6{{{234, 40}, {124, 40}, {197, 20}}};
constexpr Kit armour7{{{126, 50}, {379, 50}}};
constexpr Kit armour8{{{126, 25}, {379, 25}, {128, 25}, {127, 25}}};
constexpr Kit armour9{{{379, 25}, {129, 25}, {128, 25}, {195, 25}}};

// Rows are day bands, columns rank groups 1 to 4. On day 5 a rival of group 2 draws from weapons4
// and armour5.
constexpr struct {
    KitsByDay ar{{
        {{weapons3_first_day, weapons2, weapons1, weapons0}},
        {{weapons4, weapons3, weapons2, weapons1}},
        {{weapons5, weapons4, weapons3, weapons2}},
        {{weapons6, weapons5, weapons4, weapons3}},
        {{weapons7, weapons6, weapons5, weapons4}},
        {{weapons8, weapons7, weapons6, weapons5}},
    }};
    KitsByDay de{{
        {{armour2, armour2, armour1, armour0}},
        {{armour4, armour3, armour2, armour1}},
        {{armour6, armour5, armour5, armour2}},
        {{armour7, armour6, armour6, armour5}},
        {{armour8, armour7, armour6, armour6}},
        {{armour9, armour8, armour7, armour6}},
    }};
} mo_btr_equip;

constexpr Numbered<int, 1, 6> remains_chances{{20, 40, 60, 60, 60, 60}};
constexpr int last_few_rivals = 3;
constexpr int last_few_chance = 90;

// Each item gets a fresh roll against the running sum, which favours the front of the kit.
ItemId draw_from(GameRoot& g, const KitsByDay& kits, int rank_group) {
    const auto band = base::lower_bound(last_day_of_band, g.日数) - last_day_of_band.begin();
    int sum = 0;
    // For weapons2 the sums are 20, 60 and 100, which gives nothing in 20 percent of cases, item
    // 103 in 48 and item 101 in 32. Unused places are zero and leave the sum as it was.
    for (const ItemChance& item : kits[band][rank_group]) {
        sum += item.percent;
        if (core::chance(g, sum)) return item.id;
    }
    return 0;
}

// Never the last slot.
int draw_slot(GameRoot& g, const std::vector<EncounterKind>& kinds) {
    // The dice count from 1, hence the second subtraction. The pool must have at least two slots.
    return core::rnd(g, base::count(kinds) - 1) - 1;
}

// A fire gives her away.
int rival_chance(const GameRoot& g) {
    int pressure = std::min(base::to_int(g.日数 * 0.7), 80);
    // On day 10 the pressure is 7 and the chance 12; a fire lifts them to 30 and 35.
    if (g.g_使用設備obj.たき火.id != 0) pressure = std::max(2 * pressure, 30);
    const int chance = 5 + pressure;
    const bool hunting = !turn::is_travelling(g) && g.g_strat == Strategy::hunting;
    return hunting ? base::to_int(chance * 1.5) : chance;
}

void list_unbeaten(GameRoot& g) {
    g.g_btr_alive_jk_rank_arr.clear();
    for (int index = 0; index < base::count(g.g_btr_arr); ++index) {
        // Numbered from 1; pick_rival takes the one off again.
        if (!g.g_btr_arr[index].beaten_flag) g.g_btr_alive_jk_rank_arr.push_back(index + 1);
    }
}

void place_rivals(GameRoot& g, std::vector<EncounterKind>& kinds) {
    const int most_tries = std::min(g.日数 / 20, 5);
    // One try before day 40; from then on the upper limit grows by one every 20 days, up to five
    // on day 100.
    const int tries = most_tries >= 1 ? core::rnd(g, most_tries) : 1;
    list_unbeaten(g);
    const int unbeaten = base::count(g.g_btr_alive_jk_rank_arr);
    const int chance = unbeaten <= last_few_rivals ? last_few_chance : rival_chance(g);
    for (int attempt = 0; attempt < std::min(tries, unbeaten); ++attempt) {
        if (!core::chance(g, chance)) continue;
        // The earlier of two slots, so that she is likely met before the pool is rolled again.
        const int first = draw_slot(g, kinds);
        const int second = draw_slot(g, kinds);
        // Two tries may hit the same slot, and a rival may replace the remains placed earlier, so
        // the pool can show fewer changes than were rolled.
        kinds[std::min(first, second)] = EncounterKind::rival;
    }
}

}  // namespace

void set_btr_param(GameRoot& g, bool rivals_mode) {
    if (rivals_mode) g.g_btr_alive_jk_rank_arr.clear();
}

void change_enc_btr(GameRoot& g, bool rivals_mode, std::vector<EncounterKind>& kinds) {
    if (!rivals_mode) return;
    if (!g.g_pdrop.empty() && core::chance(g, remains_chances[g.g_探索lv])) {
        kinds[draw_slot(g, kinds)] = EncounterKind::remains;
    }
    if (!g.g_btr_arr.empty()) place_rivals(g, kinds);
}

bool pick_rival(GameRoot& g) {
    const std::vector<int>& unbeaten = g.g_btr_alive_jk_rank_arr;
    if (unbeaten.empty()) return false;
    g.g_object.btr = true;
    // This is a place in the list of unbeaten rivals; the next pointer is that rival's index in
    // g_btr_arr.
    g.g_object.alive_jk_rank_arr_pointer = core::pick_index(g, unbeaten);
    g.g_object.btr_jk_no_pointer = unbeaten[g.g_object.alive_jk_rank_arr_pointer] - 1;
    return true;
}

ItemId draw_rival_weapon(GameRoot& g, int rank_group) {
    return draw_from(g, mo_btr_equip.ar, rank_group);
}

ItemId draw_rival_armour(GameRoot& g, int rank_group) {
    return draw_from(g, mo_btr_equip.de, rank_group);
}

}  // namespace world
