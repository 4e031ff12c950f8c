// The game server, run inside the game's own process on a free loopback port, so that the whole game
// works offline with no set-up.
#pragma once

#include <memory>
#include <string>

#include "server/options.h"

namespace server {

using BuiltinOptions = Options;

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
