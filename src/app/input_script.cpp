/*
 * Converts input scripts from text to lists of ScriptEvent and back. When reading,
 * parseInputScript splits each line into words, parseLine picks the action's row in actionForms
 * and checks its arguments, and the first problem ends the read as a ScriptError with its line
 * number. When writing, scriptLine searches the same table by action and prints the arguments that
 * row asks for, so a changed word or argument form takes effect in both directions.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/number_text.h"
#include "engine/text_entry.h"
#include "input/desktop_keys.h"

namespace app {

namespace {

struct ActionForm {
    ScriptAction action;
    enum class Arguments { point, name, quoted } arguments;
};

// Each action has exactly one row, so scriptLine can search by action as parseLine does by word.
// For an action without a row scriptLine would give an empty string.
const std::map<std::string, ActionForm>& actionForms() {
    using Arguments = ActionForm::Arguments;
    static const std::map<std::string, ActionForm> forms{
        {"tap", {ScriptAction::tap, Arguments::point}},         {"press", {ScriptAction::press, Arguments::point}},
        {"move", {ScriptAction::move, Arguments::point}},       {"release", {ScriptAction::release, Arguments::point}},
        {"tap-name", {ScriptAction::tapName, Arguments::name}}, {"key", {ScriptAction::key, Arguments::name}},
        {"key-down", {ScriptAction::keyDown, Arguments::name}}, {"key-up", {ScriptAction::keyUp, Arguments::name}},
        {"text", {ScriptAction::text, Arguments::quoted}},
    };
    return forms;
}

// Infinity and NaN are refused along with words that are no number. A NaN time would slip past
// both the test for negative times and the test for order, since every < with NaN is false.
std::optional<double> number(const std::string& word) {
    std::optional<double> value = engine::numberFromText(word);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Binary search works only on sorted names, so knownKeyNames() must keep them in ascending string
// order; otherwise a valid key could be reported as unknown.
bool isKnownKey(const std::string& name) {
    const auto& names = input::knownKeyNames();
    return std::binary_search(names.begin(), names.end(), name);
}

// Everything from the first "#" on is dropped, even inside quotes, so for a text line only the
// first two words can be relied on.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

constexpr const char* textForm = "text takes one text in double quotes, as in text \"Anna\"";

// The text between the quotes that open rest, with nothing but a comment after them; or why there is none.
struct QuotedText {
    std::optional<std::string> text;
    std::string problem;
};

QuotedText quotedText(std::string_view rest) {
    auto open = rest.find_first_not_of(" \t");
    if (open == std::string_view::npos || rest[open] != '"') return {std::nullopt, textForm};
    std::string text;
    std::size_t i = open + 1;
    for (; i < rest.size() && rest[i] != '"'; ++i) {
        // The backslash is dropped and the character after it taken as it is, so \" does not end
        // the text and \n gives a plain n. A backslash at the very end is kept, but the line then
        // fails for want of a closing quote.
        if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
        text += rest[i];
    }
    if (i >= rest.size()) return {std::nullopt, textForm};
    auto after = rest.substr(i + 1);
    // Lines with CRLF ends still carry the \r here, since getline cuts only at \n.
    auto next = after.find_first_not_of(" \t\r");
    if (next != std::string_view::npos && after[next] != '#') return {std::nullopt, textForm};
    if (!engine::utf8Length(text)) return {std::nullopt, "the text is not UTF-8"};
    return {text, {}};
}

// Escapes the two characters quotedText treats specially: a"b\c is written as "a\"b\\c".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The event of one line that is not blank, or the reason it is not one.
std::variant<ScriptEvent, std::string> parseLine(const std::vector<std::string>& words, std::string_view afterAction) {
    auto time = number(words[0]);
    if (!time || *time < 0) return "\"" + words[0] + "\" is not a time in milliseconds";
    if (words.size() < 2) return std::string("a time needs an action after it");
    auto form = actionForms().find(words[1]);
    if (form == actionForms().end()) {
        return "unknown action \"" + words[1] + "\" (tap, press, move, release, tap-name, key, key-down, key-up, text)";
    }
    ScriptEvent event{*time, form->second.action};
    if (form->second.arguments == ActionForm::Arguments::quoted) {
        auto typed = quotedText(afterAction);
        if (!typed.text) return typed.problem;
        event.name = *typed.text;
        return event;
    }
    if (form->second.arguments == ActionForm::Arguments::name) {
        if (words.size() != 3) return words[1] + " takes one name";
        event.name = words[2];
        // Key names can be checked while reading, but whether a tap-name object is shown is known
        // only when the script plays, so its name passes unchecked.
        if (event.action != ScriptAction::tapName && !isKnownKey(event.name)) {
            return "unknown key \"" + event.name + "\" (" + knownKeyList() + ")";
        }
        return event;
    }
    if (words.size() != 4) return words[1] + " takes X and Y in canvas units";
    auto x = number(words[2]);
    auto y = number(words[3]);
    if (!x || !y) return words[1] + " takes X and Y in canvas units, not \"" + words[2] + " " + words[3] + "\"";
    event.x = *x;
    event.y = *y;
    return event;
}

std::string numberText(double value) {
    return engine::textOfNumber(value);
}

}  // namespace

std::string knownKeyList() {
    std::string list;
    for (const auto& name : input::knownKeyNames()) list += (list.empty() ? "" : " ") + name;
    return list;
}

std::variant<std::vector<ScriptEvent>, ScriptError> parseInputScript(const std::string& text) {
    std::vector<ScriptEvent> events;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        auto words = wordsOf(line);
        if (words.empty()) continue;
        // A typed text may hold spaces and "#": its line is read from where its action ends.
        std::istringstream head(line);
        std::string timeWord, actionWord;
        head >> timeWord >> actionWord;
        std::string_view rest(line);
        rest.remove_prefix(head.eof() ? line.size() : static_cast<std::size_t>(head.tellg()));
        auto parsed = parseLine(words, rest);
        if (auto* problem = std::get_if<std::string>(&parsed)) return ScriptError{lineNumber, *problem};
        auto& event = std::get<ScriptEvent>(parsed);
        // Equal times pass: 100 after 100 is fine, 99 after 100 is an error. ScriptPlayer depends
        // on this order, as it looks only at the next event.
        if (!events.empty() && event.timeMs < events.back().timeMs) {
            std::ostringstream message;
            message << "time " << event.timeMs << " comes before the line above (" << events.back().timeMs << ")";
            return ScriptError{lineNumber, message.str()};
        }
        event.line = lineNumber;
        events.push_back(std::move(event));
    }
    return events;
}

std::string scriptLine(const ScriptEvent& event) {
    for (const auto& [word, form] : actionForms()) {
        if (form.action != event.action) continue;
        std::string line = numberText(event.timeMs) + " " + word + " ";
        if (form.arguments == ActionForm::Arguments::name) return line + event.name;
        if (form.arguments == ActionForm::Arguments::quoted) return line + quoted(event.name);
        return line + numberText(event.x) + " " + numberText(event.y);
    }
    return {};
}

std::string scriptText(const std::vector<ScriptEvent>& events) {
    std::string text;
    for (const auto& event : events) text += scriptLine(event) + "\n";
    return text;
}

}  // namespace app
