// The desktop or phone around the game.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;

    virtual void request_storage_permission(std::function<void(bool granted)> done) = 0;
    virtual void open_web_page(std::string_view url) = 0;

    // Ends the application once pending database writes are done.
    virtual void quit() = 0;

    // A run is over and the title is back. The screens of the next run will be new ones, so what was
    // kept to paint this one may go.
    virtual void between_runs() = 0;

    // The libraries that this program is made with, one a line, for the credits.
    virtual std::string_view libraries() const = 0;
};

// What a front end keeps to paint a run's screens, each with how to let go of it, which its shell calls
// on between runs.
class KeptForScreens {
public:
    void keeping(std::function<void()> let_go) { let_go_.push_back(std::move(let_go)); }

protected:
    void let_go_of_kept() const {
        for (const auto& let_go : let_go_) let_go();
    }

private:
    std::vector<std::function<void()>> let_go_;
};

}  // namespace platform
