// The game advances only in steps: a tap, a key, a timer's tick or an answer of the machine, one at a time
// on the game's thread. A step first brings the clock up to date, so that what fell due meanwhile has run,
// then runs its handler and the timers of no length that the handler started, and ends with what the front
// end does after every step (collecting the stage's garbage, asking for a frame). An error that escapes a
// step is a fault of the program: it goes to `on_fault`, and after it nothing of the game runs any more.
//
// A front end derives its clock from this, runs every event of its own through `dispatch`, and has every
// service hand its answers to `answer`, so that each answer is a step however the machine delivers it.
// On its own the clock is virtual and moves only by `advance_to`: tests and the test driver run the game
// themselves, as if in one long step, and an answer then waits for the clock like any timer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/timer_queue.h"

namespace platform {

class Steps : public TimerQueue {
public:
    // Runs `handler` as one step of the game. Called within a step, the handler is a part of that step.
    void dispatch(const std::function<void()>& handler);

    // Hands the game `done(values...)`, the answer to something that it asked for, as a step. An answer
    // that comes between steps, from the machine's own loop, is a step at once; one that comes during a
    // step, because the work was done at once or finished in a timer, comes as a timer of no length later
    // in that step, and so never within the call that asked for it.
    template <typename Done, typename... Values>
    void answer(Done done, Values... values) {
        if (!done) return;
        std::function<void()> step = [done = std::move(done), ... values = std::move(values)] {
            done(values...);
        };
        if (stepping_) {
            after(0, std::move(step));
        } else {
            take_step(step, true);
        }
    }

    // Runs at once, within a step, whatever falls due until `time`, and sets the front end's clock that much
    // ahead: inputs handed to the game again, each at the moment that it first came, take no time.
    void fast_forward(std::int64_t time);

    // Nothing of the game runs from now on: after a quit, or a fault.
    void halt();
    bool halted() const { return halted_; }

    // Whether a step is under way.
    bool stepping() const { return stepping_; }
    // How many steps have begun: nothing of the game changes but within one.
    std::uint64_t steps_begun() const { return steps_begun_; }

    std::function<void()> after_dispatch;
    // Told of an error that escaped a step, once. Without it, the error goes on to the caller.
    std::function<void(const std::string& error)> on_fault;
    // What `on_fault` is told of an error that says nothing of itself.
    static constexpr const char* unknown_fault = "an error that the program does not know";

protected:
    // The front end's clock, in milliseconds, or none while the clock is virtual.
    virtual std::optional<std::int64_t> clock() const { return std::nullopt; }
    // The front end's clock is to run `milliseconds` ahead of the machine's from now on.
    virtual void move_clock_ahead(std::int64_t milliseconds) { (void)milliseconds; }
    // Asks the front end to dispatch a step when the next timer falls due (`next_due()`), or not at all
    // once halted. Called after every step and on halting.
    virtual void set_alarm() {}
    // For `set_alarm`: how long from now, in milliseconds, until the next timer falls due, but never less
    // than `least_sleep_ms`, so that ticks that fall due within one screen refresh are run together. None
    // while no timer is due, once halted, or while the clock is virtual.
    std::optional<std::int64_t> alarm_wait() const;
    static constexpr std::int64_t least_sleep_ms = 8;
    // Runs the whole of a step. A front end whose machine can throw through the program what the
    // program's own catching passes by (a browser's script, which a step calls) catches that here and
    // throws it again as an error of the program's own.
    virtual void run(const std::function<void()>& step) { step(); }

private:
    // A step of `handler`; for `an_answer`, a timer of no length instead while the clock is virtual, so
    // that the answer waits for the clock like any timer.
    void take_step(const std::function<void()>& handler, bool an_answer);
    void end_in_fault(const std::string& error);

    bool stepping_ = false;
    bool halted_ = false;
    std::uint64_t steps_begun_ = 0;
};

}  // namespace platform
