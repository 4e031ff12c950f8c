// Every random draw of the rules. One seed must give one game, so never draw twice in one
// expression: C++ leaves the order open.
#pragma once

struct GameRoot;

namespace core {

// floor(u * n + 1): 1 to n, and 1 for n = 0.
int rnd(GameRoot& g, int n);

// As `rnd`, but 100 while the resume penalty lasts, using up one unit of it.
int rnd2(GameRoot& g, int n);

// As `rnd`, but 0 for n = 0.
int rnd3(GameRoot& g, int n);

}  // namespace core
