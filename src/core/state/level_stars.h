#pragma once

#include <array>
#include <optional>

namespace core {

// How a finished level went the last time it was finished, as its star on the carousel shows it.
enum class StarLook { played, mostlyRight, allRight };

// The problems a visit of a level met and how many of them were right at the first pick.
struct VisitTally {
    int problems = 0;
    int rightFirstTry = 0;
    bool operator==(const VisitTally&) const = default;
};

// The last finished visit of every level, from the playing child's answer log (read once for each child
// who plays), and the visit being played.
struct LevelStars {
    static constexpr int levelCount = 14;

    int readForSlot = 0;  // the child whose log was read; 0: none yet
    std::array<std::optional<VisitTally>, levelCount> lastFinished{};
    VisitTally visit;
};

}  // namespace core
