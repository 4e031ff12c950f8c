// The small services of the desktop: chance, the browser and quitting.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include "desktop/data_folder.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/timers.h"

namespace desktop {

// The same draws for the same seed on every machine.
class SeededRandom : public platform::Random {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}

    double uniform() override;
    std::string secure_bytes(int count) override;  // from the system, whatever the seed

private:
    std::mt19937_64 generator_;
};

class Shell : public platform::Shell {
public:
    Shell(const DataFolder& folder, platform::Timers& timers) : folder_(folder), timers_(timers) {}

    void request_storage_permission(std::function<void(bool)> done) override;
    void open_web_page(std::string_view url) override;
    void quit() override;

    // Lets go of what was kept for the run's screens, then gives the heap's free pages back.
    void between_runs() override;
    std::string_view libraries() const override;
    // What keeps something for the screens: it is called on to let go of it between runs.
    void keeping(std::function<void()> let_go) { let_go_.push_back(std::move(let_go)); }

private:
    const DataFolder& folder_;
    platform::Timers& timers_;
    std::vector<std::function<void()>> let_go_;
};

// Makes SIGTERM and SIGINT leave the event loop, like closing the window.
void quit_on_signals();

}  // namespace desktop
