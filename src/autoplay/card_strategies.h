#pragma once

#include "autoplay/strategy.h"

namespace autoplay {

// Show-me matching: every face is up, so the bot goes straight for the partner of a picked card, or for
// any card still on the board.
Strategy showMeMatchingStrategy();
// Traditional matching, played as a child does: it remembers every face it has seen; with a card picked it
// turns that card's partner when it has seen it, else a card it has not seen yet; with none picked it
// takes a pair it knows, else an unseen card.
Strategy traditionalMatchingStrategy();
// Counting: the card of the number that is due.
Strategy countingStrategy();

}  // namespace autoplay
