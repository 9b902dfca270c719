#pragma once

#include "core/game.h"

namespace games {

// The things of a counting question light up one after another, in reading order, each with its count
// spoken ("one", "two", ... or by fives and tens for pictures of groups), starting now. The count is a
// voice of the question: a pick or a replay cuts it, as it cuts the question.
void countPicturesAloud(core::Game& game);

// Whether the question asks to count the things it shows.
bool countsPictures(const core::Game& game);

}  // namespace games
