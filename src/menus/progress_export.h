#pragma once

#include <string>

#include "core/game.h"

namespace menus {

// Writes every answer the child's log and its archive hold, oldest first, as a CSV file of its own in the
// user's documents folder (the data folder when there is none, or when writing there fails) and returns
// what the page tells the parent: where the file went, or why it could not be written.
std::string exportAnswers(core::Game& game, const core::Child& child);

}  // namespace menus
