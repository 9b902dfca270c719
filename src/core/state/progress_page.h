#pragma once

#include <cstddef>

#include "engine/display.h"
#include "engine/events.h"
#include "engine/owned.h"

namespace core {

// The parents' page of one child's progress: built when it comes in, gone when it leaves.
struct ProgressPage {
    engine::Ref<engine::Group> group;
    engine::Ref<engine::Text> exportMessage;  // where the last export went, or why it failed
    std::size_t child = 0;                    // the child shown, an index into the family
    engine::OwnedListener keyListener;        // remote and controller keys, while the page is up
};

}  // namespace core
