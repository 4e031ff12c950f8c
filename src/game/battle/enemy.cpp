/*
 * Prepares the opponent for a fight and answers questions about it afterwards. `muster_enemy`
 * resets the affinity table, then fills the `e_` fields of `g_object` from the animal table, a
 * rival's record or the altar's phantom, as `enemy_kind` decides from two flags. Those flags and,
 * for an animal, `id` must therefore be set before it is called. The blows then wear `e_hp` down
 * and look up the weapon's affinity in the table.
 */
#include "game/battle/enemy.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/results/result_texts.h"
#include "game/world/rivals.h"

namespace battle {
namespace {

constexpr int umbrella_type = 8;
constexpr int highest_weapon_type = 17;

std::string affinity_key(int armo_type) {
    return base::cat("t", armo_type);
}

constexpr ItemId never_armed = -1;
constexpr int day_of_favourites = 30;

// The tigers keep their wounds from one fight to the next.
int starting_stamina(const GameRoot& g) {
    if (g.id == core::m_ブラックタイガーid) return g.g_ev.e7.id1_o.hp;
    if (g.id == core::m_ホワイトタイガーid) return g.g_ev.e7.id2_o.hp;
    return g.動物マスタ[g.id].hp;
}

void apply_disaster(GameRoot& g) {
    BattleAction& enemy = g.g_object;
    // Defence is left out. A share of 0.25 turns 50 into 62, as the added 12.5 is rounded down.
    for (int* value : {&enemy.e_hp, &enemy.e_ag, &enemy.e_st}) {
        *value += base::floor_int(*value * g.災害による敵ステ変化割合);
    }
}

void muster_animal(GameRoot& g) {
    const AnimalMasterRecord& animal = g.動物マスタ[g.id];
    // A negative strengthening counts as none.
    const int boost = std::max(g.敵強化値, 0);
    BattleAction& enemy = g.g_object;
    enemy.e_name = animal.name;
    enemy.e_name0 = animal.name0;
    enemy.e_hp = starting_stamina(g) + boost;
    enemy.e_st = animal.st + boost;
    enemy.e_ag = animal.ag + boost;
    // Written although it is zero, or the last opponent's defence would remain.
    enemy.e_df = 0;
    // Night acts on the strengthened values and the disaster on the result: 50 stamina with 5
    // added makes 60 at night, before `apply_disaster` and the final variation.
    if (g.g_時間帯 == TimeBand::night) {
        enemy.e_st = base::floor_int(enemy.e_st * 1.2);
        enemy.e_ag = base::floor_int(enemy.e_ag * 1.2);
        enemy.e_hp = base::floor_int(enemy.e_hp * 1.1);
    }
    apply_disaster(g);
    enemy.e_hp = core::vary(g, enemy.e_hp);
}

// An id that is no item adds nothing.
void equip_girl(GameRoot& g, ItemId weapon_id, ItemId armour_id) {
    const ItemMasterRecord& weapon = g.アイテムマスタ[weapon_id];
    const ItemMasterRecord& armour = g.アイテムマスタ[armour_id];
    g.g_object.e_st += weapon.st効果;
    g.g_object.e_ag += weapon.ag効果 + armour.ag効果;
    // Assigned, not added: armour is a girl's sole source of defence.
    g.g_object.e_df = armour.df効果;
}

// Early in the run she makes do with what was drawn when her favourite would be the stronger.
ItemId choose_piece(const GameRoot& g, ItemId drawn, ItemId favourite, int EquipmentTraits::*effect) {
    if (favourite == 0 || drawn == 0) return drawn;
    // On day 10 a drawn piece of 20 is kept over a favourite of 35, which takes over from day 30;
    // a drawn piece of 40 gives way to that favourite on any day. An id of 0 is no piece, and with
    // one on either side the draw stands.
    const bool weaker = g.アイテムマスタ[drawn].*effect < g.アイテムマスタ[favourite].*effect;
    return weaker && g.日数 < day_of_favourites ? drawn : favourite;
}

std::string describe_equipment(const GameRoot& g) {
    std::vector<std::string> names;
    for (const ItemId id : {g.g_object.btr_equip_ar_id, g.g_object.btr_equip_de_id}) {
        if (id > 0) names.push_back(g.アイテムマスタ[id].name);
    }
    return names.empty() ? "" : base::join(names, "、") + "を装備しているようだ。";
}

void equip_rival(GameRoot& g, const RivalRecord& rival) {
    BattleAction& enemy = g.g_object;
    enemy.btr_equip_ar_id = never_armed;
    // A rival with this mark draws no weapon at all, while armour is drawn for every rival.
    if (rival.like_ar != never_armed) {
        const ItemId weapon = world::draw_rival_weapon(g, rival.rank_gr_id);
        enemy.btr_equip_ar_id = choose_piece(g, weapon, rival.like_ar, &EquipmentTraits::st効果);
    }
    const ItemId armour = world::draw_rival_armour(g, rival.rank_gr_id);
    enemy.btr_equip_de_id = choose_piece(g, armour, rival.like_de, &EquipmentTraits::df効果);

    equip_girl(g, enemy.btr_equip_ar_id, enemy.btr_equip_de_id);
    // Without a weapon, by that mark or by an empty draw, she has half her strength.
    if (enemy.btr_equip_ar_id <= 0) enemy.e_st = base::round_int(enemy.e_st * 0.5);
    enemy.enemy_info = describe_equipment(g);
}

void halve_at_limit(int& value, int limit) {
    // Not a cap: with a limit of 1000, 999 stays while 1000 and 1200 both become 500.
    if (value >= limit) value = limit / 2;
}

void muster_rival(GameRoot& g) {
    const RivalRecord& rival = rival_in_fight(g);
    // Growth stops after the rival's own `day`. A start of 50 with 1.5 a day makes 61 on day 7,
    // the 10.5 being rounded up once for the whole span, unless `most` is lower.
    const int days = std::min(g.日数, rival.day);
    const auto grown = [days](int start, double per_day, int most) {
        return std::min(start + base::ceil_int(per_day * days), most);
    };
    BattleAction& enemy = g.g_object;
    enemy.e_name = base::cat(results::get_title(g, rival.title_id), " ", rival.name);
    enemy.e_name0 = rival.name0;
    enemy.e_hp = grown(rival.hp, rival.d_hp, rival.mhp);
    enemy.e_ag = grown(rival.ag, rival.d_ag, rival.mag);
    enemy.e_st = grown(rival.st, rival.d_st, rival.mst);
    equip_rival(g, rival);
    // Done after the equipment, so that its bonuses count towards the limits.
    halve_at_limit(enemy.e_hp, 1000);
    halve_at_limit(enemy.e_st, 600);
    halve_at_limit(enemy.e_ag, 600);
    halve_at_limit(enemy.e_df, 300);
}

void muster_phantom(GameRoot& g) {
    const AltarChain::Altar& phantom = g.g_ev.e4.id1_o;
    BattleAction& enemy = g.g_object;
    enemy.e_name = phantom.jk_name;
    enemy.e_name0 = phantom.jk_name0;
    enemy.e_hp = phantom.jk_hp;
    enemy.e_ag = phantom.jk_ag;
    enemy.e_st = phantom.jk_st;
    equip_girl(g, phantom.jk_equip[0], phantom.jk_equip[1]);
    enemy.e_st = std::min(enemy.e_st, 400);
    enemy.e_df = std::min(enemy.e_df, 200);
    enemy.e_hp = std::min(enemy.e_hp, 900);
    // Comes after the caps, so a disaster can lift the phantom above them: a strength of 400 with
    // a share of 0.25 becomes 500.
    apply_disaster(g);
}

// A later list wins, and no animal is afraid of an umbrella.
void apply_animal_affinities(GameRoot& g) {
    const AnimalMasterRecord& animal = g.動物マスタ[g.id];
    for (const int type : animal.armo_lplus) g.g_武器相性obj[affinity_key(type)] = 2;
    for (const int type : animal.armo_splus) g.g_武器相性obj[affinity_key(type)] = 1.5;
    for (const int type : animal.armo_sminus) g.g_武器相性obj[affinity_key(type)] = 0.75;
    for (const int type : animal.armo_lminus) g.g_武器相性obj[affinity_key(type)] = 0.5;
    g.g_武器相性obj[affinity_key(umbrella_type)] = 0.5;
}

}  // namespace

EnemyKind enemy_kind(const GameRoot& g) {
    // The rival's flag goes first, even if the phantom's is set as well.
    if (g.g_object.btr) return EnemyKind::rival;
    return g.g_ev.e4.id1_o.jk_f ? EnemyKind::phantom : EnemyKind::animal;
}

RivalRecord& rival_in_fight(GameRoot& g) {
    // A reference into the stored list, so changes to the rival last beyond the fight; an index
    // outside the list throws.
    return g.g_btr_arr.at(g.g_object.btr_jk_no_pointer);
}

void grow_by_a_day(RivalRecord& rival) {
    // Rounded up on every call, so 1.5 a day adds 4 in two days, and no upper limit is applied
    // here.
    rival.hp += base::ceil_int(rival.d_hp);
    rival.st += base::ceil_int(rival.d_st);
    rival.ag += base::ceil_int(rival.d_ag);
}

bool is_top_ranked(const RivalRecord& rival) {
    return rival.rank_gr_id == 1 || rival.rank_gr_id == 2;
}

void muster_enemy(GameRoot& g) {
    g.g_武器相性obj = even_affinities();
    g.g_武器相性obj[affinity_key(bare_hands_type)] = 0.8;
    g.g_object.enemy_info.clear();
    switch (enemy_kind(g)) {
        case EnemyKind::animal:
            muster_animal(g);
            apply_animal_affinities(g);
            break;
        case EnemyKind::rival:
            g.id = 0;
            muster_rival(g);
            break;
        case EnemyKind::phantom:
            g.id = 0;
            muster_phantom(g);
            break;
    }
}

double affinity(const GameRoot& g, int armo_type) {
    const auto entry = g.g_武器相性obj.find(affinity_key(armo_type));
    // A type that is not in the table counts as neutral.
    return entry == g.g_武器相性obj.end() ? 1 : entry->second;
}

std::map<std::string, double> even_affinities() {
    std::map<std::string, double> affinities{{"tn", 1}};
    for (int type = 0; type <= highest_weapon_type; ++type) affinities[affinity_key(type)] = 1;
    return affinities;
}

}  // namespace battle
