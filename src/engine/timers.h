#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/callback_guard.h"
#include "engine/display.h"
#include "engine/handles.h"

namespace engine {

// One-shot and repeating timers of one game. A timer bound to an object stops when the object is removed.
class Timers {
public:
    explicit Timers(CallbackGuard& guard) : guard_(guard) {}

    // Calls action after ms; iterations 0 repeats until cancelled.
    TimerHandle after(double ms, std::function<void()> action, double now, int iterations = 1,
                      std::optional<Ref<DisplayObject>> owner = std::nullopt);
    void cancel(TimerHandle handle);
    bool isPending(TimerHandle handle) const;
    std::size_t count() const { return timers_.size(); }

    // One frame: fires, in due-time order, every timer due at now that existed before this frame began.
    void fireDue(double now);

private:
    // What every frame's scan reads comes first, so that it reads one cache line a timer.
    struct Timer {
        double due;
        double createdAt;
        bool cancelled = false;
        int remaining;  // 0: forever
        std::uint64_t id;
        double interval;
        std::function<void()> action;
        std::optional<Ref<DisplayObject>> owner;
    };
    struct Due {
        double when;
        std::uint64_t id;
        std::size_t at;
        bool operator<(const Due& other) const { return when != other.when ? when < other.when : id < other.id; }
    };
    Timer* find(std::uint64_t id);

    CallbackGuard& guard_;
    std::vector<Timer> timers_;
    std::vector<Due> due_;  // fireDue's list, kept to spare an allocation every frame
    bool cancelledSinceSweep_ = false;  // the list holds cancelled timers to drop
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
