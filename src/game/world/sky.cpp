/*
 * Turns the weather, the hour and her surroundings into short messages. A sign is either the day's
 * own, held in g_kb_obj until its minute comes, or one seen on building a fire or a lookout. The
 * flag f says that the day's sign is still open, and both kbチェック and the lookout close it, so one
 * of them uses it up. Rainbow and umbrella keep their own state.
 */
#include "game/world/sky.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "game/body/slots.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/names.h"
#include "game/craft/tools.h"
#include "game/turn/disaster.h"
#include "game/world/facilities.h"
#include "game/world/island.h"
#include "game/world/neighbours.h"

namespace world {
namespace {

// The values index the message table and are stored as the sign's id, so their order is tied to
// that table.
enum Sign {
    evening_glow = 1,
    sun_halo,
    mackerel_sky,
    hazy_clouds,
    cap_cloud,
    thunderhead,
    rising_smoke,
    drifting_smoke,
    moon_halo,
};

constexpr int rain_uses_per_durability = 10;

bool is_fine(Weather weather) {
    return base::is_one_of(weather, Weather::clear, Weather::sunny);
}

bool sky_is_hidden(const GameRoot& g) {
    return base::is_one_of(g.今の地形, Terrain::forest, Terrain::ruins);
}

bool known_mountain_nearby(const GameRoot& g) {
    return base::any_of(orthogonal(here(g)), [&](Cell cell) {
        // A mountain still hidden on the map does not count, so the sign cannot give it away.
        return cell.on_map() && g.りびーる[cell.id()] && terrain_at(g, cell) == Terrain::mountain;
    });
}

Script sign_line(int sign) {
    return Script{}.say(std::string(core::m_kb_mes_obj[sign]));
}

Script smoke_sign(const GameRoot& g) {
    if (sky_is_hidden(g) || g.天候 == Weather::rain || g.g_仮の天候 == Weather::cloudy) return {};
    // Cloudy weather ahead was ruled out above, so smoke rises before a clear or sunny day and
    // drifts before rain. The day's own sign is not used up.
    return sign_line(is_fine(g.g_仮の天候) ? rising_smoke : drifting_smoke);
}

Script sign_from_lookout(GameRoot& g) {
    // A lookout of level 1 gives 60 percent, level 2 gives 90.
    if (!core::chance(g, 30 + 30 * level_in_use(g, FacilityKind::見晴台)) || !g.g_kb_obj.f) return {};
    const std::vector<int> signs = kbid条件チェック(g);
    if (signs.empty()) return {};
    g.g_kb_obj.id = core::pick(g, signs);
    // Closes the day's sign, so kbチェック will not show another. When no sign fits, the flag stays
    // open.
    g.g_kb_obj.f = false;
    return sign_line(g.g_kb_obj.id);
}

}  // namespace

std::vector<int> kbid条件チェック(const GameRoot& g) {
    const Weather today = g.天候;
    const Weather tomorrow = g.g_仮の天候;
    const bool rain_ahead = tomorrow == Weather::rain;
    const bool daylight = g.時間 < 18;
    // With clear weather today and rain tomorrow, hour 17 offers sun halo, moon halo and
    // thunderhead, plus the cap cloud near a known mountain. At hour 18 the moon halo alone is
    // left, since it has no limit of hours.
    const std::array<std::pair<Sign, bool>, 7> conditions{{
        {evening_glow, today != Weather::rain && is_fine(tomorrow) && g.時間 >= 16 && g.時間 <= 18},
        {sun_halo, is_fine(today) && rain_ahead && daylight},
        {moon_halo, is_fine(today) && rain_ahead},
        {mackerel_sky, today != Weather::clear && tomorrow != today && daylight},
        {hazy_clouds, today != Weather::clear && rain_ahead && daylight},
        {cap_cloud, today != Weather::rain && rain_ahead && daylight && known_mountain_nearby(g)},
        {thunderhead, today == Weather::clear && rain_ahead && daylight},
    }};
    std::vector<int> signs;
    for (const auto& [sign, fits] : conditions) {
        if (fits) signs.push_back(sign);
    }
    return signs;
}

Script kbチェック(GameRoot& g) {
    SkySign& sign = g.g_kb_obj;
    // The sign is dropped and not postponed, even if its minute is still to come.
    if (turn::disaster_in_progress(g) || sky_is_hidden(g)) sign.f = false;
    if (!sign.f || sign.t > core::now_minutes(g)) return {};
    sign.f = false;
    return sign_line(sign.id);
}

Script kbチェック_製作時(GameRoot& g, FacilityKind built) {
    if (turn::disaster_in_progress(g)) return {};
    if (built == FacilityKind::たき火) return smoke_sign(g);
    if (built == FacilityKind::見晴台) return sign_from_lookout(g);
    return {};
}

Script 虹発見判定(GameRoot& g, int minutes) {
    const int now = core::now_minutes(g);
    // Zero means no rainbow. At minute 600 with 30 minutes passed, the rainbow's minute may be 570
    // to 599; 600 itself is not yet within reach.
    if (g.g_虹時間 == 0 || g.g_虹時間 < now - minutes || g.g_虹時間 >= now) return {};
    g.g_虹時間 = 0;
    g.g_object.虹 = true;
    return Script{}.command("虹出").say({"きれいな虹を見つけた！！", g.名前 + "の心がいくらか安らいだ。"});
}

Script ch_umb(GameRoot& g) {
    ToolInstance* umbrella = body::equipped(g, Slot::weapon);
    if (g.天候 != Weather::rain || !umbrella) return {};
    const ItemMasterRecord& item = g.アイテムマスタ[umbrella->id];
    if (item.雨防御効果 == 0) return {};

    // A storm counts even while it is only on its way.
    umbrella->exp_num += g.災害 == Disaster::storm ? 5 : 1;
    // In plain rain the eleventh use costs the first point of durability and leaves a count of 1,
    // so later points go every ten uses. In a storm the third use takes 5, 10, 15 over the limit
    // and leaves 5.
    if (umbrella->exp_num > rain_uses_per_durability) {
        umbrella->exp_num -= rain_uses_per_durability;
        --umbrella->耐久;
    }
    if (umbrella->耐久 > 0) return {};
    // The item's name comes from the master table and not from the tool, so it can still be read
    // after the removal.
    craft::remove_tool(g, *g.装備.weapon);
    return Script{}.say(item.name + "が壊れました。");
}

}  // namespace world
