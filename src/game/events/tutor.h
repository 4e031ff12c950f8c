// The mechanics of one unlock: set its flag, show its panels, queue its buttons to sparkle when their bar
// is next drawn, and gather its explanation. unlock.cpp says when each happens.
#pragma once

#include <initializer_list>

#include "game/core/script.h"
#include "game/core/state/events.h"
#include "game/events/passage.h"

struct GameRoot;

namespace events {

using UnlockFlag = bool CommandUnlockFlags::*;

// An element of `win_main`, and the queue in which it waits to sparkle.
struct Control {
    int queue;
    const char* panel;
    const char* name;
};

namespace control {
inline constexpr Control rest{sparkle_queue::first_page, "mc_cmdbtn1", "btn_2"};
inline constexpr Control eat{sparkle_queue::first_page, "mc_cmdbtn1", "btn_3"};
inline constexpr Control other_actions{sparkle_queue::first_page, "mc_cmdbtn1", "btn_4"};
inline constexpr Control make{sparkle_queue::first_page, "mc_cmdbtn1", "btn_5"};
inline constexpr Control water_on_the_way = make;  // the travel bar uses that slot for water
inline constexpr Control handbook{sparkle_queue::first_page, "mc_cmdbtn1", "btn_param"};
inline constexpr Control water{sparkle_queue::second_page, "mc_cmdbtn2", "btn_1"};
inline constexpr Control travel{sparkle_queue::second_page, "mc_cmdbtn2", "btn_3"};
inline constexpr Control fishing{sparkle_queue::second_page, "mc_cmdbtn2", "btn_4"};
inline constexpr Control escape{sparkle_queue::second_page, "mc_cmdbtn2", "btn_5"};
inline constexpr Control traps{sparkle_queue::second_page, "mc_cmdbtn2", "btn_6"};
inline constexpr Control throwing{sparkle_queue::battle_bar, "mc_bat_cmdbtn", "btn_3"};
inline constexpr Control weapon{sparkle_queue::first_page, "mc_mainstat", "btn_armo"};
inline constexpr Control armour{sparkle_queue::first_page, "mc_mainstat", "btn_defence"};
inline constexpr Control emotion{sparkle_queue::first_page, "mc_mainstat", "ic_feeling"};
inline constexpr Control birds{sparkle_queue::first_page, "mc_mainstat", "ic_tori"};
inline constexpr Control special_terrain{sparkle_queue::first_page, "mc_mainstat", "mc_geo"};
inline constexpr Control exploration_panel{sparkle_queue::exploration_panel, "mc_mainstat", "mc_exp"};
}  // namespace control

struct Tutor {
    GameRoot& g;
    Script script{};

    // True once a run: the first time that the condition holds. It shows the flag's panels.
    bool unlocks(UnlockFlag flag, bool condition = true);

    void explain(Passage passage, std::initializer_list<Control> sparkling = {});
    void sparkle(std::initializer_list<Control> controls);
    void show(const Control& control);
};

}  // namespace events
