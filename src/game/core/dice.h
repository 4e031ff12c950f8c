// Every random draw of the rules. One seed must give one game, so never draw twice in one
// expression: C++ leaves the order open.
#pragma once

#include <utility>

#include "base/list.h"

struct GameRoot;

namespace core {

// floor(u * n + 1): 1 to n, and 1 for n = 0.
int rnd(GameRoot& g, int n);

// As `rnd`, but 100 while the resume penalty lasts, using up one unit of it.
int rnd2(GameRoot& g, int n);

// As `rnd`, but 0 for n = 0.
int rnd3(GameRoot& g, int n);

// Whether `rnd` of 100 is at most `percent`. It always draws.
inline bool chance(GameRoot& g, double percent) {
    return rnd(g, 100) <= percent;
}

// The value with `rnd` of the spread added or taken off, by a coin. The usual spread is half the value.
int vary(GameRoot& g, int value, int spread);
int vary(GameRoot& g, int value);

// A position in a list that is not empty, and the entry at one.
template <class List>
int pick_index(GameRoot& g, const List& list) {
    return rnd(g, base::count(list)) - 1;
}

template <class List>
auto pick(GameRoot& g, const List& list) {
    return list[pick_index(g, list)];
}

// Takes such an entry out of the list.
template <class List>
auto take_random(GameRoot& g, List& list) {
    const int index = pick_index(g, list);
    auto entry = std::move(list[index]);
    base::erase_at(list, index);
    return entry;
}

template <class List>
void shuffle(GameRoot& g, List& list) {
    for (int last = base::count(list) - 1; last > 0; --last)
        std::swap(list[last], list[rnd(g, last + 1) - 1]);
}

// The position of the first weight whose running sum reaches `roll`, or -1. The sum keeps only its
// whole part after each addition.
template <class Weights>
constexpr int weighted_index(const Weights& weights, int roll) {
    int sum = 0;
    for (int index = 0; index < base::count(weights); ++index) {
        sum = static_cast<int>(sum + weights[index]);
        if (sum >= roll) return index;
    }
    return -1;
}

}  // namespace core
