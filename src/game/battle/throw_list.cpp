// The two lists of a fight: what she can throw, and the weapons that she can change to.
#include <algorithm>
#include <functional>

#include "base/list.h"
#include "base/text.h"
#include "game/battle/throwing.h"
#include "game/battle/turns.h"
#include "game/body/equipment.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"
#include "game/turn/command_bar.h"
#include "game/turn/scene.h"
#include "game/ui/buttons.h"
#include "game/ui/lists.h"
#include "game/ui/message.h"
#include "game/ui/windows.h"

namespace battle {
namespace {

using Type = ThrowListRow::Type;

constexpr int days_near_spoiling = 2;

// Picks the sentence for the stored reason. A ban needs a second look, because travelling and the
// two gathering strategies share one code; travelling is tested first.
const char* refusal_text(const GameRoot& g) {
    switch (g.g_object.投擲不可理由id) {
        case ThrowRefusal::exhausted:
            return "投射するための体力が残っていない。";
        case ThrowRefusal::sleepy:
            return "眠すぎて投射のコントロールができない。";
        case ThrowRefusal::banned:
            if (turn::is_travelling(g)) return "移動中は投射ができない。";
            return g.g_strat == Strategy::materials ? "素材集め方針中は投射ができない。"
                                                    : "食料集め方針中は投射ができない。";
        case ThrowRefusal::ill:
            return "体調が悪いため、投射ができない。";
        case ThrowRefusal::upset:
            return "今は物を投げられる心境ではない。";
        default:
            return "相手との距離が近すぎるため、物を投げる隙が無い。";
    }
}

void add_counted_items(const GameRoot& g, std::vector<ThrowListRow>& rows) {
    // The index is the item id itself, and 0 stands for no item, so the count starts at 1.
    for (ItemId id = 1; id < base::count(g.持ち物); ++id) {
        const ItemMasterRecord& item = g.アイテムマスタ[id];
        if (g.持ち物[id] <= 0 || !item.投げ) continue;
        rows.push_back({.type = Type::counted, .id = id, .num = g.持ち物[id], .st = item.st効果});
    }
}

// One row for each single tool, since wear and enhancement differ between two of the same kind.
// The pointer is the tool's index in 道具詳細, so a row is good only until a tool is removed from
// there. Here num carries durability, not a count.
void add_tools(const GameRoot& g, std::vector<ThrowListRow>& rows) {
    for (int index = 0; index < base::count(g.道具詳細); ++index) {
        const ToolInstance& tool = g.道具詳細[index];
        const ItemMasterRecord& item = g.アイテムマスタ[tool.id];
        if (!item.投げ) continue;
        rows.push_back({.type = Type::tool,
                        .id = tool.id,
                        .num = tool.耐久,
                        .pointer = index,
                        .強化量 = tool.強化量,
                        .st = body::enhanced(item.st効果, tool.強化量),
                        .装備中 = g.装備.weapon == index});
    }
}

// One row for each kind. Food that never keeps for long gets no warning.
void add_food(const GameRoot& g, std::vector<ThrowListRow>& rows) {
    // Built apart from the other rows, so that the search by id below can only meet food.
    std::vector<ThrowListRow> kinds;
    for (const FoodInstance& food : g.食べ物詳細) {
        const ItemMasterRecord& item = g.アイテムマスタ[food.id];
        if (!item.投げ) continue;
        auto row = base::find(kinds, food.id, &ThrowListRow::id);
        // The insert gives back an iterator to the new row. The old one may be invalid once the
        // vector grows, so row has to be assigned again.
        if (row == kinds.end())
            row = kinds.insert(row, {.type = Type::food, .id = food.id, .st = item.st効果});
        ++row->num;
        // Something that keeps for 5 days is counted once 2 days are left, but not at 3. Something
        // that keeps for 2 days at best is never counted, as it would carry the warning from the
        // start.
        if (item.kigen > days_near_spoiling && food.days_left <= days_near_spoiling) ++row->expire;
    }
    base::append(rows, kinds);
}

std::vector<ThrowListRow> 投擲リスト用データ生成(const GameRoot& g) {
    std::vector<ThrowListRow> rows;
    add_counted_items(g, rows);
    add_tools(g, rows);
    add_food(g, rows);
    // Strongest first. The sort is stable, so equal strengths stay in the order in which they were
    // added: counted items, tools, food.
    base::stable_sort(rows, std::greater{}, &ThrowListRow::st);
    return rows;
}

void fill_row(const GameRoot& g, stage::Element& row, const ThrowListRow& entry) {
    row["tf_name"].set_text(base::cat(entry.装備中 ? "【 E 】 " : "", "■ ", g.アイテムマスタ[entry.id].name,
                                      body::enhancement_mark(entry.強化量)));
    // The same number is labelled as durability for a tool and as a count for the rest.
    std::string details =
        base::cat("攻撃力：+", entry.st, "　", entry.type == Type::tool ? "耐久：" : "個数：", entry.num);
    if (entry.expire > 0) details += base::cat("\n　*期限切れ間近：", entry.expire);
    row["tf_explain"].set_text(details);
    row["btn_decide"].show();
}

stage::Element& back_button(GameRoot& g) {
    return g.win_main["mc_common.btn_back"];
}

// The way back without a throw: the rows are dropped and the command buttons return. A chosen
// throw closes the list through 投擲選択 instead.
void h_投擲_back(GameRoot& g, const stage::Event&) {
    ui::go_back(g);
    close_throw_list(g);
    turn::コマンドボタン表示(g);
}

// Gives the public closing function the shape of an event handler. Binding and unbinding must both
// name this handler, not the function that it calls.
void h_戦闘中equip_back(GameRoot& g, const stage::Event&) {
    戦闘中equip_back(g);
}

}  // namespace

// A refusal opens no list: it plays the reason and then the prompt page, which brings the battle's
// commands back.
void 投擲リスト表示準備(GameRoot& g) {
    if (g.g_object.投擲不可理由id != ThrowRefusal::none) {
        ui::play_script(g, Script{}.page(refusal_text(g)).append(prompt_page(g)));
        return;
    }
    g.g_gamestatus = "投擲リスト";
    ui::open_list(g, "投擲リスト", LIST_NUM_6);
    ui::set_row_captions(g.win_main["mc_list"], "投射");
    // The rows must be stored before the first page is drawn, since drawing reads them from
    // g_object.
    g.g_object.投擲リスト用データ = 投擲リスト用データ生成(g);
    投擲リスト表示(g, 1);
    ui::bind_button(g, back_button(g), h_投擲_back);
    ui::表示処理(g);
}

// Turning a page redraws from the stored rows and does not gather her belongings again, so indexes
// stay the same from page to page.
void 投擲リスト表示(GameRoot& g, int page) {
    const std::vector<ThrowListRow>& rows = g.g_object.投擲リスト用データ;
    ui::draw_page(g, g.win_main["mc_list"], base::count(rows), page,
                  [&](stage::Element& row, int index) { fill_row(g, row, rows[index]); });
}

void close_throw_list(GameRoot& g) {
    // Any reference into the rows is dead from here on, so callers must hold a copy of a row that
    // they still need.
    g.g_object.投擲リスト用データ.clear();
    ui::close_list(g, g.win_main["mc_list"]);
    ui::unbind_button(back_button(g), h_投擲_back);
}

void 戦闘中装備リスト表示準備(GameRoot& g) {
    g.g_gamestatus = "戦闘中装備リスト";
    ui::open_list(g, "武器", LIST_NUM_4);
    // The weapon rows are generated before page 1 is drawn. This list lives in mc_d_list, not in
    // the mc_list of the throws, and is closed there.
    body::list用my武器データ生成(g);
    body::my武器防具データ表示(g, 1);
    ui::bind_button(g, back_button(g), h_戦闘中equip_back);
    ui::表示処理(g);
}

void 戦闘中equip_back(GameRoot& g) {
    ui::go_back(g);
    ui::close_list(g, g.win_main["mc_d_list"]);
    ui::unbind_button(back_button(g), h_戦闘中equip_back);
    // The status was changed when the list opened, so it has to be set back to that of a running
    // fight.
    g.g_gamestatus = "0戦闘中";
}

}  // namespace battle
