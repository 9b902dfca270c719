/*
 * Draws attention to one unpicked card, by shaking it or by turning it face up for a while. Both
 * hints choose through chooseHintCard, so they share prevWiggle and neither repeats the other's
 * last card. The shake keeps its state in cardGame.wiggle: startWiggle fills it, and animateActors
 * advances it each frame until the duration passes and the listener is dropped.
 */
#include "games/cards/card_hints.h"

#include <vector>

#include "content/channels.h"
#include "games/cards/card_turn.h"
#include "level/sound_player.h"

namespace games {

namespace {

constexpr double wiggleMs = 700;
constexpr double startVelocity = -0.4;  // degrees per ms
constexpr double firstFrameMs = 10;
constexpr double damping = 0.5 * 30;    // the velocity kept, per ms of frame
constexpr double stiffness = 0.005;

void stopWiggleFrames(core::Game& game) {
    auto& wiggle = game.cardGame.wiggle;
    wiggle.animateActors.reset();
}

}  // namespace

int chooseHintCard(core::Game& game) {
    auto& state = game.cardGame;
    // A uniform draw among the cards that qualify: the same odds as drawing until one does, and it cannot
    // spin when none does.
    std::vector<int> candidates;
    // Slots count from 1, which leaves 0 free to mean no card.
    for (int i = 1; i <= static_cast<int>(state.cards.size()); ++i) {
        auto card = cardInSlot(game, i);
        if (card && card->object && card->object->alpha != 0 && !isPicked(game, *card) && i != game.drawMemory.prevWiggle)
            candidates.push_back(i);
    }
    // This also happens when the last card left is the one hinted before; prevWiggle then stays as
    // it is.
    if (candidates.empty()) return 0;
    int chosen = candidates[static_cast<std::size_t>(game.rt.random().range(1, static_cast<int>(candidates.size())) - 1)];
    game.drawMemory.prevWiggle = chosen;
    return chosen;
}

void wiggle(core::Game& game) {
    level::playReservedChannel(game, game.sounds.wiggleSound, content::channel::hint);
    // With calm motion the hint is heard and no card shakes.
    if (game.savedData.calmMotion) return;
    if (auto card = cardInSlot(game, chooseHintCard(game))) startWiggle(game, card, wiggleMs);
}

void flipOne(core::Game& game) {
    level::playReservedChannel(game, game.sounds.attentionSound, content::channel::hint);
    int index = chooseHintCard(game);
    auto card = cardInSlot(game, index);
    if (!card) return;
    auto& state = game.cardGame;
    turnCard(game, card, CardSide::face, true);
    game.kindState.matching().flipped = index;
    state.showAgainTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, game.tunables.timeToShowAll,
                                            [&game, index] { flipOneOver(game, index); }));
}

void startWiggle(core::Game& game, const core::CardRef& card, double duration) {
    if (!card || !card->object) return;
    auto& wiggle = game.cardGame.wiggle;
    wiggle.wiggler = card;
    card->object->rotation = 0;
    wiggle.velocity = startVelocity;
    wiggle.startTime = game.rt.now();
    wiggle.duration = duration;
    wiggle.targetPosition = {card->object->x, card->object->y};
    // Zero marks the first frame, which animateActors then treats as 10 ms long: -0.4 × 10 turns
    // the card to -4 degrees.
    wiggle.animPrevTime = 0;
    // A listener still held from a running wiggle is reused, so the swing is not advanced twice a
    // frame.
    if (!wiggle.animateActors && game.layers.cardGroup)
        wiggle.animateActors = game.rt.own(game.rt.addFrameListenerFor(game.layers.cardGroup, [&game] { animateActors(game); }));
}

void animateActors(core::Game& game) {
    auto& wiggle = game.cardGame.wiggle;
    if (!wiggle.wiggler || !wiggle.wiggler->object) {
        stopWiggleFrames(game);
        return;
    }
    auto& object = *wiggle.wiggler->object;
    double t = game.rt.now();
    if (wiggle.animPrevTime == 0) wiggle.animPrevTime = t - firstFrameMs;
    double dt = t - wiggle.animPrevTime;
    wiggle.animPrevTime = t;
    object.rotation += wiggle.velocity * dt;
    // The end comes by the clock, wherever the swing stands, so the card is put upright at its
    // starting place.
    if (t - wiggle.startTime > wiggle.duration) {
        object.rotation = 0;
        object.x = wiggle.targetPosition.x;
        object.y = wiggle.targetPosition.y;
        object.xScale = object.yScale = 1;
        wiggle.wiggler.reset();
        stopWiggleFrames(game);
        return;
    }
    // Half the velocity is kept over a 30 ms frame, and the spring pulls against the tilt:
    // velocity -0.4 at -12 degrees becomes -0.2 + 0.06 = -0.14.
    wiggle.velocity = (damping / dt) * wiggle.velocity - stiffness * object.rotation;
}

}  // namespace games
