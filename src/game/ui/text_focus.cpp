/*
 * Keeps g_edit_name_win_flag true from a press on a tracked text field until a release elsewhere.
 * Both handlers are bound and unbound by solve_text_edit, which must be called with the same form
 * to end the tracking.
 */
#include "game/ui/text_focus.h"

#include "game/core/binding.h"
#include "game/core/game_root.h"
#include "stage/stage.h"

namespace ui {
namespace {

struct FormField {
    std::string_view form;
    std::string_view path;  // in `win_title`
};

constexpr FormField form_fields[] = {
    {"edit_name", "mc_d1.tf_sei"},
    {"edit_name", "mc_d1.tf_mei"},
    {"enter_trans_code", "mc_move.mc_pass.tf_pass"},
    {"mail_form", "mc_credit.mc0_tweet.tf_tweet"},
};

void selectText(GameRoot& g, const stage::Event&) {
    g.g_edit_name_win_flag = true;
}

void touchanywhere(GameRoot& g, const stage::Event& event) {
    // The release that follows a press on a field arrives here too, so targets named "tf..." leave
    // the flag alone.
    if (!event.target.name().starts_with("tf")) g.g_edit_name_win_flag = false;
}

}  // namespace

void solve_text_edit(GameRoot& g, std::string_view form, bool on) {
    const auto track = [&](stage::Element& element, Handler handler, stage::On event) {
        if (on) {
            core::bind(g, element, handler, event);
        } else {
            core::unbind(element, handler, event);
        }
    };
    for (const FormField& field : form_fields) {
        if (field.form == form) track(g.win_title[field.path], selectText, stage::On::press);
    }
    track(g.stage.root(), touchanywhere, stage::On::release);
    // With the handlers gone, nothing here would clear it later.
    if (!on) g.g_edit_name_win_flag = false;
}

}  // namespace ui
