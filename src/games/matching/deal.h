#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace games {

// The two picture names of the pair of number n in a matching category (1 to 14).
std::vector<std::string> pairPictures(core::Game& game, int category, int n);
// The spoken word of a matching card: its picture's word; a dot card says its number.
engine::SoundRef matchingWord(const core::Game& game, const std::string& picture);

// Chooses the numbers of the current layout's pairs and deals their picture names and pair numbers.
void ChooseCards(core::Game& game);
// Deals the chosen pictures face down in random order into the slots of the layout, slot 1 on top.
void chooseLayout(core::Game& game);
// A matching board ready to slide in: the next card back, the deal, the card group scaled by the game's
// card scale and centred on its cards.
void dealMatchingBoard(core::Game& game);

}  // namespace games
