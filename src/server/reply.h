// A reply's body. Most of a start-up reply is the same for every player and runs to hundreds of
// kilobytes, so such parts are encoded once and shared, never copied, and compressed once for the
// clients that take gzip.
#pragma once

#include <any>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/form.h"

namespace server {

// URL-encoded variables, each behind an "&".
class Part {
public:
    explicit Part(std::string text) : text_(std::move(text)) {}
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    const std::string& text() const { return text_; }

    // A form of the text that a host keeps with the part, so that it is made once for all the replies
    // that carry it (the HTTP front's, deflated: host/gzip.h): `make(text())`, made when first wanted,
    // the others who want it meanwhile waiting for it. A part keeps one such form, of one type.
    template <class Form, class Make>
    const Form& kept(Make make) const {
        std::call_once(keeping_, [&] { kept_ = Form(make(text_)); });
        return std::any_cast<const Form&>(kept_);
    }

private:
    const std::string text_;
    mutable std::once_flag keeping_;
    mutable std::any kept_;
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
