#pragma once

#include "core/game.h"

namespace core {

// Opens the input gate: every handler ignores input while it is closed.
inline void makeButtonsActive(Game& game) {
    if (!game.screenState.buttonsActive) game.screenState.pickableSinceMs = game.rt.now();
    game.screenState.buttonsActive = true;
}

}  // namespace core
