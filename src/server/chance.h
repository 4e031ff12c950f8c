// Everything that the server draws by chance. It is unguessable unless a test gives a seed. Any thread
// may draw.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "base/list.h"

namespace server {

class Chance {
public:
    explicit Chance(std::optional<std::uint64_t> seed);

    // From 0 to count - 1.
    int below(int count);

    template <class List>
    const auto& one_of(const List& list) {
        return list.at(below(base::count(list)));
    }

    // Players copy it by hand to a new device, so it has no characters that look alike.
    std::string device_id();

private:
    std::mutex mutex_;  // guards the seeded numbers
    std::optional<std::mt19937_64> seeded_;
};

}  // namespace server
