/*
 * Runs the window in which she chooses a neighbouring cell to travel to, and draws the cells'
 * pictures. Opening it lights and binds the exits around her and gathers the notes. A tap on an
 * exit or a cancel undoes the bindings through map表示リセット. Both sides work the exits out from her
 * current position, so she must not move between binding and unbinding.
 */
#include "game/world/map_screen.h"

#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/turn/command_bar.h"
#include "game/ui/buttons.h"
#include "game/ui/message.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "game/world/travel.h"

namespace world {
namespace {

// Frames 1 to 6 of a cell are the terrains.
constexpr int hidden_frame = 7;
constexpr int heroine_frame = 8;
constexpr double dimmed = 0.6;

stage::Element& window(GameRoot& g) {
    return g.win_main["mc_map"];
}

// The name joins both coordinates without a separator: (3, 4) is "mc34". Names stay distinct only
// while coordinates have one digit, since (1, 11) and (11, 1) would both give "mc111".
stage::Element& clip(GameRoot& g, Cell cell) {
    return window(g)[base::cat("mc", cell.x, cell.y)];
}

void light(stage::Element& cell, bool lit) {
    cell.set_tint(stage::Tint::brightness(lit ? 1 : dimmed));
    cell["mc_lit"].set_visible(lit);
}

void dim_all(GameRoot& g) {
    for (Cell cell : all_cells()) light(clip(g, cell), false);
}

// Declared ahead because of a circle: set_out calls it, it calls exits, and exits names the
// handlers that call set_out.
void map表示リセット(GameRoot& g);

void set_out(GameRoot& g, Cell destination) {
    // The reset comes before the journey starts, while her position still yields the exits that
    // were bound.
    map表示リセット(g);
    g.移動先 = destination;
    移動開始(g);
}

void h_move1(GameRoot& g, const stage::Event&) {
    set_out(g, {g.現在地x, g.現在地y - 1});
}

void h_move2(GameRoot& g, const stage::Event&) {
    set_out(g, {g.現在地x, g.現在地y + 1});
}

void h_move3(GameRoot& g, const stage::Event&) {
    set_out(g, {g.現在地x - 1, g.現在地y});
}

void h_move4(GameRoot& g, const stage::Event&) {
    set_out(g, {g.現在地x + 1, g.現在地y});
}

struct Exit {
    Cell cell;
    Handler handler;
};

// Pairs each neighbour with the handler that leads to it; the two must agree in direction. Cells
// off the map are dropped, so a corner cell has two exits. Binding and unbinding both use this
// list and so name the same handlers.
std::vector<Exit> exits(const GameRoot& g) {
    const auto [x, y] = here(g);
    std::vector<Exit> all{
        {{x, y - 1}, h_move1}, {{x, y + 1}, h_move2}, {{x - 1, y}, h_move3}, {{x + 1, y}, h_move4}};
    std::erase_if(all, [](const Exit& exit) { return !exit.cell.on_map(); });
    return all;
}

void map表示リセット(GameRoot& g) {
    for (const Exit& exit : exits(g)) {
        ui::unbind_button(clip(g, exit.cell), exit.handler);
        ui::unbind_press_tint(clip(g, exit.cell));
        light(clip(g, exit.cell), false);
    }
}

// Appends to a list that it does not clear. マップ表示 empties g_obj2 first, or the guides would be
// listed again at each opening.
void 迷防アイテムデータ生成(GameRoot& g) {
    for (const ItemMasterRecord& item : g.アイテムマスタ.all()) {
        const int count = count_of(g, item.id);
        if (item.迷防 > 0 && count > 0) g.g_obj2.迷防アイテム表示用arr.push_back({item.id, count});
    }
}

std::string position_text(Cell cell) {
    return base::cat("( ", cell.x, " , ", cell.y, " )");
}

std::string guides_note(const GameRoot& g) {
    std::vector<std::string> guides;
    for (const auto [id, count] : g.g_obj2.迷防アイテム表示用arr) {
        guides.push_back(base::cat(g.アイテムマスタ[id].name, "×", count));
    }
    return guides.empty() ? "" : base::cat("・", base::join(guides, " , "), " 所持\n");
}

std::string hut_note(const GameRoot& g) {
    const auto& huts = g.g_ev.e1.id1_o;
    // Shows one hut at most. The third is not reached while the second still qualifies, and huts.f
    // silences both.
    for (const EventStep* hut : {&huts.no2_o, &huts.no3_o}) {
        if (!huts.f && !hut->f && hut->f0)
            return base::cat("※廃屋のメモ：", position_text(hut->地点arr), "\n");
    }
    return {};
}

std::string treasure_note(const GameRoot& g) {
    const TreasureChain& treasure = g.g_ev.e3;
    // The mark is shown from the first step's completion until the whole chain is finished.
    if (!treasure.id1_o.f || treasure.f) return {};
    return base::cat("※地図の印：", position_text(treasure.id3_o.地点arr), "\n");
}

std::string instrument_note(const GameRoot& g) {
    const AgentChain& agent = g.g_ev.e8;
    // The sonar's single place takes precedence over the radar's four candidates, so the two are
    // not shown together.
    if (agent.id4_o.f) return "※ソナー：" + position_text(agent.id4_o.地点arr);
    if (!agent.id25_f) return {};
    const auto& [first, second, third, fourth] = agent.id3_o.表記用地形;
    return base::cat("※小型レーダー：", position_text(first), ",", position_text(second), ",\n　　　　　　",
                     position_text(third), ",", position_text(fourth), "\n");
}

void 地点情報表示(GameRoot& g) {
    std::string notes = guides_note(g) + hut_note(g);
    if (!g.g_gameinfo.only_normal_ev) notes += treasure_note(g) + instrument_note(g);
    window(g)["tf_info"].set_text(std::move(notes));
}

}  // namespace

void マップ表示(GameRoot& g) {
    turn::コマンドボタン全消し(g);
    // Apathy ends the attempt before the status, the window or g_obj2 is touched. The command
    // buttons are already gone by then.
    if (g.感情 == Emotion::無気力) {
        ui::play_script(g, Script{}.say(g.名前 + "には移動をする気力が残っていない。"));
        return;
    }
    g.g_gamestatus = "移動先選択";
    g.g_obj2 = {};
    core::begin_action(g);
    g.win_main["mc_msg"].hide();

    dim_all(g);  // the last cell tapped was left bright by its release
    for (const Exit& exit : exits(g)) {
        light(clip(g, exit.cell), true);
        ui::bind_button(g, clip(g, exit.cell), exit.handler);
    }
    迷防アイテムデータ生成(g);
    地点情報表示(g);
    window(g)["tf_expl"].set_text(base::cat("移動先を選択してください。\n※現在地は、（ ", g.現在地x,
                                            "（横）, ", g.現在地y, "（縦））"));
    window(g).show();
}

// Undoes マップ表示: the exits are unbound, the message window hidden there returns, and so do the
// command buttons. The collected guides may stay, as the next opening discards them.
void h_移動キャンセル(GameRoot& g, const stage::Event&) {
    g.g_gamestatus = "cmdbtn1";
    map表示リセット(g);
    window(g).hide();
    g.win_main["mc_msg"].show();
    turn::コマンドボタン表示(g);
}

void reset_map_screen(GameRoot& g) {
    window(g).hide();
    window(g)["tf_info"].set_text("");
    dim_all(g);
}

void draw_map(GameRoot& g) {
    for (Cell cell : all_cells()) draw_cell(g, cell);
    // Her frame goes on last, over the picture of her own cell. Calling draw_cell alone on that
    // cell replaces her frame.
    if (here(g).on_map()) clip(g, here(g)).go_to(heroine_frame);
}

void draw_cell(GameRoot& g, Cell cell) {
    // Terrain codes count from 0 and frames from 1, so code 2 shows frame 3.
    clip(g, cell).go_to(g.りびーる[cell.id()] ? base::code(terrain_at(g, cell)) + 1 : hidden_frame);
}

}  // namespace world
