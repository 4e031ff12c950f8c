#include "server/host/builtin.h"

#include "server/host/listener.h"
#include "server/host/stores.h"
#include "server/service.h"

namespace server {

// Only the one game asks the built-in server, its requests minutes apart, and no page of any origin may: not
// even one that a name of its own has made this machine's. Each further worker would keep a stack and a cache
// of freed memory of its own, which grow as it takes its turn at the larger requests.
constexpr int workers = 2;
// The game reads the replies in the same process: compressing them would cost time and save nothing.
constexpr bool gzips = false;

struct Builtin::Parts {
    explicit Parts(const Options& options)
        : service(options, open_stores(options)),
          listener(service, "127.0.0.1", 0, {.workers = workers, .gzips = gzips, .origins = {.own = false}}) {
    }

    Service service;
    Listener listener;
};

Builtin::Builtin(BuiltinOptions options) : parts_(std::make_unique<Parts>(options)) {}

Builtin::~Builtin() = default;

std::string Builtin::url() const {
    return parts_->listener.url();
}

}  // namespace server
