// A client whose answers come from the machine's own loop, such as a reply off the network, with each
// answer handed to the game as a step (steps.h). The client itself answers whoever calls it, so a caller
// of its own, such as a test, can wait for it in a loop of its own.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/http.h"
#include "platform/key_store.h"
#include "platform/steps.h"

namespace platform {

class SteppedHttp : public Http {
public:
    SteppedHttp(Http& client, Steps& steps) : client_(client), steps_(steps) {}

    void post(HttpRequest request, Completion done) override {
        client_.post(std::move(request),
                     [&steps = steps_, done = std::move(done)](std::optional<std::string> body) {
                         steps.answer(done, std::move(body));
                     });
    }

private:
    Http& client_;
    Steps& steps_;
};

class SteppedKeyStore : public KeyStore {
public:
    SteppedKeyStore(KeyStore& store, Steps& steps) : store_(store), steps_(steps) {}

    void read(std::string entry, std::function<void(std::optional<std::string> key)> done) override {
        store_.read(std::move(entry),
                    [&steps = steps_, done = std::move(done)](std::optional<std::string> key) {
                        steps.answer(done, std::move(key));
                    });
    }
    void write(std::string entry, std::string key, std::function<void(bool ok)> done) override {
        store_.write(std::move(entry), std::move(key),
                     [&steps = steps_, done = std::move(done)](bool ok) { steps.answer(done, ok); });
    }

private:
    KeyStore& store_;
    Steps& steps_;
};

}  // namespace platform
