/*
 * Works out what can be met at the current cell. `change_enc` takes a row of percentages by
 * terrain, band and time of day and sends it through disasters, late game, emotion, camouflage,
 * strategy and fog; each step works on what the one before left, so their order changes the
 * result. The other functions collect candidate ids in buckets by rarity, starting from a copy of
 * a table so that the table itself stays as it is. Both kinds of result are only ingredients: the
 * slots are rolled from them elsewhere.
 */
#include "game/world/encounter_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "game/body/slots.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/turn/disaster.h"
#include "game/turn/scene.h"
#include "game/world/inventory.h"
#include "game/world/island.h"

namespace world {
namespace {

// Every shift below moves points between the five and keeps their total.
struct Weights {
    // In the order of the table rows and of `KindWeights`; `change_enc` fills and unpacks it by
    // position.
    double nothing, material, food, animal, stumble;
};

constexpr int highest_band = 3;
constexpr int late_game_delay = 40;
constexpr double late_game_period = 50;
constexpr double late_game_floor = 25;

// Indexed by the armour's `mos`: 1 to 4 hides her, -1 to -3 attracts animals, and 0 does neither.
constexpr Numbered<double, 1, 4> hiding_shares{{0.1, 0.2, 0.4, 0.6}};
constexpr Numbered<double, 1, 3> attracting_shares{{0.25, 0.5, 0.75}};

// A cell that is known through and through may give what any band gives.
int table_band(GameRoot& g) {
    // Above level 3 each call draws its own band, so the weights and the candidates of one rebuild
    // may come from different bands.
    return g.g_探索lv <= highest_band ? g.g_探索lv : core::rnd(g, highest_band);
}

// `points` is a copy, so a weight can be passed as its own amount to move all of it.
void shift(double& from, double& to, double points) {
    from -= points;
    to += points;
}

void remove_food(Weights& w) {
    shift(w.food, w.nothing, w.food);
}

// A negative share adds to the finds.
void thin_finds(Weights& w, double share) {
    // The amount is rounded without its sign, so that a gain and a loss of the same share are
    // equally large: 25 points at 0.5 or -0.5 give 13 either way.
    const double sign = share < 0 ? -1 : 1;
    shift(w.material, w.nothing, sign * base::round_half_up(w.material * std::abs(share)));
    shift(w.food, w.nothing, sign * base::round_half_up(w.food * std::abs(share)));
}

// Materials and food each pay half of the animals' gain, as far as they can.
void attract_animals(Weights& w, double share) {
    // With 14 animals and a share of 0.5 the gain is 7: 4 from materials and 3 from food. If food
    // has only 1 point, the missing 2 are not taken from materials.
    const double gain = base::round_half_up(w.animal * share);
    shift(w.material, w.animal, std::min(std::ceil(gain / 2), w.material));
    shift(w.food, w.animal, std::min(std::floor(gain / 2), w.food));
}

void apply_disasters(const GameRoot& g, Weights& w) {
    // The swarm replaces all five weights, so it overrides the storm when both are on.
    if (turn::disaster_in_progress(g, Disaster::storm)) shift(w.animal, w.stumble, w.animal);
    if (turn::disaster_in_progress(g, Disaster::swarm)) w = {0, 0, 0, 80, 20};
    if (turn::disaster_in_progress(g, Disaster::drought) || g.g_災害影響終了時間arr) remove_food(w);
}

void apply_late_game(const GameRoot& g, Weights& w) {
    // At 60 days past `_調整開始日数` she is 20 days late, and ceil(20 / 50) costs 1 point; from 51 days
    // late it costs 2. Animals lose double.
    const int days_late = g.日数 - (g._調整開始日数 + late_game_delay);
    if (days_late <= 0) return;
    const double loss = std::ceil(days_late / late_game_period);
    const auto dwindle = [&](double& weight, double points) {
        // A weight of 25 or less is spared, and one of 26 loses a single point even when more are
        // due.
        if (weight > late_game_floor) shift(weight, w.nothing, std::min(points, weight - late_game_floor));
    };
    dwindle(w.material, loss);
    dwindle(w.food, loss);
    dwindle(w.animal, 2 * loss);
}

void apply_emotion(const GameRoot& g, Weights& w) {
    const double factor = g.g_感情効果obj.発見率up;
    if (factor < 1) thin_finds(w, factor);  // the factor itself is the share that is lost
    if (factor <= 1) return;
    // Half of the excess goes to the finds: a factor of 1.5 lets materials and food grow by a
    // quarter.
    thin_finds(w, -(factor - 1) / 2);
    // The growth was paid from `nothing`. If that had 6 points and 10 were needed, it stands at
    // -4, and the animals pay those 4 to bring it back to 0.
    if (w.nothing < 0) shift(w.animal, w.nothing, -w.nothing);
}

void apply_camouflage(const GameRoot& g, Weights& w) {
    const int camouflage = g.アイテムマスタ[body::equipped_id(g, Slot::armour)].mos;
    if (hiding_shares.has(camouflage)) {
        // With 30 animals and `mos` 1, 3 points are hidden: 2 go to materials and 1 to food.
        const double hidden = base::round_half_up(w.animal * hiding_shares[camouflage]);
        shift(w.animal, w.material, std::ceil(hidden / 2));
        shift(w.animal, w.food, std::floor(hidden / 2));
    }
    if (attracting_shares.has(-camouflage)) attract_animals(w, attracting_shares[-camouflage]);
}

// Doubles one kind of find at the cost of the other.
void favour(const Weights& w, double& wanted, double& other) {
    // The cap is what animals and `nothing` leave over. With materials 30, food 20, animals 20,
    // nothing 20 and stumbles 10, the target is 60, but food can pay only 20, so materials end at
    // 50 and food at 0.
    const double target = std::min(2 * wanted, 100 - (w.animal + w.nothing));
    shift(other, wanted, std::min(target - wanted, other));
}

void apply_strategy(const GameRoot& g, Weights& w) {
    // The strategy has no effect on a journey.
    if (turn::is_travelling(g)) return;
    if (g.g_strat == Strategy::materials) favour(w, w.material, w.food);
    if (g.g_strat == Strategy::food) favour(w, w.food, w.material);
    if (g.g_strat == Strategy::hunting) attract_animals(w, 1.4);
    if (g.g_strat == Strategy::surveying) thin_finds(w, 0.8);
}

void add_story_animals(const GameRoot& g, RarityBuckets& animals) {
    constexpr int agent_rarity = 3;
    const PirateChain& pirates = g.g_ev.e6;
    if (here(g) != pirates.id2_o.地点arr && !pirates.f && pirates.id2_o.f && pirates.id3 > 0) {
        // In every bucket, so that whichever rarity is rolled can give this animal; the agent
        // below is in one bucket only.
        for (std::vector<AnimalId>& bucket : animals) bucket.push_back(core::m_海賊id);
    }
    const AgentChain& agents = g.g_ev.e8;
    if (agents.id4_o.num > 0 && agents.id3_o.no3_o.f0)
        animals[agent_rarity].push_back(core::m_エージェントid);
}

void add_story_materials(const GameRoot& g, RarityBuckets& materials) {
    constexpr int map_piece_rarity = 2;
    const auto& old_map = g.g_ev.e3.id1_o;
    if (!old_map.f && base::contains(old_map.drop_point, here(g))) {
        materials[map_piece_rarity].push_back(core::m_古地図の切れ端id);
    }
}

// Taken by value, so erasing does not reach the game's own tables.
RarityBuckets without_used_up(const GameRoot& g, RarityBuckets items) {
    for (std::vector<ItemId>& bucket : items)
        std::erase_if(bucket, [&](ItemId id) { return is_used_up(g, id); });
    return items;
}

}  // namespace

KindWeights change_enc(GameRoot& g) {
    // Every time band other than day uses the `m_ln` table.
    const auto& table = g.g_時間帯 == TimeBand::day ? g.m_ldエンカウントp : g.m_lnエンカウントp;
    const auto [nothing, material, food, animal, stumble] = table[base::code(g.今の地形)][table_band(g)];
    Weights w{nothing, material, food, animal, stumble};
    apply_disasters(g, w);
    apply_late_game(g, w);
    apply_emotion(g, w);
    apply_camouflage(g, w);
    apply_strategy(g, w);
    // Camouflage can move points from animals into food, so the fog comes after it to leave food
    // at 0.
    const bool fog = g.g_ev.e3.id3_o.f0;
    if (fog) remove_food(w);
    return {w.nothing, w.material, w.food, w.animal, w.stumble};
}

RarityBuckets change_a_enc(GameRoot& g) {
    const int band = table_band(g);
    // The swarm has a table by terrain alone; band and time of day do not matter for it.
    RarityBuckets animals = turn::disaster_in_progress(g, Disaster::swarm)
                                ? g.m_災害aエンカウント[g.今の地形]
                                : g.m_aエンカウント[g.今の地形][band][g.g_時間帯];
    // Water draws animals whether or not she has found it.
    for (const WaterSource& source : g.g_水源地点[here_id(g)]) {
        // Two sources add their animals twice, which makes those ids more likely within their
        // bucket.
        const RarityBuckets& drawn =
            g.m_特殊地形aエンカウント[g.今の地形][source.特殊地形id][band][g.g_時間帯];
        for (int rarity = 0; rarity < base::count(drawn); ++rarity)
            base::append(animals[rarity], drawn[rarity]);
    }
    if (!g.g_gameinfo.only_normal_ev) add_story_animals(g, animals);
    return animals;
}

RarityBuckets change_i_enc(GameRoot& g, EncounterKind kind) {
    const bool food = kind == EncounterKind::food;
    if (food && turn::disaster_in_progress(g, Disaster::swarm)) return {};
    const int band = table_band(g);
    RarityBuckets items = (food ? g.g_i食べ物エンカウント : g.g_iエンカウント)[g.今の地形][band];
    for (const WaterSource& source : g.g_水源地点[here_id(g)]) {
        const RarityBuckets& local = g.m_特殊地形限定アイテムenc[source.特殊地形id][g.今の地形][band];
        for (int rarity = 0; rarity < base::count(local); ++rarity) {
            for (ItemId id : local[rarity]) {
                // The local table mixes both kinds, and this flag sends an id to the food or to
                // the material list.
                if (g.アイテムマスタ[id].飲食可否 == food) items[rarity].push_back(id);
            }
        }
    }
    // Added before the filter, so a used-up map piece is removed like any other item.
    if (!food && !g.g_gameinfo.only_normal_ev) add_story_materials(g, items);
    return without_used_up(g, std::move(items));
}

RarityBuckets change_釣りenc(const GameRoot& g) {
    const int rod = g.アイテムマスタ[g.g_object.id].釣具;
    // A rod value without a table gives empty buckets, and so an empty pool.
    return g.g_釣りエンカウント.has(rod) ? without_used_up(g, g.g_釣りエンカウント[rod]) : RarityBuckets{};
}

}  // namespace world
