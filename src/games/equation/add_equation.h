#pragma once

#include "core/game.h"

namespace games {

// Builds and arms one equation game: the grey band, the equation row with its blanks, the choice cards
// (and for "numbersDots" the dot strips under the numbers), all sliding in; the picks go to ChoiceTap.
void AddEquation(core::Game& game);
// The equation row shows the dot strips under its numbers, as the "numbersDots" row does from the start.
void showEquationDots(core::Game& game);
// Draws the equation (from the small lists or at random), fills the equation row and places it.
void decideEquation(core::Game& game);
// Builds the choice cards so that the blanks can be filled; also the two-number question's cards.
void decideChoices(core::Game& game);

// The grey band a choice game shows its equation or pictures on, off screen left at the band's height.
engine::Ref<engine::Image> newGreyBand(core::Game& game);
// Removes the band and pictures an earlier game left.
void clearPictures(core::Game& game);
// The question lines of the record, off screen right, when the record has them.
void showRecordLines(core::Game& game);
// The lines, the card group and, on a touch device, the back button slide or fade in over 700 ms.
void slideInLinesAndCards(core::Game& game);

}  // namespace games
