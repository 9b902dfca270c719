#pragma once

#include "core/game.h"

namespace level {

// Speaks the current game's instruction on the instruction channel; replay is true when the child asks
// for it again.
void playInstructionsAudio(core::Game& game, bool replay);
// Cancels the pending second part of a question's spoken instruction, if any: a pick drops it at once.
void cancelQuestionAudio(core::Game& game);
// The instruction voice fades out within a frame, and a part still to come never starts: what the card's
// own voice, a win or leaving the level does to it.
void silenceInstruction(core::Game& game);
// The replay by a touch on the question or by the Y button, while the input gate is open.
void attachInstructionsTouch(core::Game& game);
void detachInstructionsTouch(core::Game& game);

}  // namespace level
