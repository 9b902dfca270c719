#pragma once

#include "core/game.h"

namespace app {

// Fills the answer hook: every pick becomes one record in the playing child's answer log, the bot's
// marked as the bot's.
void fillAnswerHook(core::Game& game);

}  // namespace app
