#pragma once

#include <string>

#include "core/game.h"

namespace menus {

// The rate prompt: counts this start and shows the prompt when it is due and within its limit.
void alertLinkNew(core::Game& game, const core::AlertLinkValues& values, const std::string& url);

}  // namespace menus
