// The top-level windows of the layout, from the bottom to the top.
#pragma once

#include "stage/element.h"

struct Screens {
    explicit Screens(stage::Stage& display);

    stage::Stage& stage;
    stage::Element& win_back;      // the title picture
    stage::Element& mc_back;       // dims it behind the new-game wizard
    stage::Element& win_title;     // title menu, wizard, records, credits
    stage::Element& win_main;      // everything of a run
    stage::Element& mc_oped;       // the opening and ending pictures
    stage::Element& win_oped_mes;  // their scrolling texts, and other players' diaries
    stage::Element& mc_cover;      // hides everything during start-up
    stage::Element& mc_loading;
    stage::Element& win_dialog;
    stage::Element& win_critical_dialog;  // holds the quit confirmation
};
