// Rewarded videos.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

struct AdListener {
    std::function<void()> on_loaded;
    std::function<void()> on_error;     // the video could not be loaded or shown
    std::function<void()> on_rewarded;  // it was watched to the end
    std::function<void()> on_closed;    // always last, watched or not
};

// Once destroyed, which its own listener may do, a placement reports nothing more.
class AdPlacement {
public:
    virtual ~AdPlacement() = default;

    virtual void load() = 0;
    virtual bool loaded() const = 0;
    virtual void show() = 0;  // uses up the loaded video
};

class Ads {
public:
    virtual ~Ads() = default;

    virtual bool supported() const = 0;
    virtual void set_up() = 0;
    virtual bool offers_rewarded_videos() const = 0;
    virtual std::unique_ptr<AdPlacement> create_placement(std::string_view unit_id, AdListener listener) = 0;
};

}  // namespace platform
