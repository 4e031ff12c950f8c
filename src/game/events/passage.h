// The story's words stand in prose/, apart from its rules. A passage has one line of the message window
// to a line of source, and:
//
//     @         alone on a line, starts a new page
//     + text    is shown, and also kept in the action log
//     {name}    is the heroine's given name
//     {}        is the next of the values that the teller inserts
//
// Only the passage decides where pages break; what is inserted is always plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/script.h"

struct GameRoot;

namespace events {

using Passage = std::string_view;
using Inserts = std::vector<std::string>;

Script tell(GameRoot& g, Passage passage, const Inserts& inserts = {});

// The same, and all of it goes to the action log as one entry.
Script tell_and_log(GameRoot& g, Passage passage, const Inserts& inserts = {});

// A thought of the heroine's: a page of its own, which the action log keeps.
Script remark(GameRoot& g, Passage passage);

}  // namespace events
