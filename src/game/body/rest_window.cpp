/*
 * Fills the rest window and carries out the choice made in it. 休憩コマンド表示 looks up the facilities in
 * use and derives from them the rows, the felt risks and the source of wash water. The results
 * stay in `g_object`, where h_rest and the handler of the check box read them later. Handlers
 * bound on opening come off again in 休憩終了処理, which cancelling and the toilet visit both go
 * through.
 */
#include "game/body/rest_window.h"

#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/text.h"
#include "game/body/bathing.h"
#include "game/body/container_list.h"
#include "game/body/risk.h"
#include "game/body/sleep.h"
#include "game/body/toilet.h"
#include "game/body/water_at_hand.h"
#include "game/core/game_root.h"
#include "game/craft/window.h"
#include "game/turn/scene.h"
#include "game/turn/temperature.h"
#include "game/ui/buttons.h"
#include "game/ui/message.h"
#include "game/ui/windows.h"
#include "game/world/facilities.h"

namespace body {
namespace {

// Frames of a decide button's body and of the check box.
constexpr int greyed = 2;
constexpr int ready = 3;
constexpr int unticked = 1;
constexpr int ticked = 2;

// The paths are looked up under `mc_rest`, and each row must have a `tf_name` and a `tf_du` for
// show_facilities to fill.
constexpr std::pair<std::string_view, FacilityKind> facility_rows[] = {
    {"mc_sleep.mc_1", FacilityKind::シェルター}, {"mc_sleep.mc_2", FacilityKind::ベッド},
    {"mc_fire.mc_1", FacilityKind::たき火},      {"mc_shower.mc_1", FacilityKind::シャワー},
    {"mc_toilet.mc_1", FacilityKind::トイレ},
};

stage::Element& window(GameRoot& g) {
    return g.win_main["mc_rest"];
}

void show_facilities(GameRoot& g) {
    for (const auto& [path, kind] : facility_rows) {
        const FacilityInUse& facility = world::in_use(g, kind);
        const ItemMasterRecord& item = g.アイテムマスタ[facility.id];
        stage::Element& row = window(g)[path];
        row["tf_name"].set_text(facility.id != 0 ? item.name : "無し");
        row["tf_du"].set_text(facility.id != 0 ? base::cat(facility.耐久, " / ", item.耐久) : "-/-");
    }
}

// The feelings are kept as well as shown: the sleep quality and the toilet visit use the ones
// stored here, not a new assessment.
void show_risks(GameRoot& g) {
    const RiskAssessment risks = 襲われリスク評価(g);
    window(g)["mc_sleep.tf_risk"].set_text(risk_text(risks.睡眠));
    window(g)["mc_shower.tf_risk"].set_text(risk_text(risks.入浴));
    window(g)["mc_toilet.tf_risk"].set_text(risk_text(risks.トイレ));
    g.g_object.睡眠リスク感覚 = risks.睡眠;
    g.g_object.入浴リスク感覚 = risks.入浴;
    g.g_object.トイレリスク感覚 = risks.トイレ;
    // Whatever is not graded safe counts as felt danger, an unknown risk included.
    g.g_object.risk_feel_arr = {.sleep = risks.睡眠.grade != RiskGrade::safe,
                                .wash = risks.入浴.grade != RiskGrade::safe,
                                .toilet = risks.トイレ.grade != RiskGrade::safe};
}

// The first bound that the level reaches wins, so the list must run from hot to cold. A level of 2
// misses 4 and 3 and gives 快適; -2 misses -1 as well and gives 寒. Below -10 there is no word.
const char* 温度目安値表示(int level) {
    constexpr std::pair<int, const char*> words_from[] = {{4, "極暑"}, {3, "暑"},  {0, "快適"},
                                                          {-1, "涼"},  {-3, "寒"}, {-10, "極寒"}};
    for (const auto& [lowest, word] : words_from) {
        if (level >= lowest) return word;
    }
    return "";
}

// A facility before a spring, a spring before a lake, and a lake before the sea.
WashSource wash_source_here(const GameRoot& g) {
    // On the move no source of the place counts, so only drinking water can be left.
    if (turn::is_travelling(g)) return WashSource::none;
    if (const int level = world::level_in_use(g, FacilityKind::シャワー); level > 0) {
        return level == hot_spring_level ? WashSource::hot_spring : WashSource::shower;
    }
    const SpecialTerrain source = best_found_source(g);
    if (source == SpecialTerrain::spring) return WashSource::spring;
    if (source == SpecialTerrain::lake) return WashSource::lake;
    return g.今の地形 == Terrain::beach ? WashSource::sea : WashSource::none;
}

// `prev_入浴type` always holds the source that is not chosen.
void choose_drinking_water(GameRoot& g, bool chosen) {
    ActionScratch& action = g.g_object;
    // The two are swapped only when the choice really changes, so asking twice for the same one
    // does not undo it.
    if (chosen != (action.入浴type == WashSource::drinking_water))
        std::swap(action.入浴type, action.prev_入浴type);
    g.g_bath_select_flag = chosen;
    window(g)["mc_shower.cb"].go_to(chosen ? ticked : unticked);
}

// The source of the place goes in first and drinking water stands by as the other choice, because
// choose_drinking_water only swaps the two. At the sea with water held, an earlier tick is kept;
// with no water held it is cleared. With water held and no source here, the tick is forced. With
// neither, the button is greyed.
void decide_wash_water(GameRoot& g) {
    ActionScratch& action = g.g_object;
    action.入浴type = wash_source_here(g);
    action.prev_入浴type = WashSource::drinking_water;
    action.飲水有flag = base::any_of(g.水入れ容器, [](const WaterContainer& held) { return held.量 > 0; });
    action.飲水only = action.飲水有flag && action.入浴type == WashSource::none;
    action.洗体可能 = action.飲水有flag || action.入浴type != WashSource::none;
    choose_drinking_water(g, action.飲水only || (action.飲水有flag && g.g_bath_select_flag));
    window(g)["mc_shower.btn_decide.mc_btn"].go_to(action.洗体可能 ? ready : greyed);
}

// Steps back by one level: from the choice of a container to the rest window, and from the rest
// window out of resting altogether. `g_gamestatus` tells the two apart.
void 休憩キャンセル(GameRoot& g) {
    g.win_main["mc_list"].hide();
    if (g.g_gamestatus == "洗体使用水選択") {
        close_container_list(g);
        g.list_mode.clear();
        g.g_gamestatus = "休憩コマンド";
        ui::表示処理(g);
    } else {
        g.g_gamestatus = "b休憩コマンド";
        ui::非表示処理(g);
        休憩終了処理(g);
    }
}

void h_休憩キャンセル(GameRoot& g, const stage::Event&) {
    休憩キャンセル(g);
}

// The cancel comes before the script, so in the rest window itself the handlers are already
// unbound when she speaks.
void refuse(GameRoot& g, std::string line) {
    休憩キャンセル(g);
    ui::play_script(g, Script{}.say(std::move(line)));
}

void h_rest_sel_ba(GameRoot& g, const stage::Event&) {
    if (!g.g_object.洗体可能) return refuse(g, "使える水がありません。");
    // While travelling the source is none, so `飲水only` holds too. This test must come before that
    // one, or she would give the wrong reason.
    if (turn::is_travelling(g)) return refuse(g, "移動中は飲み水しか使えません。");
    if (g.g_object.飲水only) return refuse(g, "洗体に使える水は、飲み水しかありません。");
    if (!g.g_object.飲水有flag) return refuse(g, "洗体に使える飲み水がありません。");
    choose_drinking_water(g, !g.g_bath_select_flag);
}

void 洗体使用水選択(GameRoot& g) {
    g.g_gamestatus = "洗体使用水選択";
    window(g).hide();
    open_container_list(g, "洗体", "使用水選択", "選択");
}

}  // namespace

void 休憩コマンド表示(GameRoot& g) {
    g.g_gamestatus = "休憩コマンド";
    core::begin_action(g);
    // The rows, the risks and the wash source all read the facilities in use, so these are
    // refreshed first.
    world::使用設備チェック(g);
    show_facilities(g);
    show_risks(g);
    window(g)["mc_sleep.tf_warm"].set_text(温度目安値表示(turn::拠点温度算出(g)));
    window(g)["mc_shower.tf_warm"].set_text(温度目安値表示(turn::入浴温度算出(g)));
    decide_wash_water(g);

    stage::Element& bar = g.win_main["mc_common"];
    // The crafting window's handler comes off the shared bar before this window's own goes on, so
    // that going back cancels the rest and not a craft.
    for (const char* name : {"btn_back", "btn_back2"}) ui::unbind_button(bar[name], craft::h_make_back);
    ui::bind_button(g, bar["btn_back"], h_休憩キャンセル);
    ui::bind_tap_area(g, window(g)["mc_shower.btn_tappable_ba"], h_rest_sel_ba);
    ui::表示処理(g);
}

void h_rest(GameRoot& g, const stage::Event& event) {
    const std::string& panel = event.current.parent()->name();
    g.g_表示mes.clear();
    // Washing with drinking water needs a container first, so it branches off before the choice
    // counts as decided.
    if (panel == "mc_shower" && g.g_bath_select_flag) return 洗体使用水選択(g);

    ui::decide(g);
    if (panel == "mc_sleep") {
        すやすや(g);
    } else if (panel == "mc_shower") {
        if (!g.g_object.洗体可能) return refuse(g, "洗体で使える水がありません。");
        入浴(g);
    } else {
        // The gauge falls as the need grows, so a high value means no need: with a maximum of 100
        // she refuses at 80 and goes at 79.
        if (g.便意 >= 0.8 * g.最大便意) return refuse(g, "「まだトイレに行きたくないよ。」");
        トイレ(g);
    }
}

void 休憩終了処理(GameRoot& g) {
    ui::unbind_button(g.win_main["mc_common.btn_back"], h_休憩キャンセル);
    ui::unbind_tap_area(window(g)["mc_shower.btn_tappable_ba"], h_rest_sel_ba);
    close_container_list(g);
    ui::reset_gamestatus(g);
}

}  // namespace body
