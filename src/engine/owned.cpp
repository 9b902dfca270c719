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

}  // namespace engine
