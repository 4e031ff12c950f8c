/*
 * Runs timers against a clock that moves only in `advance_to`. Its loop sets the clock to the
 * earliest due time, ticks that timer and searches afresh, because callbacks may start or stop
 * others.
 */
#include "platform/timer_queue.h"

#include <algorithm>

#include "base/list.h"

namespace platform {

TimerId TimerQueue::start(Timer timer) {
    // A repeating timer of no length would never let the clock move.
    timer.interval_ms = std::max(timer.interval_ms, timer.repeats == 1 ? 0 : 1);
    const std::int64_t due = now_ + timer.interval_ms;
    entries_[++last_id_] = std::make_shared<Entry>(Entry{std::move(timer), due});
    return {last_id_};
}

void TimerQueue::stop(TimerId& id) {
    // Numbers are not given out twice, so the id of a finished timer erases nothing.
    entries_.erase(id.value);
    id = {};
}

bool TimerQueue::running(TimerId id) const {
    return entries_.contains(id.value);
}

void TimerQueue::advance_to(std::int64_t time) {
    for (auto next = earliest(); next != entries_.end() && next->second->due <= time; next = earliest()) {
        now_ = next->second->due;
        tick(next->first);
    }
    // A `time` already past leaves the clock where it is.
    now_ = std::max(now_, time);
}

std::optional<std::int64_t> TimerQueue::next_due() const {
    if (entries_.empty()) return std::nullopt;
    return earliest()->second->due;
}

bool TimerQueue::busy() const {
    return base::any_of(entries_, [](const auto& entry) { return !entry.second->timer.ambient; });
}

// Of timers due together, the one started first.
TimerQueue::Entries::const_iterator TimerQueue::earliest() const {
    return base::min_element(entries_, {}, [](const auto& entry) { return entry.second->due; });
}

void TimerQueue::tick(long id) {
    // Held here because a callback may stop its own timer.
    const std::shared_ptr<Entry> entry = entries_.at(id);
    entry->due += entry->timer.interval_ms;
    // With `repeats` at 0 there is no last tick, and the timer runs until stopped.
    const bool last = entry->timer.repeats > 0 && ++entry->ticks == entry->timer.repeats;
    if (entry->timer.on_tick) entry->timer.on_tick();
    // Nothing left to erase means that `on_tick` stopped the timer, which then does not complete.
    if (last && entries_.erase(id) > 0 && entry->timer.on_complete) entry->timer.on_complete();
}

}  // namespace platform
