#pragma once

#include <functional>

#include "core/game.h"
#include "input/game_keys.h"

namespace games {

// Whether a key press may pick a card in the choice games: the arrows move the hand, Y replays the
// instruction, and back, menu and play/pause never pick.
bool isPickKey(const input::GameKey& key);

// The pick handler of a choice game: the card, and whether a key picked it (through the hand).
using PickHandler = std::function<void(core::Game&, const core::CardRef&, bool byKey)>;

// 550 ms after a choice game's set-up its input is armed: the handler on every card's touch and, on a remote
// device, on the game's keys (the card under the hand, for a pick key while the gate is open and the card
// still takes picks); the gate opens at once on a touch device and 700 ms later on a remote one.
void armChoiceInput(core::Game& game, PickHandler handler);
// The start of every accepted pick: the hand fades on a remote device, the gate closes, and a running
// slide-in of the cards ends where it was going.
void acceptPick(core::Game& game);
// A card no longer takes picks.
void stopTaking(core::Card& card);
void stopTakingAll(core::Game& game);

// The card (with its digits) grows to 1.5 times, speaks its word on the next card channel (the instruction
// voice stops first, its pending part cancelled), settles at 1.15 times and hops: 20 up, 25 down. atVoice
// runs when it speaks, onLanding when it lands about 500 ms after the start.
struct PopSteps {
    std::function<void()> atVoice;
    std::function<void()> beforeHop;  // the moment of the hop's start
    std::function<void()> onLanding;
    bool hop = true;                  // false: it stays enlarged after speaking
};
void popCard(core::Game& game, const core::CardRef& card, PopSteps steps);
// The hop alone (20 up over 150 ms, 25 down over 150 ms), with the hop sound when sounded.
void hopCard(core::Game& game, const core::CardRef& card, bool sounded, std::function<void()> onLanding);

// The wrong pick's fall: the cross shows, and card, digits and cross spin away below the screen, then wait
// transparent where they were.
void equationWrong(core::Game& game, const core::CardRef& card);
// The star burst of a right card, at a canvas point.
void starBurst(core::Game& game, engine::Point point);
// Every card still at rest in its row fades out with its digits over 150 ms.
void fadeRestingCards(core::Game& game);
// A card and its digits vanish.
void hideCard(core::Card& card);

// The win step shared by the equation, question and sequence games: the lines, the cards and the game's
// own pictures fade, the idle clock stops, and the praise and the walk begin.
void equationWin(core::Game& game);

}  // namespace games
