/*
 * Turns one pick into a line of JSON and back. answerLine writes the fields under fixed keys and
 * parseAnswerLine looks for the same keys, so a key changed in one must change in the other. Both
 * pass the game mode through modeNames, which stores it as a word instead of an enum number. No
 * file is touched and no state is kept between calls.
 */
#include "core/children/answer_record.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace core {

namespace {

// These words are what a stored line holds under "kind". Change one and lines written with the old
// word no longer parse; leave a mode out and it is written as "counting".
constexpr std::array<std::pair<GameplayMode, std::string_view>, 6> modeNames{{
    {GameplayMode::showMeMatching, "matching"},
    {GameplayMode::traditionalMatching, "memory"},
    {GameplayMode::equation, "equation"},
    {GameplayMode::counting, "counting"},
    {GameplayMode::question, "question"},
    {GameplayMode::sequence, "sequence"},
}};

// Checks the JSON type before get, which throws on a mismatch. On false the target keeps the value
// it had. A number written 3.0 is not an integer here.
template <typename T>
bool read(const nlohmann::json& object, const char* key, T& into) {
    auto found = object.find(key);
    if (found == object.end()) return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
    } else {
        if (!found->is_number_integer()) return false;
    }
    into = found->get<T>();
    return true;
}

}  // namespace

std::string_view gameplayModeName(GameplayMode mode) {
    for (const auto& [candidate, name] : modeNames) {
        if (candidate == mode) return name;
    }
    return "counting";
}

std::optional<GameplayMode> gameplayModeNamed(std::string_view name) {
    for (const auto& [mode, candidate] : modeNames) {
        if (candidate == name) return mode;
    }
    return std::nullopt;
}

std::string answerLine(const AnswerRecord& record) {
    nlohmann::ordered_json line = {
        {"time", record.time},       {"level", record.level},     {"game", record.game},
        {"kind", std::string(gameplayModeName(record.mode))},     {"problem", record.problem},
        {"picked", record.picked},   {"right", record.right},     {"firstTry", record.firstTry},
        {"helped", record.helped},   {"ms", record.ms},           {"bot", record.bot},
        {"returned", record.returned},
    };
    // Names typed by a parent and problem texts may hold any UTF-8; bytes that are not are replaced
    // rather than making the whole line unwritable.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<AnswerRecord> parseAnswerLine(std::string_view line) {
    // With exceptions off, a torn line such as {"time":5 gives a discarded value, which is not an
    // object.
    auto object = nlohmann::json::parse(line, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    AnswerRecord record;
    std::string kind;
    bool complete = read(object, "time", record.time) && read(object, "level", record.level) &&
                    read(object, "game", record.game) && read(object, "kind", kind) &&
                    read(object, "problem", record.problem) && read(object, "picked", record.picked) &&
                    read(object, "right", record.right) && read(object, "firstTry", record.firstTry) &&
                    read(object, "ms", record.ms);
    auto mode = gameplayModeNamed(kind);
    if (!complete || !mode) return std::nullopt;
    record.mode = *mode;
    // These three are optional: the result of read is ignored, so a line without them still parses
    // and the record keeps false.
    read(object, "helped", record.helped);
    read(object, "bot", record.bot);
    read(object, "returned", record.returned);
    return record;
}

}  // namespace core
