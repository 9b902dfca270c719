#pragma once

#include <cstdint>

namespace engine {

// A handle names one timer, tween or listener. Each kind is its own type, so a handle of one kind can
// never cancel or remove something of another kind, even when their numbers are equal.
template <class Kind>
struct Handle {
    std::uint64_t id = 0;
    bool operator==(const Handle&) const = default;
};

using TimerHandle = Handle<struct TimerKind>;
using TweenHandle = Handle<struct TweenKind>;
using FrameListenerHandle = Handle<struct FrameListenerKind>;
using TouchListenerHandle = Handle<struct TouchListenerKind>;
using KeyListenerHandle = Handle<struct KeyListenerKind>;
using EventListenerHandle = Handle<struct EventListenerKind>;

}  // namespace engine
