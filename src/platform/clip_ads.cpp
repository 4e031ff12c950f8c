/*
 * Shows a clip on the stage as a rewarded video, with a countdown in seconds. `show` uses up the
 * loaded state, puts the screen up and starts a one-second timer, whose ticks redraw the screen
 * until the last one closes it. The listener is told through timers of no length, so it never
 * hears back within the call that caused the news.
 */
#include "platform/clip_ads.h"

#include "base/text.h"

namespace platform {
namespace {

constexpr int seconds_a_slide = 3;

class ClipPlacement : public AdPlacement {
public:
    ClipPlacement(stage::Stage& stage, Timers& timers, AdListener listener)
        : stage_(stage), timers_(timers), listener_(std::move(listener)) {}

    ~ClipPlacement() override { take_down(); }

    void load() override {
        later([this] {
            loaded_ = true;
            tell(listener_.on_loaded);
        });
    }

    bool loaded() const override { return loaded_; }

    void show() override {
        // Refusing a second `show` leaves the screen that is up, and its countdown, untouched.
        if (!loaded_ || screen_) return later([this] { tell(listener_.on_error); });
        loaded_ = false;
        screen_ = &stage_.root().add("ad_clip", "mc_ad");
        (*screen_)["btn_close"].listen(stage::On::release, 0, [this](const stage::Event&) { close(false); });
        seconds_shown_ = 0;
        draw();
        countdown_ = timers_.start({.interval_ms = 1000, .repeats = 0, .on_tick = [this] { next_second(); }});
    }

private:
    // Reads the clip on the screen, so `screen_` must be set. Four frames make 12 seconds.
    int length_in_seconds() const { return (*screen_)["mc_slides"].frame_count() * seconds_a_slide; }

    // Of 12 seconds, ticks 1 to 11 redraw and the twelfth closes with the reward.
    void next_second() { ++seconds_shown_ < length_in_seconds() ? draw() : close(true); }

    void draw() {
        (*screen_)["mc_slides"].go_to(seconds_shown_ / seconds_a_slide + 1);
        (*screen_)["tf_seconds"].set_text(base::cat(length_in_seconds() - seconds_shown_));
    }

    void close(bool watched) {
        take_down();
        // Queued before the closing, so that timers kept in starting order tell of the reward
        // first.
        if (watched) later([this] { tell(listener_.on_rewarded); });
        later([this] { tell(listener_.on_closed); });
    }

    void take_down() {
        timers_.stop(countdown_);
        if (screen_) screen_->remove();
        screen_ = nullptr;
    }

    void later(std::function<void()> action) {
        // The weak pointer expires with the placement, so an action still waiting then does
        // nothing instead of using a dead `this`.
        timers_.after(0, [alive = std::weak_ptr(alive_), action = std::move(action)] {
            if (!alive.expired()) action();
        });
    }

    // By value, because the listener may destroy this placement.
    static void tell(std::function<void()> notification) {
        if (notification) notification();
    }

    stage::Stage& stage_;
    Timers& timers_;
    AdListener listener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
    bool loaded_ = false;
    stage::Element* screen_ = nullptr;
    TimerId countdown_;
    int seconds_shown_ = 0;
};

}  // namespace

std::unique_ptr<AdPlacement> ClipAds::create_placement(std::string_view, AdListener listener) {
    return std::make_unique<ClipPlacement>(stage_, timers_, std::move(listener));
}

}  // namespace platform
