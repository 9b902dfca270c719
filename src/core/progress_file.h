#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/saved_data.h"

namespace core {

// "levelData.txt" holds one line per flag, each ended by "\n": line n is whether level n is completed,
// line 100 + n whether character n is awake. This file and its .cpp are the only code that knows its words.
inline constexpr int progressLineCount = 2 * Progress::levelCount;

// What a progress file's text reads as. A line is read for what it plainly means (surrounding spaces and
// the case of its words do not matter). A missing line, or one that is neither of its two words, leaves
// its flag at the default (not completed, asleep); lines past the last are ignored. Lines are split only
// at their ends, so a line of any length is one line and never moves the rest.
struct DecodedProgress {
    Progress progress;
    std::size_t lineCount = 0;  // blank lines at the end not counted
    std::vector<std::pair<int, std::string>> unknownLines;  // line number (from 1) and what it holds
};

DecodedProgress decodeProgress(const std::string& text);
// The whole file for progress: every line, in order.
std::string progressText(const Progress& progress);
// Whether text, read as above, is one of the two words line (from 1) may hold.
bool isProgressWord(int line, std::string_view text);

}  // namespace core
