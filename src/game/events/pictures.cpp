/*
 * Decides whether an event picture is due and shows it at most once. Each condition is built from
 * day, time, terrain or shelter level and goes to show_once with the picture's own flag, which is
 * set as the display command is returned.
 */
#include "game/events/pictures.h"

#include <utility>

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/world/facilities.h"

namespace events {
namespace {

Script show_once(bool& shown, int picture, bool condition) {
    // The condition is tested before the flag is set; the other way round, a call on day 9 would
    // use up a picture due from day 10.
    if (!condition || std::exchange(shown, true)) return {};
    return Script{}.command("ef", base::cat("_evcg", picture));
}

}  // namespace

Script ev_cg判定_密林(GameRoot& g) {
    return show_once(g.g_ev_cg表示flag管理obj.id18, 18,
                     g.日数 >= 10 && g.g_時間帯 == TimeBand::night && g.今の地形 == Terrain::forest);
}

Script ev_cg判定_はまべ(GameRoot& g) {
    return show_once(g.g_ev_cg表示flag管理obj.id19, 19,
                     g.日数 >= 15 && g.g_時間帯 == TimeBand::day && g.今の地形 == Terrain::beach);
}

Script ev_cg判定_就寝前(GameRoot& g) {
    const int shelter = world::level_in_use(g, FacilityKind::シェルター);
    return show_once(g.g_ev_cg表示flag管理obj.id20, 20, g.日数 >= 30 && base::is_one_of(shelter, 6, 7));
}

Script ev_cg判定_温泉(GameRoot& g) {
    return show_once(g.g_ev_cg表示flag管理obj.id22, 22, g.g_時間帯 == TimeBand::night);
}

Script travel_picture(GameRoot& g) {
    return show_once(g.g_ev_cg表示flag管理obj.id23, 23, true);
}

}  // namespace events
