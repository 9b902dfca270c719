#pragma once

#include "core/game.h"

namespace level {

// Speaks the current game's instruction on the instruction channel; replay is true when the child asks
// for it again.
void playInstructionsAudio(core::Game& game, bool replay);
// Cancels the pending second part of a question's spoken instruction, if any.
void cancelQuestionAudio(core::Game& game);
// A pick cuts the spoken instruction and problem short with a short fade, and what was still to come.
void fadeOutQuestionAudio(core::Game& game);
// The replay by a touch on the question or by the Y button, while the input gate is open.
void attachInstructionsTouch(core::Game& game);
void detachInstructionsTouch(core::Game& game);

}  // namespace level
