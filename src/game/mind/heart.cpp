/*
 * Runs the window in which heart points are spent, and refills them. Opening it fixes the usable
 * amount and unlocks the button; the up and down handlers then step the chosen amount, which is
 * kept in the text of `tf_value1` and not in a variable. The heart button reads that text back,
 * and spend turns it into pushed-down scales, costs and a script that ends in an emotion check.
 * heart終了処理 restores the elements that the opening and the spending changed.
 */
#include "game/mind/heart.h"

#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/events/judgements.h"
#include "game/mind/emotion.h"
#include "game/mind/scales.h"
#include "game/turn/status_display.h"
#include "game/ui/buttons.h"
#include "game/ui/message.h"

namespace mind {
namespace {

using stage::On;

// Amounts are multiples of this, and the formulas in fire_up and calm_down divide by it.
constexpr int amount_step = 10;
constexpr int largest_amount = 100;
// Added at each use, so two uses in a row make 960.
constexpr int refill_delay = 480;  // minutes
constexpr double cut_in_start_y = -622;

// A scale that heart points push down, and the emotions that it stands behind.
struct Trouble {
    Scale scale;
    // Multiplies the force of a push: at 1.4 a force of 20 takes off 28.
    double weight;
    Emotion mild;
    // Equals the mild one unless given, so a scale with a single emotion matches just that.
    Emotion deep = mild;
};

constexpr Trouble troubles[] = {
    {Scale::必死, 1, Emotion::必死},
    {Scale::慎重, 1, Emotion::慎重, Emotion::警戒},
    {Scale::現実逃避, 1, Emotion::現実逃避, Emotion::自暴自棄},
    {Scale::退屈, 0.75, Emotion::退屈, Emotion::無気力},
    {Scale::錯乱, 1, Emotion::錯乱},
    {Scale::孤独, 1.4, Emotion::寂しい},
    {Scale::野性, 1.4, Emotion::野生化},
};

// Returns what is left of the scale.
double push_down(GameRoot& g, const Trouble& trouble, int force) {
    double& value = intensity(g, trouble.scale);
    // The floor decides whether to push, not where the push ends, so the value may come out below
    // it.
    if (value > lowest(trouble.scale)) value -= force * trouble.weight;
    return value;
}

// In a good mood the points become concentration, less whatever still troubles her.
Script fire_up(GameRoot& g, int amount) {
    const int steps = amount / amount_step;
    // 50 points make 5 steps and 10 + 8 + 1 = 19 focus; 100 points make 20 + 18 + 2 = 40.
    int focus = 2 * steps + 2 * (steps - 1) + base::round_int(amount / 50.0);
    // The scales go down here even if no focus is left in the end. A scale pushed below zero
    // counts as 0, so it cannot add focus.
    for (const Trouble& trouble : troubles) focus -= std::max(base::to_int(push_down(g, trouble, steps)), 0);
    if (focus > 0) raise(g, Scale::集中, focus * g.g_f.集中_p);
    return Script().say(g.名前 + "は気合を入れた！！").command("fe", "_heart_p");
}

Script calm_down(GameRoot& g, int amount) {
    // 50 points give a force of 20, against 5 in fire_up. Multiplying first keeps the integer
    // division exact.
    const int force = 4 * amount / amount_step;
    // The scale behind the present emotion takes the full force and the others half: 20 and 10 for
    // 50 points, before the weights.
    for (const Trouble& trouble : troubles)
        push_down(g, trouble, base::is_one_of(g.感情, trouble.mild, trouble.deep) ? force : force / 2);
    raise(g, Scale::穏やか, force * 0.5);
    return Script().say(g.名前 + "は深呼吸をして気持ちを落ち着けた！！").command("fe", "_heart_m");
}

void spend(GameRoot& g, int amount) {
    // Without this, 感情チェック would return at once when the script's "fe" command asks for it, and
    // the points would change no emotion.
    g.g_object.感情変化済み = false;
    g.g_kokoro -= amount;
    g.g_kokoro_wait += refill_delay;
    // Spending 50 points adds 25 here.
    g.g_睡眠蓄積値 += base::ceil_int(amount / 2.0);

    const Script outcome = is_positive(g.感情) ? fire_up(g, amount) : calm_down(g, amount);
    // Must follow the pushes and raises above, which have just moved the scales.
    強度閾値チェック(g);
    turn::ステータス表示更新(g, turn::Gauge::heart);
    g.g_表示mes.command("ef", "heart").append(outcome).append(events::ev判定_heart使用時(g, amount));
    ui::mes表示準備(g);
}

stage::Element& window(GameRoot& g) {
    return g.win_main["mc_heart"];
}

int chosen_amount(GameRoot& g) {
    return base::to_int(window(g)["mc_info.tf_value1"].text());
}

void choose_amount(GameRoot& g, int amount) {
    stage::Element& panel = window(g)["mc_info"];
    // The buttons vanish at either end, and that keeps the amount in range, as the up and down
    // handlers do not check it. With 30 usable, "up" goes at 30 and "down" at 10; with 0 usable
    // both are hidden.
    const int most = std::min(g.g_object.heart使用可能量, largest_amount);
    panel["tf_value1"].set_text(base::cat(amount));
    for (const char* name : {"btn_up", "btn_tapable_up_h"}) panel[name].set_visible(amount < most);
    for (const char* name : {"btn_down", "btn_tapable_down_h"}) panel[name].set_visible(amount > amount_step);
}

void btn_heart_on(GameRoot& g, const stage::Event&) {
    window(g)["mc_heart"].go_to("クリック");
}

void btn_heart_off(GameRoot& g, const stage::Event&) {
    window(g)["mc_heart"].go_to("初期位置");
}

void h_heart(GameRoot& g, const stage::Event& event) {
    core::unbind(event.current, h_heart);
    core::unbind(event.current, btn_heart_on, On::press);
    core::unbind(event.current, btn_heart_off, On::leave);
    // The first call finds false and leaves true behind, so a repeated click spends nothing.
    // h_heart_open clears the flag.
    if (std::exchange(g.g_object.heart実行不可, true)) return;
    window(g)["mc_info"].hide();
    g.win_main["mc_common"].hide();
    spend(g, chosen_amount(g));
}

void h_heart_back(GameRoot& g, const stage::Event&) {
    heart終了処理(g);
}

void show_common_bar(GameRoot& g) {
    stage::Element& bar = g.win_main["mc_common"];
    for (const char* name :
         {"tf_page", "btn_back2", "btn_filter", "btn_left", "btn_right", "btn_left2", "btn_right2"})
        bar[name].hide();
    bar["mc_title"].go_to("heart");
    bar["mc_title"].show();
    bar["btn_back"].show();
    bar.show();
    ui::bind_button(g, bar["btn_back"], h_heart_back);
}

void ready_heart_button(GameRoot& g, bool usable) {
    stage::Element& button = window(g)["btn_heart"];
    button.set_visible(usable);
    window(g)["mc_heart"].set_visible(usable);
    window(g)["mc_heart"].go_to("初期位置");
    // Bound even when there is nothing to spend; the button is then hidden.
    core::bind(g, button, h_heart);
    core::bind(g, button, btn_heart_on, On::press);
    core::bind(g, button, btn_heart_off, On::leave);
}

void ready_cut_in(GameRoot& g) {
    window(g)["mc_charabase1"].set_alpha(0);
    window(g)["mc_charabase2"].set_alpha(1);
    for (const char* name : {"mc_charabase1", "mc_charabase2"}) window(g)[name].show();
}

void refuse(GameRoot& g, const char* reason) {
    ui::play_script(g, Script().say({"「・・・」", g.名前 + reason}));
}

int refill_amount(const GameRoot& g, HeartRefill kind) {
    // Refills are shares of the maximum, not of the points that are left.
    const int tenth = base::round_int(g.g_mkokoro * 0.1);
    if (kind == HeartRefill::make) return g.g_object.余裕 ? 0 : tenth;
    if (kind == HeartRefill::cook) return tenth;
    if (kind == HeartRefill::star) return base::round_int(g.g_mkokoro * 0.3);
    // Sleep is the remaining case. With a maximum of 100 and a sleep quality of 80 she regains 24,
    // or 12 after an ambush, and at least 1 however badly she slept.
    const int rested = base::round_int(g.g_mkokoro * 0.3 * g.g_object.睡眠の質 / 100);
    return std::max(g.g_object.襲撃 ? base::round_int(rested / 2.0) : rested, 1);
}

}  // namespace

void h_heart_open(GameRoot& g, const stage::Event&) {
    if (!g.g_cmdopenチェック_obj.heart || g.g_gamestatus == "0会話中") return;
    g.g_表示mes.clear();
    if (g.感情 == Emotion::無気力) return refuse(g, "は感情をコントロールする気力が無くなっている。");
    if (g.感情 == Emotion::錯乱) return refuse(g, "は正気を保てないため、感情をコントロールできない。");

    // Rounds down to whole steps: 47 points leave 40 usable.
    const int usable = g.g_kokoro / amount_step * amount_step;
    g.g_object.heart実行不可 = false;
    // Must be set before choose_amount, which reads it as the upper limit.
    g.g_object.heart使用可能量 = usable;
    window(g)["mc_info.tf_value2"].set_text(base::cat(usable));
    // Starts at one step, or at 0 when fewer than ten points are left.
    choose_amount(g, std::min(usable, amount_step));
    ready_cut_in(g);
    ready_heart_button(g, usable > 0);
    show_common_bar(g);
    window(g).show();
}

void h_heart_up(GameRoot& g, const stage::Event&) {
    choose_amount(g, chosen_amount(g) + amount_step);
}

void h_heart_down(GameRoot& g, const stage::Event&) {
    choose_amount(g, chosen_amount(g) - amount_step);
}

void heart終了処理(GameRoot& g) {
    stage::Element& bar = g.win_main["mc_common"];
    ui::unbind_button(bar["btn_back"], h_heart_back);
    bar["tf_page"].show();
    bar.hide();

    for (const char* name : {"mc_charabase1", "mc_charabase2"}) {
        window(g)[name].hide();
        // Back to the starting height, so that the next cut-in begins there.
        window(g)[name].set_y(cut_in_start_y);
    }
    window(g)["mc_back"].set_alpha(0.5);
    // h_heart hides the amount panel, and an opening without points hides the heart and its
    // button. They are shown again inside the window, which itself is hidden last.
    for (const char* name : {"mc_info", "mc_heart", "btn_heart"}) window(g)[name].show();
    window(g).hide();
}

void recover_heart(GameRoot& g, HeartRefill kind) {
    add_heart(g, refill_amount(g, kind));
    turn::ステータス表示更新(g, turn::Gauge::heart);
}

void add_heart(GameRoot& g, int points) {
    // Points above the maximum are lost.
    g.g_kokoro = std::min(g.g_kokoro + points, g.g_mkokoro);
}

}  // namespace mind
