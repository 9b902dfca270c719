#pragma once

#include "core/game.h"

namespace level {

// The one call of a won game: praise, and for a stop the walk to the next one and its lit number; after
// the last stop, the level celebration.
void goodJobSequence(core::Game& game);
// The walk's completion; the walk needs nothing more.
void pathAnimDone(engine::Ref<engine::DisplayObject> character);
// Ends a won game: the next game, or the level's close when its last stop is won.
void goodJobSequenceClose(core::Game& game);

}  // namespace level
