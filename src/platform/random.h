// Sources of chance.
#pragma once

#include <string>

namespace platform {

class Random {
public:
    virtual ~Random() = default;

    // In [0, 1), for the rules.
    virtual double uniform() = 0;

    // Unguessable, for keys.
    virtual std::string secure_bytes(int count) = 0;
};

}  // namespace platform
