/*
 * Fills the travel panel with the pace of a step, her experience of the route and the time left,
 * turning the first two into coloured grades.
 */
#include "game/world/travel.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/world/grade.h"
#include "game/world/route.h"

namespace world {
namespace {

constexpr int minutes_per_step = 25;

Grade memory_grade(int experience) {
    if (experience == 0) return {"無", Grade::white};
    if (experience <= 2) return {"低", Grade::white};
    return experience <= 4 ? Grade{"中", Grade::yellow} : Grade{"高", Grade::orange};
}

// Takes the progress of a single step, unlike time_left, which takes the sum so far.
Grade pace_grade(double progress) {
    if (progress == 1) return {"良", Grade::yellow};
    return progress >= 0.8 ? Grade{"中", Grade::white} : Grade{"悪", Grade::blue};
}

std::string time_left(const TravelState& journey, double progress) {
    if (journey.移動経験num == 0) return "不明";
    // With 6 steps in theory and 2 walked, 4 times 25 gives 100 minutes. Getting lost can take her
    // past the theory, hence the floor of zero.
    return base::cat(base::round_int(std::max(journey.必要歩数理論値 - progress, 0.0) * minutes_per_step),
                     "分");
}

}  // namespace

void 移動参考情報作成表示(GameRoot& g, double progress) {
    if (g.g_cmdopenチェック_obj.移動説明 != TravelTutorial::explained) return;
    stage::Element& panel = g.win_main["mc_mainstat.mc_exp1"];
    show_grade(panel["tf_val1"], pace_grade(step_progress(g)));
    show_grade(panel["tf_val2"], memory_grade(g.g_obj2.移動経験num));
    panel["tf_val3"].set_text(time_left(g.g_obj2, progress));
    panel.show();
}

}  // namespace world
