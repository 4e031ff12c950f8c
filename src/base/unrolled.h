// A loop written out at compile time: for code such as a hash's rounds, where each step must know its
// place as a constant (its function, its words, its turn) and keep its state in locals.
#pragma once

#include <type_traits>
#include <utility>

namespace base {

// Calls `step(std::integral_constant<int, i>{})` for each i from 0 to count - 1, in order.
template <int count, class Step>
void unrolled(Step&& step) {
    [&]<int... index>(std::integer_sequence<int, index...>) {
        (step(std::integral_constant<int, index>{}), ...);
    }(std::make_integer_sequence<int, count>{});
}

}  // namespace base
