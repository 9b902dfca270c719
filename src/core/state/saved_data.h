#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The progress list: entry n (1-based) is the state of level n, entry 100 + n its lock state.
struct Progress {
    static constexpr int entryCount = 200;
    std::vector<std::string> levels = defaults();

    const std::string& entry(int n) const { return levels.at(static_cast<std::size_t>(n - 1)); }
    void setEntry(int n, std::string value) { levels.at(static_cast<std::size_t>(n - 1)) = std::move(value); }
    static std::vector<std::string> defaults() {
        std::vector<std::string> list(100, "not completed");
        list.resize(entryCount, "locked");
        return list;
    }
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
