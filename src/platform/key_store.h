// Where the database key is kept between runs.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class KeyStore {
public:
    virtual ~KeyStore() = default;

    // A locked keyring cannot be told from a missing entry. So while a database exists, getting no
    // key is an error, and never a reason to make a new one.
    virtual void read(std::string entry, std::function<void(std::optional<std::string> key)> done) = 0;
    virtual void write(std::string entry, std::string key, std::function<void(bool ok)> done) = 0;
};

}  // namespace platform
