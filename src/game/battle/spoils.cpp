/*
 * Works out what a beaten enemy leaves and then books it among her belongings. Rolling and
 * collecting are separate steps: roll_spoils picks one of three sources by the kind of enemy, and
 * collect_spoils takes the finished list without rolling for drops. Both ask for the enemy's kind,
 * so the state of the fight must still stand when the spoils are collected.
 */
#include "game/battle/spoils.h"

#include <array>

#include "base/number.h"
#include "base/text.h"
#include "game/battle/enemy.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/world/inventory.h"
#include "settings/settings.h"

namespace battle {
namespace {

// Tried in this order; the phantom leaves one at most.
constexpr std::array<ItemId, 2> phantom_keepsakes{348, 349};

// What her weapon and armour become when the catalogue does not know them.
constexpr std::array<ItemId, 2> stand_in_equipment{core::m_ボロボロの刀id, core::m_貝殻のふくid};

std::vector<ItemId> animal_spoils(GameRoot& g) {
    std::vector<ItemId> spoils;
    // Each drop has its own roll, so one animal can leave several things or nothing.
    for (const ItemChance& drop : g.動物マスタ[g.id].drop_item) {
        if (core::chance(g, drop.percent)) spoils.push_back(drop.id);
    }
    return spoils;
}

std::vector<ItemId> rival_spoils(GameRoot& g) {
    std::vector<ItemId> spoils;
    for (const ItemId id : {g.g_object.btr_equip_ar_id, g.g_object.btr_equip_de_id}) {
        if (id > 0) spoils.push_back(id);
    }
    if (is_top_ranked(rival_in_fight(g))) spoils.push_back(core::カロリーブロックid);
    return spoils;
}

std::vector<ItemId> phantom_spoils(GameRoot& g) {
    std::vector<ItemId> spoils;
    for (int slot = 0; slot < 2; ++slot) {
        ItemId& id = g.g_ev.e4.id1_o.jk_equip[slot];
        if (id == 0) continue;
        if (!g.アイテムマスタ.has(id)) id = stand_in_equipment[slot];
        spoils.push_back(id);
    }
    const std::string& reserved_name = g.platform.settings.reserved_name;
    // The empty setting is ruled out first, or an enemy without a name would match it. A match
    // keeps the equipment but forgoes the keepsakes.
    if (!reserved_name.empty() && g.g_object.e_name == reserved_name) return spoils;
    for (const ItemId keepsake : phantom_keepsakes) {
        // A roll of 40 or less passes this keepsake by and gives the next one its own roll.
        if (core::rnd(g, 100) <= 40) continue;
        spoils.push_back(keepsake);
        break;
    }
    return spoils;
}

}  // namespace

std::vector<ItemId> roll_spoils(GameRoot& g) {
    const EnemyKind kind = enemy_kind(g);
    if (kind == EnemyKind::animal) return animal_spoils(g);
    return kind == EnemyKind::rival ? rival_spoils(g) : phantom_spoils(g);
}

std::string collect_spoils(GameRoot& g, const std::vector<ItemId>& spoils) {
    const bool second_hand = enemy_kind(g) != EnemyKind::animal;
    std::vector<std::string> names;
    for (const ItemId id : spoils) {
        const ItemMasterRecord& item = g.アイテムマスタ[id];
        names.push_back(item.name);
        world::icチェック(g, id);
        if (item.飲食可否) ++g.食べ物入手回数;
        if (second_hand && item.耐久 > 0) {
            // Used gear arrives half worn, rounded up: 7 becomes 4, and 1 stays 1, so it never
            // arrives with no durability.
            world::add_tool(g, id, base::ceil_int(item.耐久 / 2.0));
        } else {
            world::place_item(g, id);
        }
        world::シール条件判定用_アイテムカウント(g, id);
    }
    return names.empty() ? "" : base::join(names, "と、") + "を手に入れました。";
}

}  // namespace battle
