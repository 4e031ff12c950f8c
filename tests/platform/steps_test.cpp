/*
 * Drives platform::Steps with a clock set by hand and checks the order in which handlers, timers,
 * answers and faults run. The fixture writes every event into one log string, so a single
 * comparison shows both what ran and in what order. Once a fault has halted a Steps object it runs
 * nothing more, so tests go on with a fresh one or let the fault come last.
 */
#include "platform/steps.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "base/text.h"

namespace {

// A front end's clock that the test sets, and the alarm that it would set.
class Clock : public platform::Steps {
public:
    std::int64_t time = 0;
    std::optional<std::int64_t> alarm;
    std::optional<std::int64_t> wait;  // what a front end's alarm would wait
    using platform::Steps::least_sleep_ms;

protected:
    std::optional<std::int64_t> clock() const override { return time; }
    // Records what would be set instead of setting it; a halted clock has no alarm at all.
    void set_alarm() override {
        alarm = halted() ? std::nullopt : next_due();
        wait = alarm_wait();
    }
};

class Steps : public testing::Test {
protected:
    Steps() {
        clock.after_dispatch = [this] { log += "after "; };
        clock.on_fault = [this](const std::string& error) { log += base::cat("fault:", error, " "); };
    }

    // The logged time is the one that Steps has reached, not the clock's: a timer due at 5 logs 5
    // even if it runs when the clock already shows 10.
    std::function<void()> note(std::string what) {
        return [this, what] { log += base::cat(what, clock.now(), " "); };
    }

    Clock clock;
    std::string log;
};

TEST_F(Steps, BringTheClockUpToDateRunTheirOwnTimersAndEndWithTheFrontEnd) {
    clock.after(5, note("due"));
    clock.time = 10;
    clock.dispatch([&] {
        note("handler")();
        clock.after(0, note("zero"));
        clock.after(30, note("later"));
    });
    // The overdue timer runs before the handler and the zero timer still within the same step,
    // before the closing call. The timer of 30 set at 10 leaves the alarm at 40.
    EXPECT_EQ(log, "due5 handler10 zero10 after ");
    EXPECT_EQ(clock.alarm, 40);
}

TEST_F(Steps, TheAlarmWaitsForTheNextTimerButNeverLessThanARefresh) {
    clock.time = 10;
    clock.dispatch([&] { clock.after(30, note("later")); });
    EXPECT_EQ(clock.wait, 30);
    clock.dispatch([&] { clock.after(3, note("soon")); });
    // The new timer is only 3 away, so the wait is raised to the least sleep. At 13 it has run,
    // and the one due at 40 is 27 away.
    EXPECT_EQ(clock.wait, Clock::least_sleep_ms);
    clock.time = 13;
    clock.dispatch([] {});
    EXPECT_EQ(clock.wait, 27);
    clock.halt();
    EXPECT_EQ(clock.wait, std::nullopt);

    Clock idle;
    idle.dispatch([] {});
    EXPECT_EQ(idle.wait, std::nullopt);
}

// An error of the program's own says what it is; one of anything else that the step called, as a page's
// script in the browser, is a fault all the same.
TEST_F(Steps, AFaultEndsTheGameAndNothingOfItRunsAfter) {
    const struct {
        std::function<void()> failing;
        std::string told;
    } cases[] = {
        {[] { throw std::runtime_error("broken"); }, "fault:broken "},
        {[] { throw 7; }, base::cat("fault:", platform::Steps::unknown_fault, " ")},
    };
    for (const auto& [failing, told] : cases) {
        Clock faulting;
        // Copying on_fault makes each case's own clock write to the shared log.
        faulting.on_fault = clock.on_fault;
        log.clear();
        faulting.after(5, note("due"));
        faulting.dispatch(failing);
        EXPECT_EQ(log, told);
        EXPECT_TRUE(faulting.halted());
        EXPECT_FALSE(faulting.stepping());
        EXPECT_EQ(faulting.alarm, std::nullopt);
        // The timer due at 5 is overdue by now, yet neither it nor the handler nor the answer may
        // add to the log.
        faulting.time = 10;
        faulting.dispatch(note("handler"));
        faulting.answer(std::function<void(int)>([&](int) { log += "answer "; }), 1);
        EXPECT_EQ(log, told);
    }
}

TEST_F(Steps, WithinAStepArePartOfIt) {
    clock.dispatch([&] {
        clock.dispatch(note("inner"));
        note("outer")();
    });
    clock.dispatch([&] {
        clock.dispatch([] { throw std::runtime_error("inner"); });
        note("unreached")();
    });
    // An inner dispatch runs at once and shares the outer step's single closing call. Its fault
    // ends the outer handler too, and is told only once.
    EXPECT_EQ(log, "inner0 outer0 after fault:inner ");
}

TEST_F(Steps, AnAnswerIsAStepOfItsOwnButNeverWithinTheCallThatAskedForIt) {
    const std::function<void(int)> done = [&](int value) { log += base::cat("answer", value, " "); };
    clock.answer(done, 1);
    clock.dispatch([&] {
        clock.answer(done, 2);
        log += "asked ";
    });
    // Outside a step the answer runs at once; asked for within one, it waits until that step has
    // closed, then gets a step and closing call of its own.
    EXPECT_EQ(log, "answer1 after asked answer2 after ");

    // On a virtual clock the caller runs the game itself, so an answer waits for the clock.
    platform::Steps virtual_clock;
    virtual_clock.answer(done, 3);
    EXPECT_EQ(log, "answer1 after asked answer2 after ");
    // Moving to the time it already has is enough to release the answer.
    virtual_clock.advance_to(0);
    EXPECT_EQ(log, "answer1 after asked answer2 after answer3 ");
}

TEST_F(Steps, WithNobodyToTellAFaultGoesOnToTheCaller) {
    platform::Steps virtual_clock;
    // Without on_fault the exception reaches the caller with its type kept, but the step is still
    // closed and the game halted.
    EXPECT_THROW(virtual_clock.dispatch([] { throw std::runtime_error("broken"); }), std::runtime_error);
    EXPECT_FALSE(virtual_clock.stepping());
    EXPECT_TRUE(virtual_clock.halted());
    platform::Steps other;
    EXPECT_THROW(other.dispatch([] { throw 7; }), int);
}

}  // namespace
