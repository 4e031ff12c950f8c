/*
 * Turns uniform draws into the whole-number rolls of the rules. The other functions draw through
 * `rnd`, so the number and order of those calls belong to the result of a seed.
 */
#include "game/core/dice.h"

#include "base/number.h"
#include "game/core/game_root.h"

namespace core {

int rnd(GameRoot& g, int n) {
    return base::floor_int(g.platform.random.uniform() * n + 1);
}

// While the penalty lasts nothing is drawn, so the random sequence does not advance.
int rnd2(GameRoot& g, int n) {
    if (g.g_中断調整 <= 0) return rnd(g, n);
    --g.g_中断調整;
    return 100;
}

int rnd3(GameRoot& g, int n) {
    return n == 0 ? 0 : rnd(g, n);
}

int vary(GameRoot& g, int value, int spread) {
    // The amount is drawn before the coin, each in its own statement, which fixes the order.
    const int change = rnd(g, spread);
    return rnd(g, 2) == 1 ? value + change : value - change;
}

// A value of 5 has a spread of 2 and becomes 3, 4, 6 or 7. A value of 1 has a spread of 0, yet
// still moves by 1, to 0 or 2.
int vary(GameRoot& g, int value) {
    return vary(g, value, base::floor_int(value / 2.0));
}

}  // namespace core
