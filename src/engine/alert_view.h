#pragma once

#include "engine/device.h"
#include "engine/runtime.h"

namespace engine {

// An alert drawn by the game itself over everything on screen, the same in a desktop window and in a
// browser (which has no message box with several buttons): a dimmed screen, a panel with the title and
// the message, and the buttons in a row. A touch or click on a button answers; the arrow keys move
// between the buttons and Return, Space or a controller's A answers. Nothing behind it takes a touch
// or a key until it is answered.
class AlertView {
public:
    // Shows the alert on the runtime's stage; it goes when answered.
    static void show(Runtime& runtime, const AlertRequest& alert);
};

}  // namespace engine
