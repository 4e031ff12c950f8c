/*
 * Fills the exploration panel with the name of the lookout in use and three coloured grades: the
 * land's development, how well the cell is trodden and the expected gathering. The grades are
 * worked out afresh from GameRoot at every call. 探索lv表示非表示 also decides whether the panel is
 * visible, while 開拓情報更新 only writes its fields.
 */
#include "game/world/exploration.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/turn/scene.h"
#include "game/world/facilities.h"
#include "game/world/grade.h"

namespace world {
namespace {

constexpr Grade poor{"悪", Grade::blue};
constexpr Grade fair{"中", Grade::white};
constexpr Grade good{"良", Grade::yellow};
constexpr Grade fine{"優", Grade::orange};
constexpr Grade superb{"極", Grade::red};

constexpr Numbered<Grade, 1, 4> tread_grades{
    {{{"低", Grade::white}, {"中", Grade::yellow}, {"高", Grade::orange}, {"完", Grade::orange}}}};

stage::Element& panel(GameRoot& g) {
    return g.win_main["mc_mainstat.mc_exp"];
}

Grade development_grade(double efficiency) {
    if (efficiency < 2) return poor;
    if (efficiency < 10) return fair;
    if (efficiency < 60) return good;
    return efficiency < 100 ? fine : superb;
}

// The travelling branch is reached only through 開拓情報更新, since the other entry point returns first.
// A sum of 70 becomes 7 on the move; at a strategy factor of 1 it stays 70 by day and drops to 14
// at night, before the emotion factor.
int gathering_estimate(const GameRoot& g) {
    constexpr Numbered<int, 1, 6> by_level{{50, 60, 70, 50, 50, 50}};
    int estimate = by_level[g.g_探索lv] + core::m_見晴obj.取得pup[level_in_use(g, FacilityKind::見晴台)];
    estimate = turn::is_travelling(g)
                   ? base::to_int(estimate * 0.1)
                   : base::ceil_int(estimate * core::g_strat_ef_arr[base::code(g.g_strat)].p_get);
    if (g.g_時間帯 == TimeBand::night) estimate = base::to_int(estimate * 0.2);
    return base::round_int(estimate * g.g_感情効果obj.入手数up);
}

Grade gathering_grade(int estimate) {
    if (estimate <= 25) return poor;
    if (estimate <= 50) return fair;
    if (estimate <= 78) return good;
    return estimate <= 150 ? fine : superb;
}

void show_lookout(GameRoot& g) {
    const ItemId lookout = g.g_使用設備obj.見晴台.id;
    panel(g)["tf_exp1"].set_text(lookout ? base::cat("* ", g.アイテムマスタ[lookout].name, " 設置") : "");
}

void show_grades(GameRoot& g) {
    show_grade(panel(g)["tf_exp2"], development_grade(開拓効率算出(g)));
    // Levels 5 and 6 share the last of the four grades.
    show_grade(panel(g)["tf_exp3"], tread_grades[std::min(g.g_探索lv, 4)]);
    show_grade(panel(g)["tf_exp15"], gathering_grade(gathering_estimate(g)));
}

}  // namespace

void 探索lv表示非表示(GameRoot& g) {
    if (turn::is_travelling(g)) {
        panel(g).hide();
        return;
    }
    show_lookout(g);
    // Until this flag is set, the lookout line is still refreshed but `show` is not called.
    if (!g.g_cmdopenチェック_obj.開拓) return;
    show_grades(g);
    panel(g).show();
}

void 開拓情報更新(GameRoot& g) {
    show_lookout(g);
    show_grades(g);
}

}  // namespace world
