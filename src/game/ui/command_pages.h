// What the interpreter's command codes do. Each takes the page's argument.
#pragma once

#include <string_view>

#include "game/core/script.h"

struct GameRoot;

namespace ui {

// What becomes of the script once a command has run.
struct Outcome {
    enum class Kind {
        advance,  // on to the next page
        insert,   // the fragment, if there is one, is read next
        splice,   // the fragment takes the page's place, and looking ahead goes on into it
        replace,  // the fragment is all that is left to play
        stop,     // nothing more is played
    };

    Kind kind = Kind::advance;
    Script fragment;
};

// status_pages.cpp
void refresh_status(GameRoot& g, std::string_view group);
void take_damage(GameRoot& g, std::string_view kind);
void revive(GameRoot& g, std::string_view);
Outcome faint_in_hot_spring(GameRoot& g, std::string_view check);

// effect_pages.cpp
void play_effect(GameRoot& g, std::string_view effect);
void shake_screen(GameRoot& g, std::string_view strength);
void show_result(GameRoot& g, std::string_view result);
void show_found_water(GameRoot& g, std::string_view);
void return_to_start(GameRoot& g, std::string_view);

// emotion_page.cpp
Outcome check_emotion(GameRoot& g, std::string_view occasion);

// hazard_pages.cpp
Outcome report_hazards(GameRoot& g, std::string_view question);
void show_new_illnesses(GameRoot& g, std::string_view);
void show_cures(GameRoot& g, std::string_view);
void show_disaster_start(GameRoot& g, std::string_view disaster);
void show_disaster_end(GameRoot& g, std::string_view disaster);

// For the end of a script, which may have lost the page that shows a cure.
void remove_cured_illnesses(GameRoot& g);

}  // namespace ui
