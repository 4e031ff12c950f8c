/*
 * A list row carries a tool's position in 道具詳細, and 装備決定 uses that position to put the piece on
 * or, if it is already worn, to take it off. The bonuses are copied into GameRoot when a piece is
 * put on, so a change of slot has to be followed by a new calculation of her status and
 * temperature. wear_piece goes the same way when a piece breaks, and also removes it from 道具詳細. In
 * battle, weapons are handed over to the battle code and armour can't be changed.
 */
#include "game/body/equipment.h"

#include <algorithm>
#include <cstdlib>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/throwing.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/core/tables/tuning.h"
#include "game/craft/tools.h"
#include "game/events/judgements.h"
#include "game/turn/status.h"
#include "game/turn/temperature.h"
#include "game/ui/buttons.h"
#include "game/ui/lists.h"
#include "game/ui/message.h"
#include "game/ui/windows.h"
#include "game/world/encounters.h"

namespace body {
namespace {

// Members of this club get larger attack and agility from weapons of `bow_type`.
constexpr ClubId archery_club = 5;
constexpr int bow_type = 5;

constexpr int weapons_title = 14;
constexpr int armour_title = 15;

struct Effects {
    int attack;
    int agility;
    int defence;
};

// An enhancement sharpens a weapon and thickens armour.
Effects effects_of(const ItemMasterRecord& item, double 強化量) {
    if (item.装備 == EquipSlot::weapon) return {enhanced(item.st効果, 強化量), item.ag効果, item.df効果};
    return {item.st効果, item.ag効果, enhanced(item.df効果, 強化量)};
}

std::string effects_text(const Effects& effects) {
    std::vector<std::string> parts;
    // Effects of 0 are left out, and the sign is written apart from the absolute value. Attack 5,
    // agility -2 and defence 0 give "攻撃力 +5 敏捷性 -2".
    for (const auto& [name, value] :
         {std::pair{"攻撃力", effects.attack}, {"敏捷性", effects.agility}, {"守備力", effects.defence}}) {
        if (value != 0) parts.push_back(base::cat(name, value > 0 ? " +" : " -", std::abs(value)));
    }
    return "能力：" + base::join(parts, " ");
}

std::string type_text(const ItemMasterRecord& item) {
    // Armour, and weapons whose type has no name in the table, show an empty text.
    if (item.装備 != EquipSlot::weapon || !core::m_武器タイプ名.has(item.armo_type)) return {};
    return base::cat("( ", core::m_武器タイプ名[item.armo_type], " )");
}

// The most worn first.
void build_list(GameRoot& g, EquipSlot kind, std::optional<int> in_slot) {
    // Positions are stored in the rows because she can own several tools with the same id. They
    // hold only until 道具詳細 changes, so the list must be built anew after that.
    g.list用データ.clear();
    for (int position = 0; position < base::count(g.道具詳細); ++position) {
        const ToolInstance& tool = g.道具詳細[position];
        if (g.アイテムマスタ[tool.id].装備 != kind) continue;
        g.list用データ.push_back({.id = tool.id,
                                  .耐久 = tool.耐久,
                                  .pointer = position,
                                  .装備中 = position == in_slot,
                                  .強化量 = tool.強化量});
    }
    base::stable_sort(g.list用データ, {}, &ListRow::耐久);
}

void list用my防具データ生成(GameRoot& g) {
    build_list(g, EquipSlot::armour, g.装備.armour);
}

// Declared ahead because 装備終了処理 unbinds this handler, while the handler itself calls 装備終了処理.
void h_equip_back(GameRoot& g, const stage::Event& event);

void 装備終了処理(GameRoot& g) {
    ui::unbind_button(g.win_main["mc_common.btn_back"], h_equip_back);
    ui::close_list(g, g.win_main["mc_d_list"]);
    g.list用データ.clear();
    ui::reset_gamestatus(g);
}

void h_equip_back(GameRoot& g, const stage::Event&) {
    ui::go_back(g);
    装備終了処理(g);
}

void open_list(GameRoot& g, bool weapons) {
    g.g_gamestatus = "装備リスト";
    core::begin_action(g);
    ui::open_list(g, weapons ? "武器" : "防具", LIST_NUM_4);
    g.win_main["mc_common.mc_title"].go_to(weapons ? weapons_title : armour_title);
    (weapons ? list用my武器データ生成 : list用my防具データ生成)(g);
    // Draws from `list用データ`, so the list has to be built first.
    my武器防具データ表示(g, 1);
    ui::bind_button(g, g.win_main["mc_common.btn_back"], h_equip_back);
    ui::表示処理(g);
}

void refuse(GameRoot& g, Script script) {
    // In battle a second page brings the player back to the enemy after the refusal.
    if (g.scene == Scene::battle) {
        script.page_break().say({"目の前に" + g.g_object.e_name0 + "がいる。", "どうしよう。"});
    }
    ui::play_script(g, std::move(script));
}

void take_up_weapon(GameRoot& g, const ItemMasterRecord& item, int position) {
    const Effects effects = effects_of(item, g.道具詳細.at(position).強化量);
    const bool trained = g.部活 == archery_club && item.armo_type == bow_type;
    g.装備.weapon = position;
    // The club factor is applied to the enhanced value and the result is rounded once. Defence
    // gets no factor.
    g.武器攻撃付加 = base::round_int(effects.attack * (trained ? core::_弓道部付加_攻撃 : 1));
    g.武器敏捷性付加 = base::round_int(effects.agility * (trained ? core::_弓道部付加_敏捷性 : 1));
    g.武器防御付加 = effects.defence;
}

void put_on_armour(GameRoot& g, const ItemMasterRecord& item, int position) {
    const Effects effects = effects_of(item, g.道具詳細.at(position).強化量);
    g.装備.armour = position;
    g.防具攻撃付加 = effects.attack;
    g.防具敏捷性付加 = effects.agility;
    g.防具防御付加 = effects.defence;
    // Armour without an entry for its level sets 0, so the warmth of the piece worn before does
    // not remain.
    g.防寒値 = core::m_防寒装備obj.has(item.防寒lv) ? core::m_防寒装備obj[item.防寒lv] : 0;
}

// Returns the line that tells of the change.
std::string put_on_or_take_off(GameRoot& g, const ItemMasterRecord& item, int position) {
    const bool weapon = item.装備 == EquipSlot::weapon;
    // Compared by position, not by id, so a second copy of the same item is swapped in instead of
    // taking the first one off.
    if (position == (weapon ? g.装備.weapon : g.装備.armour)) {
        empty_slot(g, weapon ? Slot::weapon : Slot::armour);
        return item.name + (weapon ? "を装備から外した。" : "を脱いだ。");
    }
    (weapon ? take_up_weapon : put_on_armour)(g, item, position);
    return item.name + "を装備した。";
}

// Such armour keeps animals away, or draws them.
bool is_camouflaged(const GameRoot& g) {
    return g.アイテムマスタ[equipped_id(g, Slot::armour)].mos != 0;
}

void refresh_temperature(GameRoot& g) {
    // The temperature has to be worked out before it is shown, or the gauge would still have the
    // value from before the change.
    turn::温度算出(g);
    turn::温度表示(g);
}

}  // namespace

void h_装備コマンド表示(GameRoot& g, const stage::Event& event) {
    const bool weapons = event.current.name() == "btn_armo";
    // Tested before the scene, so in this state she can't use equipment in battle either.
    if (g.感情 == Emotion::野生化) {
        refuse(g, Script{}.say({"「・・・」", g.名前 + "は装備の使い方を忘れてしまったようだ。"}));
    } else if (g.scene != Scene::battle) {
        open_list(g, weapons);
    } else if (weapons) {
        battle::戦闘中装備リスト表示準備(g);
    } else {
        refuse(g, Script{}.say("「防具をつけかえている余裕はないかも。」"));
    }
}

void list用my武器データ生成(GameRoot& g) {
    build_list(g, EquipSlot::weapon, g.装備.weapon);
}

void my武器防具データ表示(GameRoot& g, int page) {
    // The label goes by `list_mode`, so the list must have been opened in the right mode before a
    // page is drawn.
    const char* take_off = g.list_mode == "武器" ? "はずす" : "脱ぐ";
    const auto fill = [&](stage::Element& row, int index) {
        const ListRow& piece = g.list用データ[index];
        const ItemMasterRecord& item = g.アイテムマスタ[piece.id];
        row["tf_name"].set_text(
            base::cat(piece.装備中 ? "【 E 】" : "■ ", item.name, enhancement_mark(piece.強化量)));
        row["tf_mes"].set_text(effects_text(effects_of(item, piece.強化量)));
        row["tf_type"].set_text(type_text(item));
        row["tf_mydu"].set_text(base::cat(piece.耐久));
        row["tf_du"].set_text(base::cat(item.耐久));
        row["btn_decide.mc_smtitle"].go_to(piece.装備中 ? take_off : "装備");
        row["btn_decide"].show();
    };
    ui::draw_page(g, g.win_main["mc_d_list"], base::count(g.list用データ), page, fill);
}

void 装備決定(GameRoot& g, ItemId id, int pointer) {
    // Read before the change, because afterwards the slot no longer tells what she wore.
    // Encounters are updated if either the old or the new armour has `mos`, so swapping one such
    // piece for another counts too.
    const bool was_camouflaged = is_camouflaged(g);
    const std::string line = put_on_or_take_off(g, g.アイテムマスタ[id], pointer);
    if (was_camouflaged || is_camouflaged(g)) world::エンカウント更新(g, world::PoolTrigger::迷彩装備onoff);
    // The battle has its own way back from the list, and it runs before the status is worked out.
    if (g.g_object.戦闘中) {
        g.g_object.装備変更調整敏捷性 = 0.5;
        battle::戦闘中equip_back(g);
    }
    events::ev判定_装備時(g);
    refresh_temperature(g);
    turn::ステータス影響算出(g);
    装備終了処理(g);
    // Played last, once the list is closed and her values are up to date.
    ui::play_script(g, Script{}.command("%p", "装備").say(line));
}

Script wear_piece(GameRoot& g, Slot slot, int wear) {
    ToolInstance* piece = equipped(g, slot);
    if (piece == nullptr) return {};
    piece->耐久 -= wear;
    // A piece breaks on reaching 0, not below it: with 3 left, a wear of 3 breaks it and a wear of
    // 2 does not.
    if (piece->耐久 > 0) return {};

    // Out of its slot first, so that the gauges wait for the page that tells of the break.
    const ItemMasterRecord& item = g.アイテムマスタ[piece->id];
    // The position must be copied before the slot is emptied, since remove_tool needs it
    // afterwards. `piece` points into her tools and is not used after the removal, while `item`
    // belongs to the item table and can still give the name.
    const int position = *(slot == Slot::weapon ? g.装備.weapon : g.装備.armour);
    empty_slot(g, slot);
    craft::remove_tool(g, position);
    turn::ステータス影響算出(g);
    // Only armour bears on warmth and camouflage here, so a broken weapon needs neither update.
    if (slot == Slot::weapon) {
        events::ev判定_装備時(g);
    } else {
        refresh_temperature(g);
        if (item.mos != 0) world::エンカウント更新(g, world::PoolTrigger::迷彩装備onoff);
    }
    return Script{}.command("%p", "3").say(item.name + "が壊れました。");
}

void 装備耐久チェック(GameRoot& g, Slot slot) {
    // Assigned each time, so a piece that holds leaves an empty script and clears the message of
    // an earlier break.
    g.g_object.壊れたmes = wear_piece(g, slot, 1);
}

}  // namespace body
