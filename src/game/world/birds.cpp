/*
 * Rolls which birds the nests of the current cell attract, keeps them waiting in `g_tori_arr`
 * until their time has come, and then moves them to `g_mytori_arr`. `鳥待機追加` fills the waiting
 * list, `鳥加入` empties it of the birds that are due and returns the pages that tell of them, and
 * `鳥表示` shows how many have joined.
 */
#include "game/world/birds.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/turn/scene.h"
#include "game/world/island.h"

namespace world {
namespace {

struct Species {
    const char* name;
    int hp;
};

constexpr Numbered<Species, 1, 8> species_table{
    {{{"A", 10}, {"B", 10}, {"C", 10}, {"D", 10}, {"E", 10}, {"F", 10}, {"G", 10}, {"X", 80}}}};

// Each species once, in the order first drawn. Only the better nest draws the last of the table.
std::vector<int> draw_visitors(GameRoot& g) {
    std::vector<int> visitors;
    for (const PlacedFacility& facility : g.設置物リスト[here_id(g)]) {
        const int nest = g.アイテムマスタ[facility.id].nes;
        if (nest != 1 && nest != 2) continue;
        // The start value is rolled once per nest: 0 to 2 birds for the plain nest, 1 to 4 for the
        // better one. Repeated species are dropped below, so fewer may come.
        for (int birds = nest == 1 ? core::rnd(g, 3) - 1 : core::rnd(g, 4); birds > 0; --birds) {
            const int species = core::rnd(g, nest == 1 ? 7 : 8);
            if (!base::contains(visitors, species)) visitors.push_back(species);
        }
    }
    return visitors;
}

}  // namespace

void 鳥待機追加(GameRoot& g) {
    // Birds still waiting from the last roll are lost, also when she is travelling and no new ones
    // are drawn.
    g.g_tori_arr.clear();
    if (turn::is_travelling(g)) return;
    for (int species : draw_visitors(g)) {
        if (base::count(g.g_mytori_arr, species, &CompanionBird::id) > 0) continue;
        // Due between 241 and 1240 minutes from now.
        g.g_tori_arr.push_back({.id = species, .t = core::now_minutes(g) + 240 + core::rnd(g, 1000)});
    }
}

Script 鳥加入(GameRoot& g) {
    std::vector<std::string> names;
    // Runs backwards so that erasing an entry does not shift those still to be checked. The names
    // therefore come out last drawn first.
    for (int index = base::count(g.g_tori_arr) - 1; index >= 0; --index) {
        const PendingBird bird = g.g_tori_arr[index];
        if (bird.t > core::now_minutes(g)) continue;
        const Species& species = species_table[bird.id];
        g.g_mytori_arr.push_back({.id = bird.id, .name = species.name, .hp = species.hp});
        names.push_back(base::cat("鳥", species.name));
        base::erase_at(g.g_tori_arr, index);
    }
    if (names.empty()) return {};
    return Script{}
        .command("%p", "鳥表示")
        .say(base::cat(base::join(names, "と"), "が", g.名前, "のもとに飛んできた。"))
        .command("co", "鳥");
}

void 鳥表示(GameRoot& g) {
    stage::Element& counter = g.win_main["mc_mainstat.ic_tori"];
    const int birds = base::count(g.g_mytori_arr);
    const bool unlocked = g.g_cmdopenチェック_obj.tori;
    counter["tf_num"].set_text(base::cat(unlocked ? "× " : "×", birds));
    // Until the feature is unlocked only the number changes and the visibility is left alone.
    if (unlocked) counter.set_visible(birds > 0);
}

}  // namespace world
