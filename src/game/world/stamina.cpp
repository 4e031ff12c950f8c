/*
 * Charges actions their stamina, digests meals and picks the picture for a hit. An action takes a
 * snapshot with keep_vitals, pays, and then asks whether stamina is still above zero; if not, the
 * snapshot is written back. It is a single slot in GameRoot, so a second keep_vitals before the
 * check replaces the first. Digestion works through two queues that share one budget, and lowers
 * 便意 by what it digests.
 */
#include "game/world/stamina.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/ui/message.h"

namespace world {
namespace {

constexpr Table<Effort, const char*, 1, 6> effort_verbs{
    {"製作する", "料理する", "叫ぶ", "釣りをする", "罠を確認する", "出発地点に戻る"}};

constexpr int largest_digestion = 40;
constexpr int minutes_until_stale = 180;
constexpr int days_without_damage_pictures = 2;

// Takes the costs back when they have left her with nothing.
bool can_afford(GameRoot& g) {
    // Stamina alone decides: thirst or sleep may run out without a refusal. Exactly 0 already
    // counts as too little.
    if (g.体力 > 0) return true;
    const KeptVitals& kept = g.g_object.退避ステarr;
    g.体力 = kept.体力;
    g.渇き = kept.渇き;
    g.睡眠 = kept.睡眠;
    return false;
}

bool refuse(GameRoot& g, std::string reason) {
    g.g_表示mes.say({"「はぁ……はぁ……疲れて動けない。。。。」", std::move(reason)});
    ui::mes表示準備(g);
    return false;
}

// The budget is tested before each entry, so the total may come to almost twice as much.
void digest(std::vector<DigestionEntry>& queue, int minutes, int budget, double& total) {
    // Backwards, so that erasing an entry does not shift those still to be visited.
    for (int index = base::count(queue) - 1; index >= 0; --index) {
        DigestionEntry& entry = queue[index];
        entry.t -= minutes;
        // An entry more than 180 minutes past due is dropped without adding to the total.
        bool spent = entry.t < -minutes_until_stale;
        if (!spent && entry.t <= 0 && total < budget) {
            // With a budget of 20, an entry of 15 goes whole, so a following one of 30 still gives
            // 20: the total is 35 and 10 stays queued.
            spent = entry.val < budget;
            total += spent ? entry.val : budget;
            entry.val -= budget;
        }
        if (spent) base::erase_at(queue, index);
    }
}

struct Tear {
    bool heavy;
    int chance;
};

// By the size of the hit, which also toughens her; otherwise by the stamina mark that it crosses.
std::optional<Tear> judge_hit(GameRoot& g, int damage) {
    const auto [heavy_share, light_share] = core::m_strip_obj.閾値p_arr;
    const auto [chance_by_size, chance_by_mark] = core::m_strip_obj.表示p_arr;
    if (damage >= g.最大体力 * light_share) {
        const bool heavy = damage >= g.最大体力 * heavy_share;
        g.exp体力 += std::ceil(g.最大体力 * core::m_必要exp_p.hp * g.g_成長.hpup_p * (heavy ? 1 : 0.5));
        return Tear{heavy, chance_by_size};
    }
    const auto crosses = [&](double share) {
        // With a maximum of 100 and a share of 0.3 the mark is 70: a hit of 5 at 72 crosses it,
        // but at 70 she is already past it.
        const double mark = g.最大体力 * (1 - share);
        return g.体力 > mark && g.体力 - damage <= mark;
    };
    // Heavy first, since one hit can cross both marks.
    if (crosses(heavy_share)) return Tear{true, chance_by_mark};
    if (crosses(light_share)) return Tear{false, chance_by_mark};
    return std::nullopt;
}

}  // namespace

void keep_vitals(GameRoot& g) {
    g.g_object.退避ステarr = {g.体力, g.渇き, g.睡眠};
}

bool 残存体力チェック(GameRoot& g, Effort effort) {
    g.g_表示mes.clear();
    return can_afford(g) || refuse(g, base::cat(effort_verbs[effort], "体力が残っていません。"));
}

bool try_bath_costs(GameRoot& g, int stamina, int moisture, int sleep) {
    keep_vitals(g);
    turn::体力減少(g, stamina);
    turn::渇き減少(g, moisture);
    turn::睡眠減少(g, sleep);
    return can_afford(g);
}

bool 行動可能チェック_入浴(GameRoot& g, int stamina, int moisture, int sleep) {
    return try_bath_costs(g, stamina, moisture, sleep) || refuse(g, "体を洗う体力が残っていません。");
}

void 腹中チェック_time(GameRoot& g, int minutes) {
    // 60 minutes allow 20; from 120 minutes on the cap of 40 holds.
    const int budget = std::min(base::round_int(minutes / 3.0), largest_digestion);
    double total = 0;
    digest(g.g_腹中arr, minutes, budget, total);
    digest(g.g_絶対腹中arr, minutes, budget, total);
    if (total < 0) return;
    g.便意 = std::max(base::to_int(g.便意 - total), 0);
    turn::ステータス表示更新(g, turn::Gauge::トイレ);
}

void 腹中チェック_val(GameRoot& g, double amount) {
    std::vector<DigestionEntry>& queue = g.g_腹中arr;
    while (!queue.empty()) {
        const double oldest = queue.front().val;
        // Burning 30 from entries of 10 and 25 erases the first and leaves 5 in the second. What
        // remains once the queue is empty is dropped.
        if (oldest > amount) {
            queue.front().val -= amount;
            return;
        }
        base::erase_at(queue, 0);
        if (oldest == amount) return;
        amount -= oldest;
    }
}

std::optional<std::string> 中破表示判定(GameRoot& g, int damage, int strip_plus_p) {
    // Returns before judge_hit, so hits on the first two days give no experience here either.
    if (g.日数 <= days_without_damage_pictures) return std::nullopt;
    const std::optional<Tear> tear = judge_hit(g, damage);
    if (!tear || !core::chance(g, tear->chance + strip_plus_p)) return std::nullopt;
    if (!tear->heavy) return base::cat("s", core::rnd(g, 4));
    if (core::chance(g, 10)) return "h1";
    return base::cat("l", core::rnd(g, 3));
}

}  // namespace world
