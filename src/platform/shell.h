// The desktop or phone around the game.
#pragma once

#include <functional>
#include <string_view>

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

}  // namespace platform
