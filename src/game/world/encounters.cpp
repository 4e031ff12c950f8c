/*
 * Fills three pools and reads them at the shared cursor `g_enc_key`: kinds in `encount`, animals
 * in `animal_encount`, items in `g_get_encount`. `roll_everything` fills all of them and sets the
 * cursor to 0, while the smaller rolls swap one or two pools under a cursor that stays where it
 * is. Reading an item or animal outside its pool sets off a full roll, so those readers can change
 * the kinds as well. The weights and candidates are worked out anew for each roll.
 */
#include "game/world/encounters.h"

#include "base/list.h"
#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/world/encounter_tables.h"
#include "game/world/rivals.h"

namespace world {
namespace {

constexpr int pool_size = 200;

std::vector<EncounterKind> エンカウント算出(GameRoot& g, const KindWeights& weights) {
    std::vector<EncounterKind> kinds;
    for (int slot = 0; slot < pool_size; ++slot) {
        const int kind = core::weighted_index(weights, core::rnd(g, 100));
        // A roll beyond the sum of the weights finds no index and counts as `nothing`.
        kinds.push_back(kind < 0 ? EncounterKind::nothing : EncounterKind{kind});
    }
    change_enc_btr(g, g.g_gameinfo.btr, kinds);
    return kinds;
}

// An empty bucket hands its share to the commonest that is not empty. 0 when all are.
int draw_id(GameRoot& g, const RarityBuckets& buckets, int rarity) {
    if (!buckets[rarity].empty()) return core::pick(g, buckets[rarity]);
    for (const std::vector<int>& bucket : buckets) {
        if (!bucket.empty()) return core::pick(g, bucket);
    }
    return 0;
}

// A mood that lifts the roll past 100 wastes that slot, so the list may come out short.
std::vector<ItemId> 取得アイテムエンカウント算出(GameRoot& g, const RarityBuckets& candidates) {
    std::vector<ItemId> items;
    // Stays empty instead of holding 200 zeros, because `取得エンカウント生成` gives all slots to the other
    // list when one is empty.
    if (candidates == RarityBuckets{}) return items;
    for (int slot = 0; slot < pool_size; ++slot) {
        // At a factor of 1.2 a roll of 80 counts as 96, while 90 becomes 108 and is dropped.
        const int roll = base::round_int(core::rnd(g, 100) * g.g_感情効果obj.レアup);
        const int rarity = core::weighted_index(core::レアリティ, roll);
        if (rarity >= 0) items.push_back(draw_id(g, candidates, rarity));
    }
    return items;
}

std::vector<AnimalId> 動物エンカウント算出(GameRoot& g, const RarityBuckets& candidates) {
    std::vector<AnimalId> animals;
    for (int slot = 0; slot < pool_size; ++slot) {
        const int rarity = core::weighted_index(core::レアリティ, core::rnd(g, 100));
        // Always fills its slots: without candidates they hold 0, which a reader takes as no
        // animal and which sets off no new roll.
        animals.push_back(draw_id(g, candidates, rarity));
    }
    return animals;
}

// Without replacement; a list that runs out is drawn from again.
void take_share(GameRoot& g, std::vector<ItemId>& pool, const std::vector<ItemId>& items, int count) {
    // `items` must not be empty, or there would be nothing to refill from. With 150 items and a
    // count of 200, each is taken once and 50 of them a second time.
    std::vector<ItemId> left;
    for (; count > 0; --count) {
        if (left.empty()) left = items;
        pool.push_back(core::take_random(g, left));
    }
}

std::vector<ItemId> 取得エンカウント生成(GameRoot& g, const KindWeights& weights,
                                         const std::vector<ItemId>& materials,
                                         const std::vector<ItemId>& foods) {
    if (materials.empty()) return foods;
    if (foods.empty()) return materials;
    const double material = weights[base::code(EncounterKind::material)];
    const double food = weights[base::code(EncounterKind::food)];
    std::vector<ItemId> pool;
    // Guards the divisions below, as both weights can be 0 while both lists have entries.
    if (material + food == 0) return pool;
    // Both shares round up, so weights of 30 and 15 give 134 and 67 slots, 201 in all.
    take_share(g, pool, materials, base::ceil_int(pool_size * material / (material + food)));
    take_share(g, pool, foods, base::ceil_int(pool_size * food / (material + food)));
    // Without this the cursor would pass all the materials before it reached any food.
    core::shuffle(g, pool);
    return pool;
}

void roll_kinds(GameRoot& g) {
    g.encount = エンカウント算出(g, change_enc(g));
}

void roll_animals(GameRoot& g) {
    g.animal_encount = 動物エンカウント算出(g, change_a_enc(g));
}

void roll_everything(GameRoot& g) {
    g.g_enc_key = 0;
    // Kept for both uses, because above level 3 `change_enc` draws a band at random and a second
    // call could return other weights.
    const KindWeights weights = change_enc(g);
    g.encount = エンカウント算出(g, weights);
    const auto materials = 取得アイテムエンカウント算出(g, change_i_enc(g, EncounterKind::material));
    const auto foods = 取得アイテムエンカウント算出(g, change_i_enc(g, EncounterKind::food));
    g.g_get_encount = 取得エンカウント生成(g, weights, materials, foods);
    roll_animals(g);
}

// `pool` is one of the game's own three, so a rebuild refills it.
template <class Entry>
Entry read_at_cursor(GameRoot& g, const std::vector<Entry>& pool) {
    // The full roll puts the cursor at 0, so the read that follows takes the first slot.
    if (!base::has_index(pool, g.g_enc_key)) roll_everything(g);
    return base::has_index(pool, g.g_enc_key) ? pool[g.g_enc_key] : Entry{};
}

// Ends at the edge of the pool at the latest, since `kind_at_cursor` gives `nothing` there.
void pass_run_of_stumbles(GameRoot& g) {
    while (kind_at_cursor(g) == EncounterKind::stumble) ++g.g_enc_key;
}

}  // namespace

void エンカウント更新(GameRoot& g, PoolTrigger trigger) {
    switch (trigger) {
        case PoolTrigger::時間帯:
        case PoolTrigger::移動中前半:
        case PoolTrigger::移動中後半:
        case PoolTrigger::移動先到着:
        case PoolTrigger::戻る:
            roll_everything(g);
            break;
        case PoolTrigger::迷彩装備onoff:
        case PoolTrigger::嵐:
        case PoolTrigger::日照り:
        case PoolTrigger::災害影響:
            // These change only how likely each kind is, so the items and animals already rolled
            // stay.
            roll_kinds(g);
            break;
        case PoolTrigger::虫の大群:
            roll_kinds(g);
            // A swarm also brings its own animals, so their pool has to follow.
            roll_animals(g);
            break;
        case PoolTrigger::動物のみ:
            roll_animals(g);
            break;
        case PoolTrigger::釣り:
            // Fish take the place of materials and food until the next full roll.
            g.g_get_encount = 取得アイテムエンカウント算出(g, change_釣りenc(g));
            break;
    }
}

void rebuild_pools(GameRoot& g) {
    roll_everything(g);
}

EncounterKind kind_at_cursor(const GameRoot& g) {
    return base::has_index(g.encount, g.g_enc_key) ? g.encount[g.g_enc_key] : EncounterKind::nothing;
}

ItemId item_at_cursor(GameRoot& g) {
    return read_at_cursor(g, g.g_get_encount);
}

AnimalId animal_at_cursor(GameRoot& g) {
    return read_at_cursor(g, g.animal_encount);
}

void skip_stumbles(GameRoot& g) {
    pass_run_of_stumbles(g);
    if (base::has_index(g.encount, g.g_enc_key)) return;
    // One new roll at most. If the fresh pool held nothing but stumbles, the cursor would stop
    // behind it and the kind would read as `nothing`.
    roll_everything(g);
    pass_run_of_stumbles(g);
}

AnimalId next_ambush_animal(GameRoot& g) {
    // Moves on before reading, so the animal of the current slot is passed over.
    ++g.g_enc_key;
    return animal_at_cursor(g);
}

}  // namespace world
