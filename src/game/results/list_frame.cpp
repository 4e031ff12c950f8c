/*
 * Opens and closes a shared frame inside `mc_common`: opening resets its controls to a known state
 * and binds the caller's back handler, and closing undoes the binding and hides the frame.
 */
#include "game/results/list_frame.h"

#include "game/core/game_root.h"

namespace results {

stage::Element& open_list_frame(GameRoot& g, Handler back) {
    stage::Element& frame = g.win_main["mc_common"];
    hide_page_controls(g);
    // The frame is shared, so controls that another user may have left showing are hidden
    // explicitly.
    for (const char* name : {"btn_back2", "btn_filter"}) frame[name].hide();
    for (const char* name : {"mc_title", "btn_back"}) frame[name].show();
    core::bind(g, frame["btn_back"], back);
    frame.show();
    g.win_main["mc_cmdwin"].show();
    g.win_main.show();
    return frame;
}

void close_list_frame(GameRoot& g, Handler back) {
    // `back` must be the handler that was given to open_list_frame, or that one stays bound to the
    // button.
    core::unbind(g.win_main["mc_common.btn_back"], back);
    hide_page_controls(g);
    g.win_main["mc_common"].hide();
    g.win_main["mc_cmdwin"].hide();
}

void hide_page_controls(GameRoot& g) {
    for (const char* name : {"btn_left", "btn_left2", "btn_right", "btn_right2", "tf_page"}) {
        g.win_main["mc_common"][name].hide();
    }
}

}  // namespace results
