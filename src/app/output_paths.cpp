#include "app/output_paths.h"

#include <array>
#include <system_error>
#include <utility>
#include <vector>

#include "core/children/children.h"
#include "core/save_data.h"
#include "engine/folder_lock.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The game's own files, and those it makes beside them (temporaries of a save, kept copies): the settings,
// every child's progress and answer log, the children, the lock.
bool isGameFileName(const std::string& name) {
    const std::string settings(core::settingsFileName), children(core::childrenFileName);
    for (const std::string& own : {settings, children}) {
        if (name == own || name.rfind(own + ".", 0) == 0) return true;
    }
    for (const char* prefix : {"levelData", "answers-"}) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return name == engine::FolderLock::fileName;
}

// Where a path finally leads, links followed, a link that leads nowhere yet included.
fs::path resolved(fs::path path) {
    constexpr int maxLinkHops = 40;
    std::error_code error;
    for (int hop = 0; hop < maxLinkHops && fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
        fs::path next = fs::read_symlink(path, error);
        if (error) break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    fs::path result = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : result;
}

bool isGameFile(const fs::path& output, const fs::path& dataDir) {
    const fs::path target = resolved(output);
    if (resolved(target.parent_path()) == resolved(dataDir) && isGameFileName(target.filename().string())) return true;
    // A hard link is the same file under another name.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dataDir, error)) {
        if (!isGameFileName(entry.path().filename().string())) continue;
        std::error_code same;
        if (fs::equivalent(entry.path(), output, same)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> outputClash(const AppOptions& options, const fs::path& dataDir) {
    const std::array<std::pair<const char*, const std::optional<std::string>*>, 3> outputs{
        {{"--trace", &options.trace}, {"--screenshot", &options.screenshot}, {"--frame-log", &options.frameLog}}};
    for (const auto& [option, file] : outputs) {
        if (*file && isGameFile(**file, dataDir)) {
            return std::string(option) + " " + **file + " is one of the game's own files in the data folder " +
                   dataDir.string() + "; writing it would destroy them, so choose another file";
        }
    }
    return std::nullopt;
}

}  // namespace app
