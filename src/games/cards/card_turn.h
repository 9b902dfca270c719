#pragma once

#include <functional>

#include "core/game.h"

namespace games {

enum class CardSide { face, back };

// Turning a card: its picture narrows to an edge, is replaced by a new picture of the other side (drawn
// above the other cards, in the same slot of the card list), which widens again. A tappable card gets the
// game's tap on its new picture. turned runs when the new picture is up.
void turnCard(core::Game& game, const core::CardRef& card, CardSide side, bool tappable,
              std::function<void()> turned = {});
// The second half of a turn to the back, for a card whose first half the caller ran; then backFlipped.
void showBack(core::Game& game, const core::CardRef& card);
// Makes a card that has turned to its back tappable again.
void backFlipped(core::Game& game, const core::CardRef& card);

// The picture of the current card back and of a card's face.
// A matching card's picture, face up or down.
inline constexpr double matchingCardWidth = 69;
inline constexpr double matchingCardHeight = 86;

std::string backImage(const core::Game& game);
std::string faceImage(const core::Card& card);

// Whether the card is among the picked cards.
bool isPicked(const core::Game& game, const core::Card& card);
// The card in slot index of the list (from 1), or nothing.
core::CardRef cardInSlot(const core::Game& game, int index);

// Every card still in play and not picked turns face up (tappable only in traditional matching) ...
void flipAll(core::Game& game);
// ... or face down again, tappable; the faces are no longer all shown and the idle clock restarts.
void flipAllOver(core::Game& game);
// The hint card in slot index turns back unless the child picked it.
void flipOneOver(core::Game& game, int index);

}  // namespace games
