/*
 * Steps a timer queue by hand with advance_to and checks when, and in what order, its callbacks
 * run.
 */
#include "platform/timer_queue.h"

#include <gmock/gmock.h>

#include "base/text.h"

using platform::TimerId;

class Timers : public testing::Test {
protected:
    std::function<void()> note(std::string what) {
        return [this, what] { log += base::cat(what, timers.now(), " "); };
    }

    platform::TimerQueue timers;
    std::string log;
};

TEST_F(Timers, RunEveryTickThatIsDueInOrderAndAtItsOwnMoment) {
    // Ticks fall at 5, 10 and 15; completion at 15 starts a 1 ms timer, due at 16 and still run by
    // the same advance.
    timers.start({.interval_ms = 5, .repeats = 3, .on_tick = note("tick"), .on_complete = [&] {
                      timers.after(1, note("next"));
                  }});
    timers.after(10, note("other"));
    timers.advance_to(100);
    EXPECT_EQ(log, "tick5 tick10 other10 tick15 next16 ");
    EXPECT_FALSE(timers.next_due());
}

TEST_F(Timers, StoppedFromTheirLastTickNeverComplete) {
    // Declared first because the tick's lambda captures it by reference and reads it only after
    // start has returned the id.
    TimerId id;
    id = timers.start({.interval_ms = 5, .on_tick = [&] { timers.stop(id); }, .on_complete = note("done")});
    timers.advance_to(100);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(id);
}

TEST_F(Timers, OfNoLengthStillComeLater) {
    timers.after(0, note("now"));
    EXPECT_EQ(log, "");
    timers.advance_to(0);
    EXPECT_EQ(log, "now0 ");
}

TEST_F(Timers, ThatOnlyDecorateDoNotKeepTheGameBusy) {
    timers.start({.interval_ms = 500, .repeats = 0, .ambient = true});
    EXPECT_FALSE(timers.busy());
    timers.after(1, {});
    EXPECT_TRUE(timers.busy());
}
