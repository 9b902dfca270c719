#include "games/cards/peek_button.h"

#include "content/channels.h"
#include "games/cards/card_turn.h"
#include "level/sound_player.h"

namespace games {

void peekPressed(core::Game& game) {
    auto& board = game.kindState.matching();
    auto& state = game.cardGame;
    if (state.showAgainTimer) {
        state.showAgainTimer.reset();
        // An open hint card now closes with the others; its own turn-back is gone for good, so a pick of
        // it must not cancel the peek's.
        board.flipped = 0;
    }
    if (!board.showAllCards) {
        flipAll(game);
        level::playReservedChannel(game, game.sounds.cardHopSound, content::channel::hop);
    }
    board.showAllCards = true;
}

void peekReleased(core::Game& game) {
    auto& state = game.cardGame;
    state.showAgainTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, game.tunables.timeToShowAll, [&game] {
        game.cardGame.showAgainTimer.reset();
        flipAllOver(game);
    }));
}

bool peek(core::Game& game, const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::began) {
        // The release counts wherever the finger leaves the screen.
        game.rt.events().setFocus(event.id, game.cardGame.peekButton);
        peekPressed(game);
    }
    if (event.phase == engine::TouchPhase::ended || event.phase == engine::TouchPhase::cancelled) peekReleased(game);
    return true;
}

}  // namespace games
