#pragma once

#include <string>
#include <vector>

#include "content/decoding_rules.h"
#include "content/records.h"
#include "engine/files.h"

namespace content {

// The largest value a card can carry: the number card shows 0 to 100; pictures of n things, dot cards,
// apples and bananas exist for 1 to 10.
inline constexpr int numberCardLimit = 100;
inline constexpr int pictureLimit = 10;

// Collects the content check's problem lines, each naming the record it is about.
class CheckReport {
public:
    explicit CheckReport(std::vector<std::string>& problems) : problems_(problems) {}
    void add(const std::string& where, const std::string& what) const { problems_.push_back(where + ": " + what); }
    // Adds the problem unless the condition holds; returns the condition.
    bool require(bool holds, const std::string& where, const std::string& what) const {
        if (!holds) add(where, what);
        return holds;
    }

private:
    std::vector<std::string>& problems_;
};

std::string rangeText(Range range);

// The checks of one part of the content.
void checkLevels(const Records& records, const CheckReport& report);
void checkGame(const GameRecord& game, const LevelGames& level, int index, const core::Vocabulary& vocabulary,
               const std::string& where, const CheckReport& report);
void checkQuestionGame(const GameRecord& game, const LevelGames& level, int index, const std::string& where,
                       const CheckReport& report);
void checkVocabulary(const core::Vocabulary& vocabulary, const CheckReport& report);
void checkMatchingLayouts(const Tables& tables, const CheckReport& report);
void checkSoundCatalogue(const Records& records, const CheckReport& report);
void checkFilesOnDisk(const Records& records, const engine::Files& resources, const CheckReport& report);

// How many of the values in the window of the given reach around a value lie within the bounds.
int windowSize(int value, int reach, Range bounds);

}  // namespace content
