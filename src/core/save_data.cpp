#include "core/save_data.h"

#include "core/children/answer_log.h"
#include "core/children/returns_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/children/playing_child.h"
#include "core/kept_original.h"
#include "core/progress_file.h"
#include "core/save_text.h"
#include "engine/number_text.h"

namespace core {

namespace {

using nlohmann::json;

// A real file is under 3 KiB; anything far larger is not ours, and reading it could cost all memory.
constexpr std::uintmax_t saveFileLimitBytes = 1024 * 1024;

// One of the two files the game keeps, with how it is named to the user.
struct SaveFile {
    std::string name;
    const char* contents;   // "progress", "settings"
    const char* withoutIt;  // what this run does when the file cannot be read
    const char* fallback;   // what an entry that cannot be decoded counts as
};

const SaveFile settingsFile{settingsFileName, "settings", "this run uses the default settings", "the default"};

// The playing child's progress.
SaveFile progressFile(const Game& game) {
    return {progressFileOf(game.children.playing()), "progress", "this run starts with no progress",
            "not done (or asleep)"};
}

// What of one file could not be decoded: told once, by its first problem and how many more there are.
struct Undecodable {
    std::string first;
    int more = 0;
    void add(std::string problem) {
        if (first.empty()) {
            first = std::move(problem);
        } else {
            ++more;
        }
    }
};

// A value as a message shows it: quoted, and cut short when long.
std::string shown(const std::string& value) {
    constexpr std::size_t longest = 40;
    return "\"" + (value.size() > longest ? value.substr(0, longest) + "..." : value) + "\"";
}

std::string pathOf(const Game& game, const SaveFile& file) {
    return (game.rt.files().documentsDir() / file.name).string();
}

// The file's whole text, or nothing when it is missing or cannot be read. A file that is there but cannot
// be read is the child's progress all the same: the user hears of it, and this run leaves it alone.
std::optional<std::string> readSaveFile(Game& game, const SaveFile& file, SaveFileGuard& guard) {
    engine::FileRead found = game.rt.files().readDocumentFile(file.name, saveFileLimitBytes);
    if (found.outcome == engine::FileRead::Outcome::read) {
        guard.original = found.text;
        return plainText(found.text);
    }
    if (found.outcome == engine::FileRead::Outcome::refused) {
        guard.keepAsFound = true;
        game.rt.warn(pathOf(game, file) + " cannot be read (" + found.reason + "): " + file.withoutIt +
                     " and leaves the file as it is");
    }
    return std::nullopt;
}

// Tells the user what could not be decoded, and keeps the file as found for the first write over it.
void reportUndecodable(Game& game, const SaveFile& file, SaveFileGuard& guard, const Undecodable& found) {
    if (found.first.empty()) {
        guard.original.reset();
        return;
    }
    game.rt.warn(pathOf(game, file) + ": " + found.first +
                 (found.more > 0 ? " (and " + std::to_string(found.more) + " more)" : "") + " cannot be read; " +
                 (found.more > 0 ? "they count as " : "it counts as ") + file.fallback +
                 ", and the file as it is now is kept beside it before the game first saves over it");
}

// The original of a file that held something undecodable, kept before the first write over it; false
// (with the reason) when it cannot be kept, and then nothing may be written over it.
bool keepUndecodedOriginal(Game& game, const SaveFile& file, SaveFileGuard& guard, engine::FileWrite& result) {
    if (!guard.original) return true;
    std::string failure;
    std::string kept = keepOriginal(game.rt, file.name, *guard.original, failure);
    if (kept.empty()) {
        result = {false, "the file as it was found cannot be kept beside it: " + failure, true};
        return false;
    }
    guard.original.reset();
    game.rt.warn(std::string("the ") + file.contents + " file as it was found is kept as " +
                 (game.rt.files().documentsDir() / kept).string());
    return true;
}

void writeSaveFile(Game& game, const SaveFile& file, SaveFileGuard& guard, const std::string& text) {
    engine::Runtime& rt = game.rt;
    if (guard.keepAsFound) {
        rt.log().printOnce(std::string("kept:") + file.name,
                           std::string(file.name) + " could not be read at start; this run does not write over it");
        return;
    }
    engine::FileWrite result;
    if (keepUndecodedOriginal(game, file, guard, result)) result = rt.files().writeDocument(file.name, text);
    if (!result) {
        rt.print(std::string("cannot write ") + file.name + " (" + result.reason + "); " +
                 (result.previousKept ? "the previous file is kept" : "there is no earlier copy"));
    }
    // Every save tries again; the user hears when saving stops working and when it works again.
    if (result.written != guard.failing) return;
    guard.failing = !result.written;
    if (guard.failing) {
        rt.warn(std::string(file.contents) + " cannot be saved: cannot write " + pathOf(game, file) + " (" +
                result.reason + "); every later save tries again");
    } else {
        rt.warn(std::string(file.contents) + " is saved again in " + pathOf(game, file));
    }
    callHook(game.hooks.savingChanged);
}

// The line of the text where a field is named, for messages.
int lineOfField(const std::string& text, const char* name) {
    std::size_t at = text.find(std::string("\"") + name + "\"");
    if (at == std::string::npos) return 1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::optional<double> numberField(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::optional<double> number = engine::numberFromText(text);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

// Takes each field from the record when it has the right type, else keeps the fallback's and notes it.
SavedData decodeSettings(const json& record, const SavedData& fallback, const std::string& text, Undecodable& problems) {
    SavedData decoded = fallback;
    auto problem = [&](const char* name, const char* wanted) {
        auto found = record.find(name);
        std::string value = "(missing)";
        if (found != record.end()) value = shown(found->is_string() ? found->get<std::string>() : found->dump());
        problems.add("line " + std::to_string(lineOfField(text, name)) + ", " + name + " " + value + ", not " + wanted);
    };
    auto flag = [&](const char* name, bool& field) {
        auto found = record.find(name);
        if (found != record.end() && found->is_boolean()) {
            field = found->get<bool>();
        } else {
            problem(name, "true or false");
        }
    };
    auto number = [&](const char* name, double& field) {
        auto found = record.find(name);
        auto value = found != record.end() ? numberField(*found) : std::nullopt;
        if (value) {
            field = *value;
        } else {
            problem(name, "a number");
        }
    };
    flag("enableSounds", decoded.enableSounds);
    flag("enableMusic", decoded.enableMusic);
    flag("enablePromo", decoded.enablePromo);
    // Added later: a file from before them keeps the defaults without a word; a value there that is not one
    // counts as undecodable like any other.
    if (auto found = record.find("calmMotion"); found != record.end()) {
        if (found->is_boolean()) {
            decoded.calmMotion = found->get<bool>();
        } else {
            problem("calmMotion", "true or false");
        }
    }
    for (auto [name, field] : {std::pair{"musicVolume", &decoded.musicVolume}, std::pair{"soundsVolume", &decoded.soundsVolume},
                               std::pair{"voicesVolume", &decoded.voicesVolume}}) {
        auto found = record.find(name);
        if (found == record.end()) continue;
        auto value = numberField(*found);
        if (value && *value >= 0 && *value <= 1) {
            *field = *value;
        } else {
            problem(name, "a loudness from 0 to 1");
        }
    }
    number("showPopupAt", decoded.showPopupAt);
    number("appOpenNum", decoded.appOpenNum);
    return decoded;
}

SavedData readDefaults(engine::Runtime& rt) {
    auto text = rt.files().readResource(defaultsFileName);
    auto record = text ? firstObject(*text) : std::nullopt;
    if (!record) {
        rt.print(std::string(defaultsFileName) + " is missing or unreadable; using built-in defaults");
        return SavedData{};
    }
    Undecodable problems;
    SavedData defaults = decodeSettings(*record, SavedData{}, *text, problems);
    if (!problems.first.empty()) rt.print(std::string(defaultsFileName) + ": " + problems.first + "; using the built-in value");
    return defaults;
}

// A settings file that has never held the calm-motion switch (a first start, or a file from before it)
// takes it from the desktop; asking may start a program, so only then.
SavedData withDesktopMotion(const engine::Runtime& rt, SavedData data) {
    if (const auto& ask = rt.device().prefersCalmMotion) data.calmMotion = ask();
    return data;
}

void loadSettings(Game& game) {
    SavedData defaults = readDefaults(game.rt);
    auto text = readSaveFile(game, settingsFile, game.saveFiles.settings);
    auto record = text ? firstObject(*text) : std::nullopt;
    if (!record || !record->contains("calmMotion")) defaults = withDesktopMotion(game.rt, defaults);
    game.savedData = defaults;
    if (!text) return;
    Undecodable problems;
    if (record) {
        game.savedData = decodeSettings(*record, defaults, *text, problems);
    } else {
        problems.add("line 1, " + shown(text->substr(0, text->find('\n'))) + ", not a settings record");
    }
    reportUndecodable(game, settingsFile, game.saveFiles.settings, problems);
}


void writeProgress(Game& game) {
    writeSaveFile(game, progressFile(game), game.saveFiles.progress, progressText(game.progress));
}

// A file with more or fewer lines than entries was not written by the game as it is (blank lines at the
// end aside): what is missing or extra is noted as undecodable too, so the file is kept before a save.
void checkLineCount(std::size_t lineCount, Undecodable& problems) {
    const auto expected = static_cast<std::size_t>(progressLineCount);
    if (lineCount < expected) {
        problems.add("lines " + std::to_string(lineCount + 1) + " to " + std::to_string(expected) + ", missing");
    }
    if (lineCount > expected) {
        problems.add("lines " + std::to_string(expected + 1) + " to " + std::to_string(lineCount) + ", past the last entry");
    }
}

void removeTemporariesOf(Game& game, const SaveFile& file) {
    if (int removed = game.rt.files().removeLeftoverTemporaries(file.name); removed > 0) {
        game.rt.print("removed " + std::to_string(removed) + " temporary files an interrupted save of " + file.name +
                      " left");
    }
}

void loadProgress(Game& game) {
    const SaveFile file = progressFile(game);
    auto text = readSaveFile(game, file, game.saveFiles.progress);
    if (!text) {
        game.progress = Progress{};
        writeProgress(game);
        return;
    }
    DecodedProgress decoded = decodeProgress(*text);
    Undecodable problems;
    for (const auto& [line, written] : decoded.unknownLines) problems.add("line " + std::to_string(line) + ", " + shown(written));
    checkLineCount(decoded.lineCount, problems);
    reportUndecodable(game, file, game.saveFiles.progress, problems);
    game.progress = decoded.progress;
}

// Whole values are stored without a fraction: 3.0 becomes 3, while 2.5 stays as it is. The bound
// keeps the cast within the range of long long; infinity and NaN fail the test and skip the cast.
json numberJson(double value) {
    if (std::floor(value) == value && std::abs(value) < 1e15) return static_cast<long long>(value);
    return value;
}

}  // namespace

void load(Game& game) {
    loadFamily(game);
    removeTemporariesOf(game, settingsFile);
    loadSettings(game);
    loadPlayingChild(game);
}

void loadPlayingChild(Game& game) {
    const Child& child = game.children.playing();
    // The log is kept within its bound here, before play, so that no frame ever waits on it.
    archiveOlderHalf(game.rt.files(), answerLogOf(child), answerArchiveOf(child));
    removeTemporariesOf(game, progressFile(game));
    // What was found of another child's file says nothing of this one's; whether saving fails stays told.
    game.saveFiles.progress.keepAsFound = false;
    game.saveFiles.progress.original.reset();
    loadProgress(game);
    loadReturns(game);
    // The stars are read again from this child's log when the carousel is next built.
    game.levelStars = {};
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
