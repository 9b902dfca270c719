#pragma once

#include "core/game.h"

namespace games {

// Builds and arms one question game: its lines (composed when the record has none), its pictures on the grey
// band for the counting questions, its answer cards; a one-answer question judges its picks itself, the
// two-number question goes to ChoiceTap.
void AddQuestionGame(core::Game& game);
// The values, pictures and cards of a one-answer question.
void randomCards(core::Game& game);
// The pick handler of the one-answer questions.
void checkQuestionAnswer(core::Game& game, const core::CardRef& card, bool byKey);
// Whether the card answers the current one-answer question.
bool answersCurrentQuestion(const core::Game& game, const core::Card& card);

}  // namespace games
