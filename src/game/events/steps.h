// What the steps of all the story chains share. A step is armed by drawing the exploration degree that
// it waits for; an exploration that finds the cell's degree there fires it. Arming lasts for one stay.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/core/script.h"
#include "game/core/state/chains.h"

struct GameRoot;

namespace events {

// Arming. The degree drawn is always above the cell's present one.
int 必要探索度算出(GameRoot& g, const Requirement& requirement);

void queue_check(GameRoot& g, SpotCheck check);

// For a step that exploring finds in the queue.
template <class Step>
void arm(GameRoot& g, Step& step, SpotCheck check) {
    step.探索度 = 必要探索度算出(g, step._探索度arr);
    queue_check(g, check);
}

// For a step that exploring tests by its own flag.
template <class Step>
void arm(GameRoot& g, Step& step) {
    step.探索度 = 必要探索度算出(g, step._探索度arr);
    step.now_f = true;
}

// Those that more than one occasion arms. Each does nothing at a cell that is not its own.
void arm_treasure(GameRoot& g);
void arm_radar_spot(GameRoot& g);
void arm_submarine(GameRoot& g);

// Disarm the steps of the extended chains, and of the normal ones.
void now_fリセット(GameRoot& g);
void now_fリセット_基本(GameRoot& g);

bool extended_chains_on(const GameRoot& g);
bool is_here(const GameRoot& g, Cell cell);
bool reached(const GameRoot& g, double degree);

// The degree for a step that is to come again after a little more exploring.
double further_on(GameRoot& g, int spread);

// Firing.

// Asks the steps in turn, and stops at the first that returns pages.
Script first_to_speak(GameRoot& g, std::initializer_list<Script (*)(GameRoot&)> steps);

// The fight begins when the script has been read. In this kind no landslide or storm can carry her off.
void start_undisturbed_battle(GameRoot& g, AnimalId enemy);

// Each marks the item in the collection. `give` makes a plain item's count 1, and `give_another` raises it.
void give(GameRoot& g, ItemId id);
void give_another(GameRoot& g, ItemId id);

// Sets a boat or the dolphin down at her cell, and returns the page that unlocks escaping.
Script give_escape_means(GameRoot& g, ItemId id);

enum class DiaryEvent {
    first_hut = 10,
    dog = 20,
    call_for_help = 40,
    treasure = 50,
    mummy = 60,
    suitcase = 70,
    sonar = 80,
    pirates = 90,
};
void note_in_diary(GameRoot& g, DiaryEvent event);

enum class Ending {
    raft = 11,
    rescue = 12,
    sand_of_time = 13,
    submarine = 14,
    king = 15,
    poachers_boat = 16,
    pirate_ship = 17,
    helicopter = 18,
    dolphin = 19,
};

// Records that the run is won, and returns `story` between the two pages that end it.
Script ending_pages(GameRoot& g, Ending ending, std::string_view name, const Script& story);

// A cell as notes and maps name it.
std::string point_text(Cell cell);

}  // namespace events
