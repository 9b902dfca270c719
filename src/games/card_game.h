#pragma once

#include <functional>
#include <string>

#include "core/game.h"
#include "input/game_keys.h"

namespace games {

// The steps the card games share: the question lines, the slide in from the right, arming input, the
// pick keys and the star burst of a card that is done.

// Whether a remote key picks the card under the hand. The arrows move the hand, "buttonY" repeats the
// instruction, "back" leaves the game; the others do nothing in a game.
bool isPickKey(const std::string& keyName);

// The question lines, off screen to the right, showing the two lines (centred and opaque).
void showQuestionLines(core::Game& game, const std::string& first, const std::string& second);
// "Touch" becomes "Pick" (and "touch" "pick") on a remote device, where nothing is touched.
std::string deviceWording(const core::Game& game, std::string line);

// The card group and the question lines slide in; on a touch device the back button fades in.
void slideInCards(core::Game& game);
// A pick during the slide ends it: the group jumps to where it was going.
void finishSlide(core::Game& game);

// 550 ms after the slide starts the cards take touches (attachCards) and the gate opens: at once on a
// touch device, 700 ms later on a remote device, which from then on passes its keys to onKey.
void armInput(core::Game& game, std::function<void()> attachCards, std::function<void(const input::GameKey&)> onKey);

// The question lines fade away when a game is won.
void fadeOutQuestionLines(core::Game& game);
// The stars that burst from a card at its place on screen.
void starBurst(core::Game& game, const engine::DisplayObject& card);
// The level's idle clock stops for a won game.
void stopIdleClock(core::Game& game);

}  // namespace games
