// Tracks whether the player is typing in a text field, so that the back key leaves her alone.
#pragma once

#include <string_view>

struct GameRoot;

namespace ui {

// Starts or ends the tracking of the form "edit_name", "enter_trans_code" or "mail_form".
void solve_text_edit(GameRoot& g, std::string_view form, bool on);

}  // namespace ui
