#pragma once

#include <optional>

#include "engine/runtime.h"

namespace engine {

// Teardown helpers for the slots screens keep their objects and handles in: each undoes what the slot
// holds, if anything, and empties it, so a teardown may run twice or on a screen only half built.

template <class T>
void removeAndForget(Ref<T>& object) {
    if (object) object->removeSelf();
    object.reset();
}

template <class Handle>
void cancelAndForget(Runtime& rt, std::optional<Handle>& handle) {
    if (handle) rt.cancel(*handle);
    handle.reset();
}

inline void removeAndForget(Runtime& rt, std::optional<FrameListenerHandle>& listener) {
    if (listener) rt.removeFrameListener(*listener);
    listener.reset();
}

}  // namespace engine
