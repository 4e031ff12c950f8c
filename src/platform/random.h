// Sources of chance.
#pragma once

#include <cstdint>
#include <random>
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

// The same draws for the same seed on every machine; each front end brings its own unguessable bytes.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}

    double uniform() override;

private:
    std::mt19937_64 generator_;
};

}  // namespace platform
