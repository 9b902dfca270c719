#pragma once

#include <string>

#include "core/game.h"

namespace games {

// The choice and counting games draw their picture cards at this size times the game's card scale.
inline constexpr double pictureCardWidth = 79;
inline constexpr double pictureCardHeight = 99;
// A picture standing in a question's or a sequence's row.
inline constexpr double rowPictureSize = 58;

// A picture card: "Images/" + picture + ".png" in the group, speaking the given word.
core::CardRef pictureCard(core::Game& game, engine::Group& group, const std::string& picture, engine::SoundRef sound);

}  // namespace games
