#pragma once

#include "engine/display.h"

namespace engine {

// The teardown of a slot a screen keeps an object in: removes what it holds, if anything, and empties it,
// so a teardown may run twice or on a screen only half built. (Handles end themselves: see Owned.)

template <class T>
void removeAndForget(Ref<T>& object) {
    if (object) object->removeSelf();
    object.reset();
}

}  // namespace engine
