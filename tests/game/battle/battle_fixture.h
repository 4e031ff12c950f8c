// A heroine of round numbers on the plain island, and an enemy made to measure. With the lowest dice
// every spread adds 1 and every chance comes off; with the highest, half is taken off and none does.
#pragma once

#include <utility>

#include "base/text.h"
#include "game/battle/setup.h"
#include "game/core/tables/ids.h"
#include "game/turn/command_bar.h"
#include "game/world/inventory.h"
#include "tests/game/world/island_fixture.h"

using testing::Contains;
using testing::IsSupersetOf;

class BattleTest : public IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        g.体力 = g.最大体力 = 100;
        g.渇き = g.最大渇き = 100;
        g.睡眠 = g.最大睡眠 = 100;
        g.便意 = g.最大便意;
        g.腕力 = g.敏捷性 = g.攻撃力 = g.最大腕力 = g.最大敏捷性 = 20;
        g.守備力 = 0;
        g.g_cmdopenチェック_obj.投擲 = true;
        g.道具詳細.clear();
        g.持ち物.assign(g.持ち物.size(), 0);
        beast().id = beast_id;
        beast().name = "大きなけもの";
        beast().name0 = "けもの";
        beast().bat_mes = "かみついた。";
    }

    static constexpr AnimalId beast_id = 1;
    AnimalMasterRecord& beast() {
        if (!std::exchange(beast_made_, true)) g.動物マスタ.edit(beast_id) = {};
        return g.動物マスタ.edit(beast_id);
    }

    // At the battle's commands, against exactly these values.
    void face(int hp, int st, int ag, AnimalId enemy = beast_id) {
        core::begin_action(g);
        g.id = enemy;
        battle::start_battle(g);
        g.g_object.e_hp = hp;
        g.g_object.e_st = st;
        g.g_object.e_ag = ag;
        g.g_object.感情変化済み = true;  // her mood stays out of it
        turn::コマンドボタン全消し(g);
        turn::コマンドボタン表示(g);
    }

    RivalRecord& add_rival(int rank_group) {
        g.g_btr_arr.push_back({.name = "浜田 うみ",
                               .name0 = "うみ",
                               .day = 10,
                               .title_id = 1,
                               .hp = 50,
                               .st = 21,
                               .ag = 20,
                               .mhp = 2000,
                               .mst = 200,
                               .mag = 22,
                               .d_hp = 2.5,
                               .d_st = 1,
                               .d_ag = 1,
                               .rank_gr_id = rank_group});
        g.g_btr_alive_jk_rank_arr.push_back(base::count(g.g_btr_arr));
        return g.g_btr_arr.back();
    }

    void face_rival(int index) {
        core::begin_action(g);
        g.g_object.btr = true;
        g.g_object.btr_jk_no_pointer = index;
        battle::start_battle(g);
    }

    std::string command(int button) {
        tap(base::cat("win_main.mc_bat_cmdbtn.btn_", button));
        return read_messages();
    }
    std::string fight() { return command(1); }
    std::string flee() { return command(2); }

    // Taps a button of the second command page, unlocked or not.
    void other_command(int button) {
        if (g.cmd_page == 1) tap("win_main.mc_cmdbtn1.btn_4");
        g.win_main["mc_cmdbtn2"].numbered("btn_", button).show();
        tap(base::cat("win_main.mc_cmdbtn2.btn_", button));
    }

private:
    bool beast_made_ = false;
};
