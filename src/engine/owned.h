#pragma once

#include <optional>
#include <utility>

#include "engine/events.h"
#include "engine/handles.h"

namespace engine {

class Runtime;

// Ends what a handle names: cancels a timer or a tween, removes a listener. One that has already ended
// is left alone, so ending twice is harmless.
void end(Runtime& rt, TimerHandle handle);
void end(Runtime& rt, TweenHandle handle);
void end(Runtime& rt, FrameListenerHandle handle);
void end(Runtime& rt, TouchListenerHandle handle);
void end(Runtime& rt, KeyListenerHandle handle);
void end(Runtime& rt, EventListenerHandle handle);
void end(Runtime& rt, const AnyListenerHandle& handle);
// Whether what a handle names is still to run: a timer not yet fired, a tween moving, a listener called.
bool stillRuns(const Runtime& rt, TimerHandle handle);
bool stillRuns(const Runtime& rt, TweenHandle handle);
bool stillRuns(const Runtime& rt, FrameListenerHandle handle);
bool stillRuns(const Runtime& rt, TouchListenerHandle handle);
bool stillRuns(const Runtime& rt, const AnyListenerHandle& handle);

// A handle that its holder owns: resetting it, giving it another handle or destroying it ends what it
// names. It moves but never copies, so exactly one holder decides when the thing stops, and a screen or
// game that keeps its handles in its own records cannot leave any of them running behind it.
template <class H>
class Owned {
public:
    Owned() = default;
    Owned(Runtime& rt, H handle) : rt_(&rt), handle_(std::move(handle)) {}
    Owned(Owned&& other) noexcept : rt_(other.rt_), handle_(std::exchange(other.handle_, std::nullopt)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset();
            rt_ = other.rt_;
            handle_ = std::exchange(other.handle_, std::nullopt);
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    // Ends what it holds, if anything. The holder is empty before the end runs, so an end that comes back
    // here (a listener removing itself) finds nothing to do.
    void reset() {
        if (!handle_) return;
        H handle = std::move(*handle_);
        handle_.reset();
        end(*rt_, handle);
    }
    // Whether it holds a handle; the thing it names may have finished on its own meanwhile.
    explicit operator bool() const { return handle_.has_value(); }
    const H& operator*() const { return *handle_; }
    // Whether it holds something that has not ended yet.
    bool running() const { return handle_ && stillRuns(*rt_, *handle_); }

private:
    Runtime* rt_ = nullptr;
    std::optional<H> handle_;
};

using OwnedTimer = Owned<TimerHandle>;
using OwnedTween = Owned<TweenHandle>;
using OwnedFrameListener = Owned<FrameListenerHandle>;
using OwnedTouchListener = Owned<TouchListenerHandle>;
using OwnedListener = Owned<AnyListenerHandle>;

}  // namespace engine
