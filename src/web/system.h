// The small services of the browser: chance, the storage permission, opening a web page and quitting.
#pragma once

#include <functional>

#include "platform/random.h"
#include "platform/shell.h"
#include "platform/timers.h"

namespace web {

// Unguessable bytes from the browser's crypto.getRandomValues.
std::string secure_random_bytes(int count);

class SeededRandom : public platform::SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : platform::SeededRandom(seed) {}

    std::string secure_bytes(int count) override { return secure_random_bytes(count); }
};

class Shell : public platform::Shell, public platform::KeptForScreens {
public:
    Shell(platform::Timers& timers, std::function<void()> on_quit)
        : timers_(timers), on_quit_(std::move(on_quit)) {}

    // The origin's storage is there to use. Persistent storage is asked for as well; a browser that
    // refuses it may clear the storage when the phone runs short of space, and the game plays on.
    void request_storage_permission(std::function<void(bool)> done) override;
    void open_web_page(std::string_view url) override;  // in a new tab
    // A page cannot close itself, so it shows that the game is closed, with a button to play again.
    void quit() override;

    void between_runs() override;
    std::string_view libraries() const override;

private:
    platform::Timers& timers_;
    std::function<void()> on_quit_;
};

}  // namespace web
