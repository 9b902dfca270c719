#pragma once

#include "autoplay/strategy.h"

namespace autoplay {

// The equation, question and sequence games: the right card is the one the game's own judging takes now.
Strategy equationStrategy();
Strategy questionStrategy();
Strategy sequenceStrategy();

}  // namespace autoplay
