/*
 * Keeps timers in a list in order of creation. Each frame first gathers those that are due, sorts
 * them, then runs their actions through the guard, and last drops the ended ones.
 */
#include "engine/timers.h"

#include <algorithm>

#include "engine/clock_tolerance.h"

namespace engine {

TimerHandle Timers::after(double ms, std::function<void()> action, double now, int iterations,
                          std::optional<Ref<DisplayObject>> owner) {
    std::uint64_t id = nextId_++;
    // A negative delay counts as 0, and a negative iteration count becomes 0, which repeats
    // forever.
    timers_.push_back(Timer{now + std::max(0.0, ms), now, false, std::max(0, iterations), id, std::max(0.0, ms),
                            std::move(action), std::move(owner)});
    return {id};
}

Timers::Timer* Timers::find(std::uint64_t id) {
    for (auto& timer : timers_) {
        if (timer.id == id) return &timer;
    }
    return nullptr;
}

void Timers::cancel(TimerHandle handle) {
    if (Timer* timer = find(handle.id)) {
        // Only marked, since an action may cancel while fireDue holds positions in the list.
        timer->cancelled = true;
        cancelledSinceSweep_ = true;
    }
}

bool Timers::isPending(TimerHandle handle) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& timer) { return timer.id == handle.id && !timer.cancelled; });
}

void Timers::fireDue(double now) {
    // Positions stay valid while the actions run: they only add timers at the end or mark them cancelled.
    due_.clear();
    for (std::size_t at = 0; at < timers_.size(); ++at) {
        const Timer& timer = timers_[at];
        bool startedThisFrame = timer.createdAt + timeEpsilon >= now;
        // The tolerance absorbs rounding: a 100 ms timer from time 0 fires on frame 6 even if that
        // frame's time falls a hair short.
        if (!timer.cancelled && !startedThisFrame && timer.due <= now + timeEpsilon) due_.push_back({timer.due, timer.id, at});
    }
    std::sort(due_.begin(), due_.end());
    bool anyEnded = false;
    for (const Due& entry : due_) {
        Timer* timer = &timers_[entry.at];
        // An action that ran earlier in this loop may have cancelled it.
        if (timer->cancelled) {
            anyEnded = true;
            continue;
        }
        if (timer->owner && !*timer->owner) {
            timer->cancelled = anyEnded = true;
            continue;
        }
        bool last = timer->remaining == 1;
        if (last) {
            // Marked before the action runs, so isPending is already false inside a timer's last
            // call.
            timer->cancelled = anyEnded = true;
        } else {
            if (timer->remaining > 1) --timer->remaining;
            // Stepping from the due time keeps the pace: a 25 ms timer from 0 fires at 33.3, then
            // at 50 ms. The minimum step moves a zero interval forward too.
            timer->due += std::max(timer->interval, timeEpsilon * 10);
        }
        // The action may add timers, which can move the list: it is moved out and, to repeat, back.
        auto action = std::move(timer->action);
        guard_.run("timer callback", action);
        if (!last) timers_[entry.at].action = std::move(action);
    }
    if (anyEnded || cancelledSinceSweep_) std::erase_if(timers_, [](const Timer& timer) { return timer.cancelled; });
    cancelledSinceSweep_ = false;
}

}  // namespace engine
