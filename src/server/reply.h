// A reply's body. Most of a start-up reply is the same for every player and runs to hundreds of
// kilobytes, so such parts are encoded once and shared, never copied, and compressed once for the
// clients that take gzip.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/form.h"

namespace server {

// A text deflated on its own, so that it may follow any other in one stream: by the HTTP front
// (host/gzip.h), the one host that compresses.
struct Deflated {
    std::string bytes;
    std::uint32_t crc = 0;  // of the text, as gzip's trailer reckons it
};

// URL-encoded variables, each behind an "&".
class Part {
public:
    explicit Part(std::string text) : text_(std::move(text)) {}
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    const std::string& text() const { return text_; }

    // Made when first wanted; the others who want it meanwhile wait for it.
    const Deflated& deflated() const;

private:
    const std::string text_;
    mutable std::once_flag deflating_;
    mutable Deflated deflated_;
};

using SharedPart = std::shared_ptr<const Part>;

inline SharedPart share(const protocol::Form& variables) {
    return std::make_shared<const Part>("&" + variables.encode());
}

struct Reply {
    protocol::Form own;  // always holds `err` when it is sent
    std::vector<SharedPart> shared;

    std::string body() const {
        std::string text = own.encode();
        for (const SharedPart& part : shared) text += part->text();
        return text;
    }
};

}  // namespace server
