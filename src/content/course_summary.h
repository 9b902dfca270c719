#pragma once

#include <string>
#include <vector>

#include "content/game_record.h"
#include "content/records.h"

namespace content {

// Everything of a game that the child sees and does, in one line: two games with the same line play
// alike. Where the game sits on the screen, how large its cards are drawn and whether it is a stop on the
// path are left out.
std::string playedGame(const GameRecord& game);

// The form of a game that a parent would name ("a+?=c", "how many more", "count by 2"); empty for a
// game of the plain form of its kind.
std::string formOf(const GameRecord& game);

// A header line, then one row per level: its games and stops, each kind with how many games it has and
// the numbers they draw from (for shapes and colours, the entries of their lists), and the forms in the
// order they first come.
std::vector<std::string> courseTable(const Records& records);

}  // namespace content
