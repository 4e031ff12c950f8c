// A new run in which every command of the body is unlocked, with short ways to set the scene.
#pragma once

#include "base/list.h"
#include "base/text.h"
#include "game/body/containers.h"
#include "game/turn/command_bar.h"
#include "game/turn/illness.h"
#include "game/world/facilities.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "game/world/special_terrain.h"
#include "tests/support/fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Derived tests call the helpers below instead of changing the state by hand, because several
// changes need a recalculation before the game notices them.
class BodyTest : public RunTest {
protected:
    static constexpr double lowest_rolls = 0;
    // Just under 1, so that a draw scaled to a die reaches its top face without going past it.
    static constexpr double highest_rolls = 0.999;

    void SetUp() override {
        RunTest::SetUp();
        g.名前 = "七海";
        g.体力 = g.最大体力 = 200;
        // The maxima are set along with the current values, so she starts with every need full and
        // a test lowers only what it is about.
        g.最大渇き = g.最大睡眠 = g.最大衛生 = g.最大便意 = g.便意 = 100;
        g.渇き = g.睡眠 = g.衛生 = 100;
        g.食べ物詳細.clear();
        g.g_水源地点[world::here_id(g)].clear();
        // Run after the water sources are cleared, so that the terrain data does not keep one that
        // has gone. add_source repeats it for the same reason.
        world::特殊地形チェック_準備(g, g.現在地x, g.現在地y);

        // These flags come before the refresh on the next line, which would otherwise work from
        // the old values.
        g.g_cmdopenチェック_obj.direct_drink = g.g_cmdopenチェック_obj.vis_storage = true;
        turn::飲食内UI表示更新(g);
        for (const char* path : {"mc_rest.mc_fire", "mc_rest.mc_shower", "mc_rest.mc_toilet",
                                 "mc_cmdbtn2.btn_1", "mc_mainstat.btn_armo", "mc_mainstat.btn_defence"}) {
            g.win_main[path].show();
        }
        for (int source = 1; source <= 5; ++source) g.win_main["mc_water"].numbered("btn_", source).show();
    }

    // Paths start inside `win_main`.
    void press(std::string_view path) { tap(base::cat("win_main.", path)); }
    bool can_press(std::string_view path) { return can_tap(base::cat("win_main.", path)); }
    std::string shown(std::string_view path) { return g.win_main[path].text(); }

    void open_rest() { press("mc_cmdbtn1.btn_2"); }
    void open_eat() { press("mc_cmdbtn1.btn_3"); }
    void back() { press("mc_common.btn_back"); }

    std::vector<PlacedFacility>& facilities() { return g.設置物リスト[world::here_id(g)]; }

    void build(std::string_view name, int durability = 0) {
        world::place_facility(g, item(name));
        // Zero keeps the durability given on placing. Any other value is set before the two calls
        // below, which then work with the final figure.
        if (durability > 0) facilities().back().耐久 = durability;
        world::使用設備チェック(g);
        world::reload_pre_inv(g);
    }

    void add_source(SpecialTerrain kind, double amount = 5000, bool found = true) {
        g.g_水源地点[world::here_id(g)].push_back({kind, amount, 9999, found});
        world::特殊地形チェック_準備(g, g.現在地x, g.現在地y);
    }

    void carry(std::string_view name, WaterQuality quality, double amount, int durability = 10) {
        // The fifth field is true exactly when the amount is 0, so an empty container must be
        // given 0 and not a tiny rest.
        g.水入れ容器.push_back({item(name), quality, amount, 1, amount == 0, durability});
    }

    void fall_ill(Illness illness) {
        g.g_病気arr.push_back(illness);
        // Adding to the list only records the illness; this call brings the rest of the state into
        // line with it.
        turn::restore_illnesses(g);
    }
};
