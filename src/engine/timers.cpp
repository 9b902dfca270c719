#include "engine/timers.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double timeEpsilon = 1e-6;
}

TimerHandle Timers::after(double ms, std::function<void()> action, double now, int iterations,
                          std::optional<Ref<DisplayObject>> owner) {
    std::uint64_t id = nextId_++;
    timers_.push_back(Timer{id, now + std::max(0.0, ms), std::max(0.0, ms), std::max(0, iterations),
                            std::move(action), std::move(owner), now});
    return {id};
}

Timers::Timer* Timers::find(std::uint64_t id) {
    for (auto& timer : timers_) {
        if (timer.id == id) return &timer;
    }
    return nullptr;
}

void Timers::cancel(TimerHandle handle) {
    if (Timer* timer = find(handle.id)) timer->cancelled = true;
}

bool Timers::isPending(TimerHandle handle) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& timer) { return timer.id == handle.id && !timer.cancelled; });
}

void Timers::fireDue(double now) {
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& timer : timers_) {
        bool startedThisFrame = timer.createdAt + timeEpsilon >= now;
        if (!timer.cancelled && !startedThisFrame && timer.due <= now + timeEpsilon) due.emplace_back(timer.due, timer.id);
    }
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        Timer* timer = find(id);
        if (!timer || timer->cancelled) continue;
        if (timer->owner && !*timer->owner) {
            timer->cancelled = true;
            continue;
        }
        bool last = timer->remaining == 1;
        if (last) {
            timer->cancelled = true;
        } else {
            if (timer->remaining > 1) --timer->remaining;
            timer->due += std::max(timer->interval, timeEpsilon * 10);
        }
        // The action may add or cancel timers, which can move the vector: call a copy.
        auto action = last ? std::move(timer->action) : timer->action;
        guard_.run("timer callback", action);
    }
    std::erase_if(timers_, [](const Timer& timer) { return timer.cancelled; });
}

}  // namespace engine
