// How long a recipe list takes to open with every recipe known and 2,000 things held, from the
// snapshot to the first page drawn. The aim is 5 ms.

#include <benchmark/benchmark.h>

#include "base/list.h"
#include "game/craft/window.h"
#include "game/world/inventory.h"
#include "playtest/moves.h"

namespace {

constexpr int things_held = 2000;

// Foods and tools, because each unit of those is a record of its own.
void fill_the_pack(GameRoot& g) {
    while (base::count(g.食べ物詳細) + base::count(g.道具詳細) < things_held) {
        for (const ItemMasterRecord& item : g.アイテムマスタ.all()) {
            if (item.id != 0 && !item.設備) world::place_item(g, item.id);
        }
    }
}

void learn_every_recipe(GameRoot& g) {
    for (const ItemMasterRecord& item : g.アイテムマスタ.all()) {
        if (item.製作) g.g_開示アイテムobj.製作.insert(item.id);
        if (item.料理) g.g_開示アイテムobj.料理.insert(item.id);
    }
    g.器用さ = g.料理の腕 = 999;
}

void open_recipe_list(benchmark::State& state) {
    playtest::Driver driver;
    playtest::reach_title(driver);
    playtest::start_run(driver);
    GameRoot& g = driver.g;
    fill_the_pack(g);
    learn_every_recipe(g);
    g.g_list_filter_flag = true;  // the worst case: every row is judged

    stage::Element& button = g.win_main["mc_make"].numbered("btn_", static_cast<int>(state.range(0)));
    for (auto _ : state) {
        craft::製作料理コマンド表示(g);
        craft::h_makecmd(g, {button, button, {}});
        craft::make_back(g);
        craft::make_back(g);
        g.stage.collect_garbage();
    }
}
BENCHMARK(open_recipe_list)->ArgName("category")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
