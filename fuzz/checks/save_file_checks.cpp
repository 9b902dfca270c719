/*
 * Sends one input through the game's own load and save code. Each check writes the input to a save
 * file in the bench's folder, loads it into a first game, saves that game and loads a second one
 * to compare. The folder and runtime outlive a call, so files from one input remain until
 * something replaces them.
 */
#include <cmath>
#include <fstream>

#include "core/game.h"
#include "core/progress_file.h"
#include "core/save_text.h"
#include "core/save_data.h"
#include "engine/files.h"
#include "fuzz_checks.h"

namespace fuzz_checks {

namespace {

namespace fs = std::filesystem;

engine::RuntimeConfig benchConfig(const fs::path& documents) {
    engine::RuntimeConfig config;
    config.resourceDir = HAYLOFT_RESOURCE_DIR;
    config.documentsDir = documents;
    return config;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gathers every field that differs instead of stopping at the first; empty means the five compared
// fields match.
std::string differences(const core::SavedData& first, const core::SavedData& again) {
    std::string found;
    auto compare = [&](const char* name, auto a, auto b) {
        if (a != b) found += std::string(name) + " changed through a save; ";
    };
    compare("enableSounds", first.enableSounds, again.enableSounds);
    compare("enableMusic", first.enableMusic, again.enableMusic);
    compare("enablePromo", first.enablePromo, again.enablePromo);
    compare("showPopupAt", first.showPopupAt, again.showPopupAt);
    compare("appOpenNum", first.appOpenNum, again.appOpenNum);
    return found;
}

}  // namespace

// documents_ is declared before runtime_, so the folder exists when its path goes into the config;
// swapping the members would break that.
SaveFileBench::SaveFileBench() : runtime_(benchConfig(documents_.path())) {}

std::string SaveFileBench::settingsFile(std::string_view bytes) {
    std::error_code error;
    // A progress file left by an earlier progressFile call would otherwise be there for this load.
    // The error code keeps a failed removal from throwing.
    fs::remove(documents_.path() / core::progressFileName, error);
    writeFile(documents_.path() / core::settingsFileName, bytes);
    core::Game first(runtime_);
    core::load(first);
    const core::SavedData& loaded = first.savedData;
    // Must come before the comparison: a NaN is unequal even to itself and would be reported as
    // changed by the save.
    if (!std::isfinite(loaded.showPopupAt) || !std::isfinite(loaded.appOpenNum)) return "a number field loaded as not finite";
    core::save(first);
    core::Game again(runtime_);
    core::load(again);
    return differences(loaded, again.savedData);
}

std::string SaveFileBench::progressFile(std::string_view bytes) {
    writeFile(documents_.path() / core::progressFileName, bytes);
    core::Game first(runtime_);
    core::load(first);
    const core::Progress& loaded = first.progress;
    if (loaded.levels.size() != core::Progress::levelCount) return "the progress list lost its length";
    // A line is kept for what it plainly says: the game writes its words back in their one form.
    auto lines = engine::splitLines(core::plainText(std::string(bytes)));
    auto written = engine::splitLines(core::progressText(loaded));
    for (int line = 1; line <= core::progressLineCount; ++line) {
        auto index = static_cast<std::size_t>(line - 1);
        // A file with fewer lines is judged only on those it has, and a line that is no progress
        // word for its place may change.
        if (index < lines.size() && core::isProgressWord(line, lines[index]) && core::plainWord(lines[index]) != written[index]) {
            return "line " + std::to_string(line) + " of the file, \"" + lines[index] + "\", was lost";
        }
    }
    first.levelRun.charWakeUp = true;  // writes the list as it is, marking nothing
    core::saveLevelData(first);
    core::Game again(runtime_);
    core::load(again);
    if (again.progress.levels != loaded.levels) return "the progress list changed through a save";
    return {};
}

}  // namespace fuzz_checks
