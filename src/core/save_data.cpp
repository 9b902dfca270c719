#include "core/save_data.h"

#include "core/progress_file.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <optional>

namespace core {

namespace {

using nlohmann::json;

// A real file is under 3 KiB; anything far larger is not ours, and reading it could cost all memory.
constexpr std::uintmax_t saveFileLimitBytes = 1024 * 1024;

// One of the two files the game keeps, with how it is named to the user.
struct SaveFile {
    const char* name;
    const char* contents;   // "progress", "settings"
    const char* withoutIt;  // what this run does when the file cannot be read
};

constexpr SaveFile settingsFile{settingsFileName, "settings", "this run uses the default settings"};
constexpr SaveFile progressFile{progressFileName, "progress", "this run starts with no progress"};

std::string pathOf(const Game& game, const SaveFile& file) {
    return (game.rt.files().documentsDir() / file.name).string();
}

// The file's whole text, or nothing when it is missing or cannot be read. A file that is there but cannot
// be read is the child's progress all the same: the user hears of it, and this run leaves it alone.
std::optional<std::string> readSaveFile(Game& game, const SaveFile& file, SaveFileGuard& guard) {
    engine::FileRead found = game.rt.files().readDocumentFile(file.name, saveFileLimitBytes);
    if (found.outcome == engine::FileRead::Outcome::read) return std::move(found.text);
    if (found.outcome == engine::FileRead::Outcome::refused) {
        guard.keepAsFound = true;
        game.rt.warn(pathOf(game, file) + " cannot be read (" + found.reason + "): " + file.withoutIt +
                     " and leaves the file as it is");
    }
    return std::nullopt;
}

void writeSaveFile(Game& game, const SaveFile& file, SaveFileGuard& guard, const std::string& text) {
    engine::Runtime& rt = game.rt;
    if (guard.keepAsFound) {
        rt.log().printOnce(std::string("kept:") + file.name,
                           std::string(file.name) + " could not be read at start; this run does not write over it");
        return;
    }
    engine::FileWrite result = rt.files().writeDocument(file.name, text);
    if (result) return;
    rt.print(std::string("cannot write ") + file.name + " (" + result.reason + "); " +
             (result.previousKept ? "the previous file is kept" : "there is no earlier copy"));
    if (!guard.failureTold) {
        guard.failureTold = true;
        rt.warn(std::string(file.contents) + " cannot be saved: cannot write " + pathOf(game, file) + " (" +
                result.reason + ")");
    }
}

std::optional<json> parseObject(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<double> numberField(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Takes each field from the record when it has the right type, else keeps the fallback's and says so.
SavedData decodeSettings(const json& record, const SavedData& fallback, const std::string& source, engine::Log& log) {
    SavedData decoded = fallback;
    auto flag = [&](const char* name, bool& field) {
        auto found = record.find(name);
        if (found != record.end() && found->is_boolean()) {
            field = found->get<bool>();
        } else {
            log.print(source + ": field " + name + " is missing or not true/false; using the default");
        }
    };
    auto number = [&](const char* name, double& field) {
        auto found = record.find(name);
        auto value = found != record.end() ? numberField(*found) : std::nullopt;
        if (value) {
            field = *value;
        } else {
            log.print(source + ": field " + name + " is missing or not a number; using the default");
        }
    };
    flag("enableSounds", decoded.enableSounds);
    flag("enableMusic", decoded.enableMusic);
    flag("enablePromo", decoded.enablePromo);
    number("showPopupAt", decoded.showPopupAt);
    number("appOpenNum", decoded.appOpenNum);
    return decoded;
}

SavedData readDefaults(engine::Runtime& rt) {
    auto text = rt.files().readResource(defaultsFileName);
    auto record = text ? parseObject(*text) : std::nullopt;
    if (!record) {
        rt.print(std::string(defaultsFileName) + " is missing or unreadable; using built-in defaults");
        return SavedData{};
    }
    return decodeSettings(*record, SavedData{}, defaultsFileName, rt.log());
}

void loadSettings(Game& game) {
    engine::Runtime& rt = game.rt;
    SavedData defaults = readDefaults(rt);
    auto text = readSaveFile(game, settingsFile, game.saveFiles.settings);
    if (!text) {
        game.savedData = defaults;
        return;
    }
    auto record = parseObject(*text);
    if (!record) {
        rt.print(std::string(settingsFileName) + " cannot be decoded; using the defaults");
        game.savedData = defaults;
        return;
    }
    game.savedData = decodeSettings(*record, defaults, settingsFileName, rt.log());
}

void writeProgress(Game& game) {
    writeSaveFile(game, progressFile, game.saveFiles.progress, progressText(game.progress));
}

void reportLineCount(Game& game, std::size_t count) {
    const auto expected = static_cast<std::size_t>(progressLineCount);
    if (count == expected) return;
    game.rt.print(std::string(progressFileName) + " has " + std::to_string(count) + " lines; " +
                  (count < expected ? "the missing entries take their default values"
                                    : "the lines past " + std::to_string(expected) + " are ignored"));
}

void loadProgress(Game& game) {
    auto text = readSaveFile(game, progressFile, game.saveFiles.progress);
    if (!text) {
        game.progress = Progress{};
        writeProgress(game);
        return;
    }
    DecodedProgress decoded = decodeProgress(*text);
    reportLineCount(game, decoded.lineCount);
    if (decoded.unknownLines > 0) {
        game.rt.print(std::string(progressFileName) + ": " + std::to_string(decoded.unknownLines) +
                      " unknown entries take their default values");
    }
    game.progress = decoded.progress;
}

json numberJson(double value) {
    if (std::floor(value) == value && std::abs(value) < 1e15) return static_cast<long long>(value);
    return value;
}

}  // namespace

void load(Game& game) {
    for (const SaveFile& file : {settingsFile, progressFile}) {
        if (int removed = game.rt.files().removeLeftoverTemporaries(file.name); removed > 0) {
            game.rt.print("removed " + std::to_string(removed) + " temporary files an interrupted save of " +
                          file.name + " left");
        }
    }
    loadSettings(game);
    loadProgress(game);
}

void save(Game& game) {
    const SavedData& data = game.savedData;
    json record{{"enableSounds", data.enableSounds},
                {"enableMusic", data.enableMusic},
                {"enablePromo", data.enablePromo},
                {"showPopupAt", numberJson(data.showPopupAt)},
                {"appOpenNum", numberJson(data.appOpenNum)}};
    writeSaveFile(game, settingsFile, game.saveFiles.settings, record.dump());
}

void saveLevelData(Game& game) {
    LevelRunState& run = game.levelRun;
    auto& levels = game.progress.levels;
    if (run.charWakeUp) {
        run.charWakeUp = false;
    } else if (run.level >= 1 && levels.contains(run.level + 1)) {
        levels[run.level + 1].awake = true;
        levels[run.level].completed = true;
    } else {
        game.rt.print("saveLevelData: level " + std::to_string(run.level) + " has no progress entry");
    }
    writeProgress(game);
}

}  // namespace core
