// What eating and drinking both do to her stomach.
#pragma once

#include <string>

struct GameRoot;

namespace body {

// Queues what is to be digested in `minutes`. Effort can burn the first amount, but not the second.
void queue_digestion(GameRoot& g, double burnable, double lasting, int minutes);

// Adds to the stomach ache, whose chance the caller has raised already, and rolls its onset.
// Returns the line of a rumbling stomach, or the empty text.
std::string upset_stomach(GameRoot& g, double rise);

// Hard mode makes every illness build up faster.
double illness_factor(const GameRoot& g);

}  // namespace body
