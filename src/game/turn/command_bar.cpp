/*
 * Draws the command bar that fits the current scene, along with the covers and sparkles that
 * belong to it. `コマンドボタン表示` first sets the covers and status for the ordinary case, then hands
 * over to the scene's own function, which may override them. The first page is one bar with two
 * sets of labels, so `prev_scene` and the label on its first button decide when it has to be
 * relabelled. Sparkles for newly opened commands wait in queues until the bar they point at is
 * shown.
 */
#include "game/turn/command_bar.h"

#include <array>
#include <ranges>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"
#include "game/mind/emotion.h"
#include "game/turn/scene.h"
#include "game/ui/effects.h"
#include "game/ui/windows.h"

namespace turn {
namespace {

constexpr int first_page_sparkles = 0;
constexpr int second_page_sparkles = 1;
constexpr int battle_sparkles = 2;

// The face that the armour button has when the screens are reset.
constexpr std::string_view armour_face = "防具";

// The first page serves both for standing at a cell and for travelling; its labels tell which.
bool has_travelling_labels(GameRoot& g) {
    return g.win_main["mc_cmdbtn1.btn_1"].label() == "進む";
}

// The counterpart of `コマンドボタン_移動終わり`: each label and button changed here for the journey, with
// saving hidden, is set back there. A button added to one needs its line in the other.
void 移動時コマンドボタン切替え(GameRoot& g) {
    stage::Element& bar = g.win_main["mc_cmdbtn1"];
    bar["btn_1"].go_to("進む");
    bar["btn_4.mc_cmdbtn_title"].go_to("戻る");
    bar["btn_5"].set_visible(g.g_cmdopenチェック_obj.水汲み);
    bar["btn_5.mc_cmdbtn_title"].go_to("水汲み");
    g.win_main["mc_mainstat.btn_defence"].go_to(armour_face);
    bar["btn_save"].hide();
    mind::感情効果行動制限表示(g);
    アイコンカバーチェック更新(g, CoverMode::移動開始時);
}

// Only ever shows the buttons; a piece of equipment not yet unlocked leaves its button as it was.
void show_equipment_buttons(GameRoot& g) {
    if (g.g_cmdopenチェック_obj.武器) g.win_main["mc_mainstat.btn_armo"].show();
    if (g.g_cmdopenチェック_obj.防具) g.win_main["mc_mainstat.btn_defence"].show();
}

void メイン時コマンドボタン表示(GameRoot& g) {
    show_equipment_buttons(g);
    // The message window belongs to the first page and gives way to the second.
    const bool first_page = g.cmd_page == 1;
    g.win_main[first_page ? "mc_cmdbtn1" : "mc_cmdbtn2"].show();
    g.win_main["mc_msg"].set_visible(first_page);
    open待ちチェック(g, first_page ? first_page_sparkles : second_page_sparkles);
}

void 移動時コマンドボタン表示(GameRoot& g) {
    show_equipment_buttons(g);
    g.win_main["mc_cmdbtn1"].show();
    open待ちチェック(g, first_page_sparkles);
}

void show_two_choices(GameRoot& g, std::string_view first, std::string_view second) {
    stage::Element& bar = g.win_main["mc_bat_cmdbtn"];
    bar["btn_1"].go_to(first);
    bar["btn_2"].go_to(second);
    bar.show();
}

void 戦闘時コマンドボタン表示(GameRoot& g) {
    show_two_choices(g, "戦う", "逃げる");
    アイコンカバーチェック更新(g, CoverMode::戦闘);
}

void show_all_covers(GameRoot& g) {
    for (int cover = 1; cover <= 3; ++cover) g.win_main["mc_mainstat"].numbered("mc_cover", cover).show();
}

void draw_main_scene(GameRoot& g) {
    // Kept before `prev_scene` is overwritten, as the test below still needs to know that a
    // journey has just ended. Setting it to the main scene also lets the next journey relabel the
    // bar.
    const Scene before = g.prev_scene;
    if (base::is_one_of(before, Scene::travel, Scene::battle)) g.prev_scene = Scene::main;
    // A disaster may have changed the scene again since the journey ended, so the labels are asked too.
    if (before == Scene::travel || has_travelling_labels(g)) コマンドボタン_移動終わり(g);
    // Comes after the relabelling, which puts `cmd_page` back to 1; a journey therefore always
    // ends on the first page.
    メイン時コマンドボタン表示(g);
}

void draw_battle_scene(GameRoot& g) {
    戦闘時コマンドボタン表示(g);
    // A heroine both sleepy and parched is told of the throw in a later battle.
    if (g.睡眠 >= g.最大睡眠 * 0.3 || g.渇き >= g.最大渇き * 0.3) open待ちチェック(g, battle_sparkles);
}

void draw_travel_scene(GameRoot& g) {
    if (g.prev_scene == Scene::main || !has_travelling_labels(g)) 移動時コマンドボタン切替え(g);
    移動時コマンドボタン表示(g);
}

void draw_turn_back_question(GameRoot& g) {
    g.win_main["mc_bat_cmdbtn.btn_3"].hide();
    show_two_choices(g, "return", "cancel");
    // Overrides the covers that `コマンドボタン表示` has just set, so the status panel takes no taps while
    // the question is open.
    show_all_covers(g);
}

}  // namespace

void コマンドボタン表示(GameRoot& g) {
    アイコンカバーチェック更新(g, CoverMode::メインコマンド);
    ui::reset_gamestatus(g);
    switch (g.scene) {
        case Scene::main:
            draw_main_scene(g);
            break;
        case Scene::battle:
            draw_battle_scene(g);
            break;
        case Scene::travel:
            draw_travel_scene(g);
            break;
        case Scene::confirm_return:
            draw_turn_back_question(g);
            break;
        case Scene::none:
            break;
    }
}

void コマンドボタン全消し(GameRoot& g) {
    for (const char* bar : {"mc_cmdbtn1", "mc_cmdbtn2", "mc_bat_cmdbtn"}) g.win_main[bar].hide();
}

// Also returns to the first page. The fifth button, which offered water on the way, now stands for
// crafting and cooking and appears when either is unlocked.
void コマンドボタン_移動終わり(GameRoot& g) {
    stage::Element& bar = g.win_main["mc_cmdbtn1"];
    g.cmd_page = 1;
    bar["btn_1"].go_to("探索");
    ch_btn1_bkg(g);
    bar["btn_4.mc_cmdbtn_title"].go_to("他の行動");
    bar["btn_5"].set_visible(g.g_cmdopenチェック_obj.製作 || g.g_cmdopenチェック_obj.料理);
    bar["btn_5.mc_cmdbtn_title"].go_to("製作料理");
    bar["btn_save"].show();
    mind::感情効果行動制限表示(g);
    アイコンカバーチェック更新(g, CoverMode::メインコマンド);
}

void アイコンカバーチェック更新(GameRoot& g, CoverMode mode) {
    stage::Element& panel = g.win_main["mc_mainstat"];
    // The equipment is covered in just these two modes, and the others uncover it. The third cover
    // ignores the mode and goes once `heart` is unlocked.
    const bool equipment_covered = base::is_one_of(mode, CoverMode::mes表示, CoverMode::感情更新);
    panel["mc_cover1"].set_visible(equipment_covered);
    panel["mc_cover2"].set_visible(equipment_covered);
    panel["mc_cover3"].set_visible(!g.g_cmdopenチェック_obj.heart);
}

void open待ちチェック(GameRoot& g, int queue) {
    // The queue is emptied before the first effect plays, so the loop walks a list of its own and
    // a target queued meanwhile is kept for the next call. The newest target is played first. A
    // queue number out of range throws.
    const std::vector<SparkleTarget> waiting = std::exchange(g.g_cmdopen待ち_arr.at(queue), {});
    for (const SparkleTarget& target : base::reversed(waiting)) ui::新キラキラ演出(g, target);
}

void ch_btn1_bkg(GameRoot& g) {
    static constexpr std::array<std::string_view, 5> faces{"", "item", "food", "hunt", "exp"};
    // On a journey the first button means going on, so the strategy icon is left alone.
    if (is_travelling(g)) return;
    stage::Element& icon = g.win_main["mc_cmdbtn1.btn_1.ic_strat"];
    icon.set_visible(g.g_strat != Strategy::balance);
    // The strategy's code is the index into `faces`, so a new strategy needs its entry at the same
    // place, or `at` throws.
    if (icon.visible()) icon.go_to(faces.at(base::code(g.g_strat)));
}

void ch_param_btn(GameRoot& g) {
    stage::Element& handbook = g.win_main["mc_param"];
    handbook["btn_cancel"].hide();
    handbook["btn_strat"].show();
    handbook["btn_cancel_s"].show();
}

void 飲食内UI表示更新(GameRoot& g) {
    const bool storage = g.g_cmdopenチェック_obj.vis_storage;
    const bool drink = g.g_cmdopenチェック_obj.direct_drink;
    if (!storage && !drink) return;
    stage::Element& window = g.win_main["mc_eat"];
    window["mc_storage"].set_visible(storage);
    window["mc_drink"].set_visible(drink);

    // The layout holds each arrangement as empty marks, named after the parts that take their places.
    stage::Element& arrangement = window[!drink ? "at_storage" : storage ? "at_both" : "at_drink"];
    // Each mark's name must also be the name of a part directly in the window, since that part is
    // moved to the mark's position.
    for (const auto& mark : arrangement.children()) window[mark->name()].move_to({mark->x(), mark->y()});
}

}  // namespace turn
