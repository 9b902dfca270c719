#include "core/save_data.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace core {

namespace {

using nlohmann::json;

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
    auto text = rt.files().readDocument(settingsFileName);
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
    if (!game.rt.files().writeDocument(progressFileName, progressText(game.progress))) {
        game.rt.print(std::string("cannot write ") + progressFileName + "; the previous file is kept");
    }
}

void loadProgress(Game& game) {
    auto lines = game.rt.files().readDocumentLines(progressFileName);
    game.progress = Progress{};
    if (!lines) {
        writeProgress(game);
        return;
    }
    if (lines->size() < Progress::entryCount) {
        game.rt.print(std::string(progressFileName) + " has " + std::to_string(lines->size()) +
                      " lines; the missing entries take their default values");
    }
    int replaced = 0;
    for (int entry = 1; entry <= Progress::entryCount; ++entry) {
        auto index = static_cast<std::size_t>(entry - 1);
        if (index >= lines->size()) break;
        if (isKnownEntry(entry, (*lines)[index])) {
            game.progress.setEntry(entry, (*lines)[index]);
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
    if (!game.rt.files().writeDocument(settingsFileName, record.dump())) {
        game.rt.print(std::string("cannot write ") + settingsFileName + "; the previous file is kept");
    }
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
