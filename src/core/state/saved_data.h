#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/one_based_list.h"

namespace core {

// The settings record, as kept in "savedData.txt".
struct SavedData {
    bool enableSounds = true;
    bool enableMusic = true;
    bool enablePromo = true;
    double showPopupAt = 0;
    double appOpenNum = 0;
    bool calmMotion = false;  // no confetti, no spinning or wiggling cards, balloons without their burst
    // Loudness from 0 to 1, each apart: the music, the sound effects, the voices that read everything aloud.
    double musicVolume = 1;
    double soundsVolume = 1;
    double voicesVolume = 1;
};

// One level's progress: whether it was ever finished, and whether its character is awake on the carousel.
struct LevelProgress {
    bool completed = false;
    bool awake = false;
    bool operator==(const LevelProgress&) const = default;
};

// The progress of every level the progress file has room for; the course uses the first 15.
struct Progress {
    static constexpr int levelCount = 100;
    OneBasedList<LevelProgress> levels{std::vector<LevelProgress>(levelCount)};
};

// What this run may still do with one save file.
struct SaveFileGuard {
    bool keepAsFound = false;  // it was there at start but could not be read: this run never writes over it
    bool failing = false;      // its last save failed (told when that begins and when it ends)
    // The file as found, while something in it could not be decoded and it is not yet kept beside it.
    std::optional<std::string> original;
};

struct SaveFiles {
    SaveFileGuard settings;
    SaveFileGuard progress;

    bool anyFailing() const { return settings.failing || progress.failing; }
};

}  // namespace core
