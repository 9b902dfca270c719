#pragma once

#include "core/game.h"

namespace input {

// Posted when keys take over from the pointer on a touch build, and when the pointer takes over again.
inline constexpr const char* keysTakeOverEvent = "keysTakeOver";
inline constexpr const char* pointerTakesOverEvent = "pointerTakesOver";

// The touch id of a press that the keys make on a focused button: never a pointer's.
inline constexpr int keyTouchId = 90;

// On a touch build, the keyboard and controllers take over from the pointer and give it back: the first
// press of a playing key turns keys on, and that press only brings the hand out (a screen with keys of its
// own takes it as it is); a touch or a mouse move turns keys off. The back keys go back
// as they always did. A remote build has keys alone and needs none of this.
void loadKeysMode(core::Game& game);

// The screens that answer keys themselves, each in its own way (the carousel turns, the picker and the
// parents' pages move their own hands, the progress page turns to another child): the menus' key hand leaves them alone. A level's hand is the
// level's, and the title and the parents' menu have the menus' key hand.
bool hasKeysOfItsOwn(core::Screen screen);

// Whether a desktop key plays (moves, picks, replays) rather than going back or opening a menu.
bool isPlayingKey(const std::string& keyName);

}  // namespace input
