// The notes that the student handbook keeps: discoveries, story lines and explanations.
#pragma once

#include <string>

struct GameRoot;

namespace events {

void add_backlog(GameRoot& g, std::string text);

}  // namespace events
