/*
 * Translates between the progress record and its text of one word or phrase a line. Both
 * directions find a line's flag and level through halfOf and levelOf, so the layout is settled in
 * one place.
 */
#include "core/progress_file.h"

#include <optional>

#include "core/save_text.h"
#include "engine/files.h"

namespace core {

namespace {

// The file's two halves: levels 1 to 100 say whether they are completed, then whether they are awake.
struct FlagWords {
    bool LevelProgress::*flag;
    std::string_view set;
    std::string_view clear;
};

// The order here is the order of the halves in the file; swapping the rows would change what saved
// lines mean.
constexpr FlagWords halves[] = {
    {&LevelProgress::completed, "completed", "not completed"},
    {&LevelProgress::awake, "not locked", "locked"},
};

const FlagWords& halfOf(int line) { return halves[(line - 1) / Progress::levelCount]; }
int levelOf(int line) { return (line - 1) % Progress::levelCount + 1; }

std::optional<bool> flagWritten(int line, std::string_view written) {
    const FlagWords& half = halfOf(line);
    const std::string text = plainWord(std::string(written));
    if (text == half.set) return true;
    if (text == half.clear) return false;
    return std::nullopt;
}

}  // namespace

DecodedProgress decodeProgress(const std::string& text) {
    DecodedProgress decoded;
    auto lines = engine::splitLines(plainText(text));
    while (!lines.empty() && plainWord(lines.back()).empty()) lines.pop_back();
    // Counts lines past the last entry too, so a caller can tell that a file is too long.
    decoded.lineCount = lines.size();
    for (int line = 1; line <= progressLineCount && line <= static_cast<int>(lines.size()); ++line) {
        const std::string& written = lines[static_cast<std::size_t>(line - 1)];
        if (auto flag = flagWritten(line, written)) {
            decoded.progress.levels[levelOf(line)].*halfOf(line).flag = *flag;
        } else {
            decoded.unknownLines.emplace_back(line, written);
        }
    }
    return decoded;
}

std::string progressText(const Progress& progress) {
    std::string text;
    for (int line = 1; line <= progressLineCount; ++line) {
        const FlagWords& half = halfOf(line);
        text += progress.levels[levelOf(line)].*half.flag ? half.set : half.clear;
        text += '\n';
    }
    return text;
}

bool isProgressWord(int line, std::string_view text) {
    // The range is checked first because flagWritten would otherwise index outside halves.
    return line >= 1 && line <= progressLineCount && flagWritten(line, text).has_value();
}

}  // namespace core
