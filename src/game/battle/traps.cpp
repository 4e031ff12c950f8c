/*
 * Runs the trap command for the cell she stands on, from the list of traps to the pages that tell
 * what one of them held. Opening the list takes a snapshot of the traps, and a chosen row from it
 * is passed to 罠確認, which closes the list, charges time and strength and then looks into the trap.
 * Each row refers to its trap by index, so the cell's traps must not be removed or reordered in
 * between.
 */
#include "game/battle/traps.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/events/judgements.h"
#include "game/turn/aftermath.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/ui/buttons.h"
#include "game/ui/item_rows.h"
#include "game/ui/lists.h"
#include "game/ui/message.h"
#include "game/ui/windows.h"
#include "game/world/facilities.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "game/world/stamina.h"

namespace battle {
namespace {

constexpr ItemId left_by_every_catch = 420;
constexpr int minutes_per_size = 10;

// Declared ahead because the handler and the closing function need each other: one calls it, the
// other unbinds it.
void h_罠キャンセル(GameRoot& g, const stage::Event&);

void 罠確認終了処理(GameRoot& g) {
    ui::close_list(g, g.win_main["mc_d_list"]);
    ui::unbind_button(g.win_main["mc_common.btn_back"], h_罠キャンセル);
}

void h_罠キャンセル(GameRoot& g, const stage::Event&) {
    ui::go_back(g);
    g.g_gamestatus = "cmdbtn1";
    罠確認終了処理(g);
}

std::vector<TrapListRow> 罠リスト用データ生成(const GameRoot& g) {
    std::vector<TrapListRow> rows;
    for (const PlacedTrap& trap : g.罠リスト[world::here_id(g)]) {
        // There is one row for each trap, so the number of rows so far is also the index of this
        // trap.
        rows.push_back(
            {.id = trap.id, .耐久 = trap.耐久, .pointer = base::count(rows), .捕獲動物id = trap.捕獲動物id});
    }
    return rows;
}

// Nearly always the plain dots; just two of the possible rolls give another line.
const char* suspense_line(GameRoot& g) {
    const int roll = core::rnd(g, 30);
    if (roll == 19) return "・・・・・・わくわく♪";
    return roll == 20 ? "・・・・・・どれどれ？" : "・・・・・・・・・・・・";
}

// One more line appears with each page.
Script suspense_pages(GameRoot& g) {
    Script script;
    std::vector<std::string> lines;
    for (const int wait_ms : {800, 800, 1000}) {
        lines.emplace_back(suspense_line(g));
        script.page(base::join(lines, "\n")).wait(wait_ms);
    }
    return script;
}

// A simple trap spoils more of what it catches.
std::vector<ItemId> roll_drops(GameRoot& g, const TrapListRow& row) {
    // Up to level 2 each chance shrinks to 70 percent of itself, so a drop of 50 comes at 35.
    const double factor = g.アイテムマスタ[row.id].罠lv <= 2 ? 0.7 : 1;
    std::vector<ItemId> drops;
    for (const ItemChance& drop : g.動物マスタ[row.捕獲動物id].罠drop) {
        if (core::chance(g, drop.percent * factor)) drops.push_back(drop.id);
    }
    // Added without a roll, so the list is never empty and the page that names the items always
    // has something to name.
    drops.push_back(left_by_every_catch);
    return drops;
}

void empty_and_wear(GameRoot& g, int pointer) {
    PlacedTrap& trap = g.罠リスト[world::here_id(g)].at(pointer);
    // Keeps the id, takes one use off the durability and resets the rest, so the trap is set again
    // without a catch.
    trap = {.id = trap.id, .耐久 = trap.耐久 - 1};
    // Removal comes last, since trap refers into the list that it changes.
    if (trap.耐久 <= 0) world::remove_traps(g, {pointer});
}

struct Finding {
    Script result;
    Script story;  // what the story has to say about the items
};

// Turns a held catch into items and the pages about them. The trap is emptied at the end, through
// the index in the row.
Finding collect_catch(GameRoot& g, const TrapListRow& row) {
    const std::vector<ItemId> drops = roll_drops(g, row);
    g.g_object.入手アイテムarr = drops;
    std::vector<std::string> names;
    for (const ItemId id : drops) {
        world::obtain_item(g, id);
        names.push_back(g.アイテムマスタ[id].name);
    }
    Finding finding;
    finding.result.page(
        base::cat("・・・なんと、", g.動物マスタ[row.捕獲動物id].name0, "が罠にかかっていた！"));
    finding.result.page(base::join(names, "と") + "を手に入れた！");
    // A second loop, so that every item is already hers when the story is asked about the first
    // one.
    for (const ItemId id : drops) finding.story.append(events::ev判定_取得時(g, id));
    empty_and_wear(g, row.pointer);
    return finding;
}

void check_trap(GameRoot& g, const TrapListRow& row) {
    Script script = suspense_pages(g);
    // The row tells whether something was caught, as it stood when the list was opened. An empty
    // trap is neither worn nor reset by the look.
    const Finding finding =
        row.捕獲動物id > 0 ? collect_catch(g, row) : Finding{Script{}.page("・・・何もいなかった。"), {}};

    turn::幻覚増減(g, 2, 2);
    turn::幻覚回復判定(g);
    turn::毒回復判定(g);
    // The illness is judged only when the change in the cold value calls for it.
    if (turn::風邪値増減(g, turn::Exposure::罠確認)) turn::病気発生判定(g, Illness::cold);

    // The effects above are settled before any page plays; the script only shows them. The clock
    // command stands after the suspense and before the result, and the story comes after
    // everything else.
    script.command("時間", g.g_object.経過時間).command("%p", "罠確認").append(finding.result);
    script.command("&d", "発生した病気").command("&d", "治った病気").append(turn::disaster_pages());
    ui::play_script(g, script.append(finding.story));
}

}  // namespace

void 罠リスト表示準備(GameRoot& g) {
    // In these two moods the command does nothing at all, and the list does not open.
    if (base::is_one_of(g.感情, Emotion::野生化, Emotion::無気力)) return;
    g.g_gamestatus = "罠リスト";
    core::begin_action(g);
    ui::open_list(g, "罠", LIST_NUM_4);
    ui::set_row_captions(g.win_main["mc_d_list"], "確認");
    // Has to be filled before the first page is drawn, as 罠リスト表示 reads it from g_object.
    g.g_object.罠リストarr = 罠リスト用データ生成(g);
    罠リスト表示(g, 1);
    ui::bind_button(g, g.win_main["mc_common.btn_back"], h_罠キャンセル);
    ui::表示処理(g);
}

// The list does not give away which traps hold a catch.
void 罠リスト表示(GameRoot& g, int page) {
    const std::vector<TrapListRow>& traps = g.g_object.罠リストarr;
    ui::draw_page(g, g.win_main["mc_d_list"], base::count(traps), page, [&](stage::Element& row, int index) {
        const ItemMasterRecord& item = g.アイテムマスタ[traps[index].id];
        ui::fill_durable_row(row, item, base::cat("（わな", item.罠type, "型）"), traps[index].耐久);
    });
}

void 罠確認(GameRoot& g, TrapListRow row) {
    罠確認終了処理(g);
    // Larger types take longer: type 3 costs 30 minutes. check_trap reads this value for its clock
    // command, so it must be set first.
    g.g_object.経過時間 = minutes_per_size * g.アイテムマスタ[row.id].罠type;
    world::keep_vitals(g);
    turn::ステ減少(g, turn::Exertion::罠確認);
    // If she lacks the strength, the trap is not looked into and keeps its catch.
    if (world::残存体力チェック(g, world::Effort::check_traps)) check_trap(g, row);
}

}  // namespace battle
