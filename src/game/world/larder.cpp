/*
 * Takes food away from her each day, through spoilage and through rats, and prepares the pages
 * that tell of a raid. A raid passes through `rats_visit`, `raid_size` and `raid`, which share the
 * counters in `g_rat_dmg_obj`; its pages wait there until return_rat_dmg_mes collects them. Stores
 * at her cell soften both kinds of loss. The streak of nights lasts until reset_stay_day_num ends
 * it, so the order of the counter updates in calc_rat_dmg matters.
 */
#include "game/world/larder.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/craft/special_recipes.h"
#include "game/events/backlog.h"
#include "game/turn/scene.h"
#include "game/world/inventory.h"
#include "game/world/island.h"

namespace world {
namespace {

// However many stores she builds, a tenth of the loss remains.
constexpr double greatest_protection = 0.9;

struct RatRules {
    int start_day;
    int bonus;  // on their chances
    int appetite;
};

constexpr RatRules normal_rats{21, 0, 4};
constexpr RatRules hard_rats{7, 10, 8};
// Indexed by exploration level; it scales both the chance that rats return and the amount they
// take.
constexpr Numbered<double, 1, 6> rats_by_level{{1, 1.4, 2, 3, 3, 3}};
constexpr int greatest_return_chance = 60;
constexpr int days_until_she_notices = 3;

double store_protection(const GameRoot& g, double FacilityTraits::*effect) {
    double sum = 0;
    for (const PlacedFacility& facility : g.設置物リスト[here_id(g)]) {
        // Negative effects count as 0. Stores of 0.5 and 0.6 add up to 1.1, which is cut to 0.9.
        sum += std::max(g.アイテムマスタ[facility.id].*effect, 0.0);
    }
    return std::min(sum, greatest_protection);
}

double daily_loss(const GameRoot& g) {
    // With `when_escape` set, neither the heat nor her stores matter. Otherwise a clear day in
    // hard mode with 0.5 protection costs 2 * 0.5 = 1 day.
    if (g.g_object.when_escape) return 1;
    const int heat = g.g_gameinfo.hard_mode && g.天候 == Weather::clear ? 2 : 1;
    return core::sg2(heat * (1 - store_protection(g, &FacilityTraits::food_limit_p)));
}

int days_of_stay(const GameRoot& g) {
    return g.g_滞在時間 / core::minutes_per_day;
}

int return_chance(GameRoot& g) {
    RatDamageState& rats = g.g_rat_dmg_obj;
    // Each call raises `p` for good, so it must run only once a night. On day 30 a `p` of 20
    // becomes 23; level 2 makes that 32, two full days of stay make it 96, and the limit cuts it
    // to 60.
    rats.p += base::round_int(g.日数 * 0.1);
    int chance = base::to_int(rats.p * rats_by_level[g.g_探索lv]);
    if (days_of_stay(g) > 0) chance = base::to_int(chance * 1.5 * days_of_stay(g));
    return std::min(chance, greatest_return_chance);
}

// Once they have come, they come every night until she moves on.
bool rats_visit(GameRoot& g, const RatRules& rules) {
    RatDamageState& rats = g.g_rat_dmg_obj;
    if (rats.dmg_day_num >= 1) return true;
    // Before the first visit, normal rules on day 25 with 2 counted days of stay give 3 + 2 * 4 +
    // 5 * 2 = 21.
    const int chance =
        rats.num > 0 ? return_chance(g) : 3 + 2 * (g.日数 - rules.start_day) + 5 * rats.stay_day_num1;
    if (!core::chance(g, chance + rules.bonus)) return false;
    // A visit sets the growing chance back to its base, from which it climbs again once the streak
    // has ended.
    rats.p = rats.base_p;
    return true;
}

int days_into_streak(const GameRoot& g) {
    return days_of_stay(g) - g.g_rat_dmg_obj.first_dmg_day_num;
}

// How much nourishment tonight's raid is after, or nothing when it comes to nothing.
std::optional<int> raid_size(GameRoot& g, const RatRules& rules) {
    RatDamageState& rats = g.g_rat_dmg_obj;
    // The first night of a streak fixes the base amount and always goes ahead; later nights can
    // come to nothing. With no raid told yet, 10 days are assumed, so normal rats roll on 40.
    if (rats.dmg_day_num == 1) {
        const int days = rats.first_day == 0 ? 10 : g.日数 - rats.first_day + 1;
        rats.first_dmg_d = core::rnd(g, days * rules.appetite);
        rats.first_dmg_day_num = days_of_stay(g);
    } else if (!core::chance(g, 70 + rules.bonus)) {
        return std::nullopt;
    }
    // A base of 20, two days into the streak, grows to 28, and level 3 doubles it to 56. The
    // limits of 10 and 1000 apply before any store reduces the amount.
    const int grown = base::round_int(rats.first_dmg_d * (1 + 0.2 * days_into_streak(g)));
    const int amount = std::clamp(base::round_int(grown * rats_by_level[g.g_探索lv]), 10, 1000);
    if (turn::is_travelling(g)) return amount;

    // One store with a value of exactly 1 stops the raid outright. Without this test the limit on
    // the sum would still let a tenth through.
    const auto rat_proof = [&](const PlacedFacility& store) {
        return g.アイテムマスタ[store.id].rat_def_p == 1;
    };
    if (base::any_of(g.設置物リスト[here_id(g)], rat_proof)) return std::nullopt;
    return base::round_int(amount * (1 - store_protection(g, &FacilityTraits::rat_def_p)));
}

// Indexes into her food. Raw food goes first, and processed food fills them twice as well.
std::vector<int> food_eaten(const GameRoot& g, int amount) {
    std::vector<int> eaten;
    for (bool processed : {false, true}) {
        for (int index = 0; index < base::count(g.食べ物詳細); ++index) {
            const ItemMasterRecord& food = g.アイテムマスタ[g.食べ物詳細[index].id];
            if (!food.rat_target && food.加工品 == processed) {
                eaten.push_back(index);
                // The last item may overshoot. For an amount of 50, raw food of 30 leaves 20, and
                // processed food of 20 counts as 40 and ends the meal. When the food runs out
                // first, everything eligible is eaten.
                amount -= food.体力回復量 * (processed ? 2 : 1);
            }
            if (amount <= 0) return eaten;
        }
    }
    return eaten;
}

// What she misses most: processed food before raw, then the most nourishing.
const std::string& featured_food(const GameRoot& g, const std::vector<int>& eaten) {
    const auto worth = [&](int index) {
        const ItemMasterRecord& food = g.アイテムマスタ[g.食べ物詳細[index].id];
        return std::pair(food.加工品, food.体力回復量);
    };
    // `eaten` must not be empty; `raid` returns before this when nothing was eaten.
    return g.アイテムマスタ[g.食べ物詳細[base::max(eaten, {}, worth)].id].name;
}

void say_and_note(GameRoot& g, Script& lines, std::initializer_list<std::string> texts) {
    lines.say(texts);
    events::add_backlog(g, base::join(texts, ""));
}

Script tell_raid(GameRoot& g, const std::vector<int>& eaten) {
    RatDamageState& rats = g.g_rat_dmg_obj;
    const std::string& food = featured_food(g, eaten);
    const bool several = eaten.size() > 1;
    Script lines;
    if (rats.first_day == 0) {
        rats.first_day = g.日数;
        lines.say("「あれ？食べ物が減ってる？」");
        lines.say(base::cat("よく見ると、", food, several ? "などがなくなっている！" : "がなくなっている！"));
        say_and_note(g, lines,
                     {"周りを見るとネズミが走り去っていくのが見える。",
                      "「きっとネズミに食べられたんだわ…食糧を保管できるものが必要ね。」"});
    } else {
        lines.say(food + (several ? "などをネズミに食べられてしまった。" : "をネズミに食べられてしまった。"));
    }
    // Told once only, on a raid at least three days after the streak began.
    if (!rats.expl_mes_flag && days_into_streak(g) >= days_until_she_notices) {
        rats.expl_mes_flag = true;
        say_and_note(g, lines,
                     {"「あれ！？", "何だかネズミに食べられた量が多くなっている気がする。",
                      "同じとこにいると、寄ってくるネズミが増えてくるのかも…。", "う～ん困ったわ…」"});
    }
    return lines;
}

Script raid(GameRoot& g, int amount) {
    std::vector<int> eaten = food_eaten(g, amount);
    if (eaten.empty()) return {};
    // The pages are made before the food is removed, since they look up its name by index.
    Script lines = tell_raid(g, eaten);
    // The raw pass is followed by the processed one, so the indexes may be out of order. Removing
    // from the highest down keeps the rest valid.
    base::sort(eaten, std::greater{});
    for (int index : eaten) remove_food_at(g, index);
    craft::開示チェック_ratdmg(g);
    return lines;
}

}  // namespace

void 消費期限チェック(GameRoot& g) {
    const double loss = daily_loss(g);
    const int rotted_before = g.g_腐らせ回数;
    // Going backwards means that a removal shifts only entries already handled. Food with 1.5 days
    // left and a loss of 1 falls to 0.5 and is thrown away, as less than a full day counts as
    // rotten.
    for (int index = base::count(g.食べ物詳細) - 1; index >= 0; --index) {
        g.食べ物詳細[index].days_left -= loss;
        if (g.食べ物詳細[index].days_left >= 1) continue;
        remove_food_at(g, index);
        ++g.g_腐らせ回数;
    }
    // Checked once for the whole batch, however many items rotted.
    if (g.g_腐らせ回数 > rotted_before) craft::開示チェック_腐れ(g);
}

void calc_rat_dmg(GameRoot& g) {
    if (g.g_gameinfo.op_nonscore) return;
    const RatRules& rules = g.g_gameinfo.hard_mode ? hard_rats : normal_rats;
    RatDamageState& rats = g.g_rat_dmg_obj;
    if (g.日数 < rules.start_day) {
        // Before the start day no rats come, but each night of a stay of a full day or more is
        // counted and raises the chance of the first visit.
        if (days_of_stay(g) > 0) ++rats.stay_day_num1;
        return;
    }
    if (!rats_visit(g, rules)) {
        rats.mes_arr.clear();
        return;
    }
    ++rats.num;
    // Must precede `raid_size`, which knows the first night of a streak by a count of 1.
    ++rats.dmg_day_num;
    if (const std::optional<int> amount = raid_size(g, rules)) rats.mes_arr = raid(g, *amount);
}

Script return_rat_dmg_mes(GameRoot& g) {
    return std::exchange(g.g_rat_dmg_obj.mes_arr, {});
}

void reset_stay_day_num(GameRoot& g) {
    RatDamageState& rats = g.g_rat_dmg_obj;
    if (rats.first_day == 0) return;
    // With the count back at 0, the next visit has to pass its chance roll again. The other value
    // is measured from the stay now ending and means nothing in the next.
    rats.dmg_day_num = 0;
    rats.first_dmg_day_num = 0;
}

}  // namespace world
