// The small services of the desktop: chance, the browser and quitting.
#pragma once

#include <functional>

#include "desktop/data_folder.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/timers.h"

namespace desktop {

class SeededRandom : public platform::SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : platform::SeededRandom(seed) {}

    std::string secure_bytes(int count) override;  // from the system, whatever the seed
};

class Shell : public platform::Shell, public platform::KeptForScreens {
public:
    Shell(const DataFolder& folder, platform::Timers& timers) : folder_(folder), timers_(timers) {}

    void request_storage_permission(std::function<void(bool)> done) override;
    void open_web_page(std::string_view url) override;
    void quit() override;

    // Lets go of what was kept for the run's screens, then gives the heap's free pages back.
    void between_runs() override;
    std::string_view libraries() const override;

private:
    const DataFolder& folder_;
    platform::Timers& timers_;
};

// Makes SIGTERM and SIGINT leave the event loop, like closing the window.
void quit_on_signals();

}  // namespace desktop
