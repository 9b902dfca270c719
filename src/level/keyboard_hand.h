#pragma once

#include "core/game.h"

namespace level {

// A touch build's hand for the keys: while keys are in use it is out whenever the cards take picks (on the
// card it pointed at, or where a remote build would put it), and it goes when they stop or when a touch or
// a mouse move takes over. The games' own moments for the hand still hold; this only fills the moments a
// touch build has none for. It lives as long as the level's hand.
void followKeys(core::Game& game);

}  // namespace level
