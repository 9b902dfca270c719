#pragma once

#include "core/game.h"

namespace core {

// Opens the input gate: every handler ignores input while it is closed.
inline void makeButtonsActive(Game& game) {
    if (!game.screenState.buttonsActive) game.screenState.pickableSinceMs = game.rt.now();
    game.screenState.buttonsActive = true;
}
// Shuts it: a pick being judged, a game being won, a screen changing.
inline void makeButtonsInactive(Game& game) { game.screenState.buttonsActive = false; }

}  // namespace core
