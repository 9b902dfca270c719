#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/game_record.h"
#include "core/game.h"
#include "games/cards/picture_card.h"

namespace games {

// How many choices stand in the first row and in the second: up to five in one row, more in two.
struct RowSplit {
    int first = 0;
    int second = 0;
};
RowSplit rowSplit(int numChoices);
// The x of a slot (1 to 9) of the row layout: a row of c cards uses the slots 6 - c, 8 - c, ..., 4 + c, so
// that every row is centred on the fifth slot.
double slotX(const core::Game& game, int slot);

// Makes the picture (or number card) of one choice value in the group; the row layout places it.
using ChoiceFace = std::function<core::CardRef(engine::Group& group, int value)>;

// A number card, and the faces by card category (picture cards: games/cards/picture_card.h).
core::CardRef numberFace(core::Game& game, engine::Group& group, int value);
// The equation games' categories: "numbers", "dots", "numbersDots", "groups" (a die picks one of the three
// group pictures) and "both" (a die picks a group picture or a number card).
ChoiceFace categoryFace(core::Game& game, content::CardCategory category);

// Lays the values out in one row or two (the first row first), each card with its own transparent cross,
// into the card list and the card group; centres the group on its cards and puts it off screen right.
void layOutChoices(core::Game& game, const std::vector<int>& values, const ChoiceFace& face, bool allowTwoRows);

// Where a point of the row layout stands in the card group.
engine::Point layoutToGroup(const core::Game& game, engine::Point layout);

// The cards of one row (1 or 2) in list order.
std::vector<core::CardRef> rowCards(const core::Game& game, int rowNumber);
// At rest in its row: not floating, falling, hopping or filled into a blank.
bool atRest(const core::Card& card);
// Moves a card with its digits and its cross.
void moveCardTo(core::Card& card, double x, double y);

// Closes the gap a card left in its row: the cards at rest (and the floating one, when given) slide to the
// row's re-centred slots, the row counter drops, the cards that left follow the last one moved, and input
// reopens (the cursor after cursorDelay on a remote device, the gate after 150 ms).
void closeGap(core::Game& game, int rowNumber, double cursorDelay, const core::CardRef& floating = nullptr);

}  // namespace games
