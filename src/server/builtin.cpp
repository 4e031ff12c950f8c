/*
 * Holds a service and its listener behind a pointer, so that the header needs neither type.
 */
#include "server/builtin.h"

#include "server/listener.h"
#include "server/service.h"

namespace server {

struct Builtin::Parts {
    explicit Parts(Options options) : service(std::move(options)), listener(service, "127.0.0.1", 0) {}

    // Declared before the listener, which refers to it and so must be destroyed first.
    Service service;
    Listener listener;
};

Builtin::Builtin(BuiltinOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {}

Builtin::~Builtin() = default;

std::string Builtin::url() const {
    return parts_->listener.url();
}

}  // namespace server
