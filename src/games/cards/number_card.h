#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace games {

// The x of each digit of a number card, the first at 0: one step apart, closer where a 1 stands beside
// another digit (a 1 is narrow).
std::vector<double> numberCardDigitXs(const std::string& digits);
// The digit group's shift from the card's centre, so that a leading 1 does not leave the number off centre.
engine::Point numberCardTextOffset(const std::string& digits);

// A number card for a number of one to three digits, at the game's card scale: the blank card and then its
// digit group, both made in group. The caller places the card and then calls placeNumberDigits.
core::CardRef dynamicNumberCard(core::Game& game, engine::Group& group, const std::string& digits, double scale);
// Centres the digit group on the card and shifts it by the card's digit offset.
void dynamicNumberOffsets(core::Card& card);

}  // namespace games
