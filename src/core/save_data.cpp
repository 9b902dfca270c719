#include "core/save_data.h"

#include <nlohmann/json.hpp>

#include <array>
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
    // Added later: a file from before it keeps the default without a word.
    if (auto found = record.find("calmMotion"); found != record.end() && found->is_boolean()) decoded.calmMotion = found->get<bool>();
    for (auto [name, field] : {std::pair{"musicVolume", &decoded.musicVolume}, std::pair{"soundsVolume", &decoded.soundsVolume},
                               std::pair{"voicesVolume", &decoded.voicesVolume}}) {
        auto found = record.find(name);
        auto value = found != record.end() ? numberField(*found) : std::nullopt;
        if (value && *value >= 0 && *value <= 1) *field = *value;
    }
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

// A settings file that has never held the calm-motion switch (a first start, or a file from before it)
// takes it from the desktop; asking may start a program, so only then.
SavedData withDesktopMotion(const engine::Runtime& rt, SavedData data) {
    if (const auto& ask = rt.device().prefersCalmMotion) data.calmMotion = ask();
    return data;
}

void loadSettings(Game& game) {
    engine::Runtime& rt = game.rt;
    SavedData defaults = readDefaults(rt);
    auto text = readSaveFile(game, settingsFile, game.saveFiles.settings);
    if (!text) {
        game.savedData = withDesktopMotion(rt, defaults);
        return;
    }
    auto record = parseObject(*text);
    if (!record) {
        rt.print(std::string(settingsFileName) + " cannot be decoded; using the defaults");
        game.savedData = withDesktopMotion(rt, defaults);
        return;
    }
    game.savedData = decodeSettings(*record, record->contains("calmMotion") ? defaults : withDesktopMotion(rt, defaults),
                                    settingsFileName, rt.log());
}

bool isKnownEntry(int entry, const std::string& value) {
    static const std::array<std::string, 2> levelStates{"not completed", "completed"};
    static const std::array<std::string, 2> lockStates{"locked", "not locked"};
    const auto& allowed = entry <= 100 ? levelStates : lockStates;
    return value == allowed[0] || value == allowed[1];
}

std::string progressText(const Progress& progress) {
    std::string text;
    for (const auto& entry : progress.levels) text += entry + "\n";
    return text;
}

void writeProgress(Game& game) {
    writeSaveFile(game, progressFile, game.saveFiles.progress, progressText(game.progress));
}

void reportLineCount(Game& game, std::size_t count) {
    const auto expected = static_cast<std::size_t>(Progress::entryCount);
    if (count == expected) return;
    game.rt.print(std::string(progressFileName) + " has " + std::to_string(count) + " lines; " +
                  (count < expected ? "the missing entries take their default values"
                                    : "the lines past " + std::to_string(expected) + " are ignored"));
}

void loadProgress(Game& game) {
    auto text = readSaveFile(game, progressFile, game.saveFiles.progress);
    game.progress = Progress{};
    if (!text) {
        writeProgress(game);
        return;
    }
    auto lines = engine::splitLines(*text);
    reportLineCount(game, lines.size());
    int replaced = 0;
    for (int entry = 1; entry <= Progress::entryCount; ++entry) {
        auto index = static_cast<std::size_t>(entry - 1);
        if (index >= lines.size()) break;
        if (isKnownEntry(entry, lines[index])) {
            game.progress.setEntry(entry, lines[index]);
        } else {
            ++replaced;
        }
    }
    if (replaced > 0) {
        game.rt.print(std::string(progressFileName) + ": " + std::to_string(replaced) +
                      " unknown entries take their default values");
    }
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
                {"calmMotion", data.calmMotion},
                {"musicVolume", numberJson(data.musicVolume)},
                {"soundsVolume", numberJson(data.soundsVolume)},
                {"voicesVolume", numberJson(data.voicesVolume)},
                {"showPopupAt", numberJson(data.showPopupAt)},
                {"appOpenNum", numberJson(data.appOpenNum)}};
    writeSaveFile(game, settingsFile, game.saveFiles.settings, record.dump());
}

void saveLevelData(Game& game) {
    LevelRunState& run = game.levelRun;
    if (run.charWakeUp) {
        run.charWakeUp = false;
    } else if (run.level >= 1 && run.level + 101 <= Progress::entryCount) {
        game.progress.setEntry(run.level + 1 + 100, "not locked");
        game.progress.setEntry(run.level, "completed");
    } else {
        game.rt.print("saveLevelData: level " + std::to_string(run.level) + " has no progress entry");
    }
    writeProgress(game);
}

}  // namespace core
