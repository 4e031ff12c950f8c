// How long a list takes to open with every recipe known and 2,000 things held: a recipe list from the
// snapshot to the first page drawn, a recipe page, and the lists of food, water and equipment. The aim
// is 5 ms for each.

#include <benchmark/benchmark.h>

#include "base/list.h"
#include "base/text.h"
#include "game/body/eat_window.h"
#include "game/craft/window.h"
#include "game/world/inventory.h"
#include "tools/playtest/moves.h"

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

// A run with a full pack, every recipe known and every list unlocked.
struct Workbench {
    playtest::Driver driver;
    GameRoot& g = driver.g;

    Workbench() {
        playtest::reach_title(driver);
        playtest::start_run(driver);
        fill_the_pack(g);
        learn_every_recipe(g);
        g.g_list_filter_flag = true;  // the worst case: every row is judged
        for (const char* button : {"btn_armo", "btn_defence"}) g.win_main["mc_mainstat"][button].show();
    }
};

void open_recipe_list(benchmark::State& state) {
    Workbench bench;
    GameRoot& g = bench.g;

    stage::Element& button = g.win_main["mc_make"].numbered("btn_", static_cast<int>(state.range(0)));
    for (auto _ : state) {
        craft::製作料理コマンド表示(g);
        craft::h_makecmd(g, {button, button, {}});
        craft::make_back(g);
        craft::make_back(g);
        g.stage.collect_garbage();
    }
    state.counters["held"] = static_cast<double>(base::count(g.食べ物詳細) + base::count(g.道具詳細));
    state.counters["known"] =
        static_cast<double>(g.g_開示アイテムobj.製作.size() + g.g_開示アイテムobj.料理.size());
}
BENCHMARK(open_recipe_list)->ArgName("category")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// From the tap on the first row of a recipe list to the recipe page drawn with its plan.
void open_recipe_page(benchmark::State& state) {
    Workbench bench;
    bench.g.g_list_filter_flag = false;  // some categories have nothing that she can make
    stage::Element& button = bench.g.win_main["mc_make"].numbered("btn_", static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        craft::製作料理コマンド表示(bench.g);
        craft::h_makecmd(bench.g, {button, button, {}});
        state.ResumeTiming();
        bench.driver.tap("win_main.mc_list.li_1.btn_decide");
        state.PauseTiming();
        for (int step = 0; step < 3; ++step) craft::make_back(bench.g);
        bench.g.stage.collect_garbage();
        state.ResumeTiming();
    }
}
BENCHMARK(open_recipe_page)->ArgName("category")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// Raw foods, processed foods and water containers, from the window to the first page drawn.
void open_food_list(benchmark::State& state) {
    Workbench bench;
    const std::string list = base::cat("win_main.mc_eat.btn_", state.range(0));
    for (auto _ : state) {
        body::飲食コマンド表示(bench.g);
        bench.driver.tap(list);
        bench.driver.tap("win_main.mc_common.btn_back");
        bench.driver.tap("win_main.mc_common.btn_back");
        bench.g.stage.collect_garbage();
    }
}
BENCHMARK(open_food_list)->ArgName("list")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void open_equipment_list(benchmark::State& state) {
    Workbench bench;
    const std::string button = state.range(0) == 1 ? "btn_armo" : "btn_defence";
    for (auto _ : state) {
        bench.driver.tap("win_main.mc_mainstat." + button);
        bench.driver.tap("win_main.mc_common.btn_back");
        bench.g.stage.collect_garbage();
    }
}
BENCHMARK(open_equipment_list)
    ->ArgName("weapons_1_armour_2")
    ->DenseRange(1, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
