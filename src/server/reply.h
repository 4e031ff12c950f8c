// A reply's body. Most of a start-up reply is the same for every player and runs to hundreds of
// kilobytes, so such parts are encoded once and shared, never copied.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/form.h"

namespace server {

// URL-encoded variables, each behind an "&".
using SharedPart = std::shared_ptr<const std::string>;

inline SharedPart share(const protocol::Form& variables) {
    return std::make_shared<const std::string>("&" + variables.encode());
}

struct Reply {
    protocol::Form own;  // always holds `err` when it is sent
    std::vector<SharedPart> shared;

    std::string body() const {
        std::string text = own.encode();
        for (const SharedPart& part : shared) text += *part;
        return text;
    }
};

}  // namespace server
