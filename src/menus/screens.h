#pragma once

#include <map>

#include "core/game.h"

namespace menus {

// How each screen goes and comes: title, carousel, parents menu and level. The app hands them to
// changeScreen; a new screen adds its pair here.
std::map<core::Screen, core::ScreenContract> screenContracts();

}  // namespace menus
