#pragma once

#include <string>

#include "core/game.h"

namespace menus {

// The keys on a touch build's menu screens (the title, the parents' menu and any screen without keys of its
// own; not a level): while keys are in use a hand points at one button, the arrows take it to the nearest button
// that way, and the pick key presses the button as a finger would, held as long as the key is (so holding
// it on "For Parents" opens the gate). Nothing of it runs on a remote build.
void listenForMenuKeyHand(core::Game& game);

// The button the keys would press first on this screen, or none: "play" wherever it is shown, else the
// first in reading order, Back last.
engine::Ref<engine::DisplayObject> menuKeyHandStart(const core::Game& game);
// The button an arrow ("left", "right", "up", "down") takes the focus to from `from`; `from` itself when
// there is none that way.
engine::Ref<engine::DisplayObject> menuKeyHandNeighbour(const core::Game& game, const engine::Ref<engine::DisplayObject>& from,
                                                     const std::string& arrow);

}  // namespace menus
