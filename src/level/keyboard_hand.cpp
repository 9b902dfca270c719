#include "level/keyboard_hand.h"

#include "level/cursor.h"

namespace level {

namespace {

void handFollowsKeys(core::Game& game) {
    auto& state = game.cursorState;
    bool wanted = game.inputMode.keysInUse && game.screenState.buttonsActive && game.screenState.currentState == core::Screen::game;
    if (wanted == state.shownForKeys) return;
    state.shownForKeys = wanted;
    if (wanted) return revealCursorOnTarget(game);
    if (!game.inputMode.keysInUse && state.cursor) {
        // The pointer has taken over: a hand left on screen would point where the child is not.
        state.cursorFade.reset();
        state.cursor->alpha = 0;
        return;
    }
    concealCursor(game);
}

}  // namespace

void followKeys(core::Game& game) {
    auto& state = game.cursorState;
    if (!state.cursor) return;
    state.followKeys = game.rt.own(game.rt.addFrameListenerFor(state.cursor, [&game] { handFollowsKeys(game); }));
}

}  // namespace level
