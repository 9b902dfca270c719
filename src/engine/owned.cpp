/*
 * Connects each kind of handle to the part of the runtime that knows it, the overload being picked
 * by the handle's type. Timers, tweens and frame listeners end at the runtime itself, the other
 * listeners at its events. Owned calls these, so its header needs Runtime only by name.
 */
#include "engine/owned.h"

#include "engine/runtime.h"

namespace engine {

void end(Runtime& rt, TimerHandle handle) { rt.cancel(handle); }
void end(Runtime& rt, TweenHandle handle) { rt.cancel(handle); }
void end(Runtime& rt, FrameListenerHandle handle) { rt.removeFrameListener(handle); }
void end(Runtime& rt, TouchListenerHandle handle) { rt.events().removeListener(handle); }
void end(Runtime& rt, KeyListenerHandle handle) { rt.events().removeListener(handle); }
void end(Runtime& rt, EventListenerHandle handle) { rt.events().removeListener(handle); }
void end(Runtime& rt, const AnyListenerHandle& handle) { rt.events().removeListener(handle); }

// Owned::running asks these because a holder keeps its handle even after the timer has fired.
bool stillRuns(const Runtime& rt, TimerHandle handle) { return rt.timers().isPending(handle); }
bool stillRuns(const Runtime& rt, TweenHandle handle) { return rt.tweens().isRunning(handle); }
bool stillRuns(const Runtime& rt, FrameListenerHandle handle) { return rt.isListening(handle); }
bool stillRuns(const Runtime& rt, TouchListenerHandle handle) { return rt.events().isListening(handle); }
bool stillRuns(const Runtime& rt, const AnyListenerHandle& handle) { return rt.events().isListening(handle); }

}  // namespace engine
