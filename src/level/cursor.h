#pragma once

#include "core/game.h"
#include "input/game_keys.h"

namespace level {

// The pointing hand. Whenever keys are in use (always on a remote device) the child cannot touch the cards: the arrow keys move the hand
// from card to card and any pick key picks the card under it (core::CursorState::targetCard). The counting
// game also shows it on touch devices, on the card to start with.

// Where, on the canvas, the hand picture drawn at this scale stands to point at the card.
engine::Point handPointFor(const core::Card& card, double handScale);
// The hand's picture and its size at card scale 1.
inline constexpr const char* handPicture = "Images/UI/cursorHand.png";
inline constexpr double handSize = 59;

// Makes the hand for a level, transparent at the canvas origin, on card 1, and listens for the keys that
// move it (raw keys on the "Ouya" store setting, the relayed events on Fire TV).
void createCursor(core::Game& game);
// A game's start: 700 ms later the hand fades in on card 1, or in the counting game on the card with the
// smallest number. On a touch device only the counting game shows it.
void startCursor(core::Game& game);
// Hides the hand at once, removes it and stops listening for its keys.
void removeCursor(core::Game& game);
// Puts the hand on a suitable card, fades it in and opens the input gate. Games call it once their cards
// have settled after a pick.
void showCursor(core::Game& game);
// As showCursor, keeping the hand on the given card when it may stop there (a pick that did nothing).
void showCursorOn(core::Game& game, const core::CardRef& card);
// Puts the hand on a suitable card and fades it in, the input gate as it is.
void revealCursor(core::Game& game);
// As revealCursor, keeping the hand on the card it points at when it may stop there.
void revealCursorOnTarget(core::Game& game);
// Fades the hand out, the input gate as it is.
void concealCursor(core::Game& game);
// A pick handler that accepts a key pick: the hand fades out and the gate closes until showCursor.
void hideCursorForPick(core::Game& game);

// The key handler that moves the hand.
void trackCursor(core::Game& game, const input::GameKey& key);
// The card (its index, from 1) that an arrow key ("left", "right", "up", "down") takes the hand to from the
// card at index; index itself when the hand stays.
int cursorNeighbour(const core::Game& game, const std::string& arrow, int index);
// Whether the hand may stop on a card: shown, upright (floating and wiggling cards are never upright) and
// taking picks (a card already placed in an equation takes none).
bool eligibleForCursor(const core::Card& card);

}  // namespace level
