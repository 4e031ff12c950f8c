// The game server, run inside the game's own process on a free loopback port, so that the whole game
// works offline with no set-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "settings/settings.h"

namespace server {

struct BuiltinOptions {
    std::string data_dir;  // exists already
    settings::Settings settings;

    // For repeatable tests: a clock in seconds since 1970, and a seed for everything drawn by chance.
    std::function<std::int64_t()> clock;
    std::optional<std::uint64_t> seed;
};

// Answers from construction to destruction. Throws std::runtime_error when it cannot start.
class Builtin {
public:
    explicit Builtin(BuiltinOptions options);
    ~Builtin();

    std::string url() const;  // "http://127.0.0.1:PORT/"

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
