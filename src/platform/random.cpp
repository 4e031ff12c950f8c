#include "platform/random.h"

namespace platform {

// The top 53 bits, as many as a double holds: every draw is exact, and below 1.
double SeededRandom::uniform() {
    return static_cast<double>(generator_() >> 11) * 0x1p-53;
}

}  // namespace platform
