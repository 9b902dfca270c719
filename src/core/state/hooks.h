#pragma once

#include <functional>
#include <utility>

namespace core {

// Calls that run up the layers (a lower module starting what a higher one owns). The app fills every
// slot when it builds the game; an empty slot does nothing.
struct Hooks {
    std::function<void()> showTitle;   // the sky's start brings in the title screen
    std::function<void()> backButton;  // what the on-screen back button does (a touch build's Escape key)
};

// Runs a hook when it is filled.
template <typename Slot, typename... Args>
void callHook(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

}  // namespace core
