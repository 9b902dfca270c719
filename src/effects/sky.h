#pragma once

#include "core/game.h"

namespace effects {

// Starts the animated sky; on the title state it brings in the title screen.
void bgAnimationStart(core::Game& game);

}  // namespace effects
