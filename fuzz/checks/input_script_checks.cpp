/*
 * Parses the input as a script and judges whichever result comes back. Events go to checkEvents,
 * which also writes them out and parses that text again; an error must point into the text and
 * carry a message.
 */
#include <algorithm>
#include <cmath>
#include <variant>

#include "app/input_script.h"
#include "fuzz_checks.h"

namespace fuzz_checks {

namespace {

// The line number is left out, since the written script may lay its lines out differently.
bool sameEvent(const app::ScriptEvent& a, const app::ScriptEvent& b) {
    return a.timeMs == b.timeMs && a.action == b.action && a.x == b.x && a.y == b.y && a.name == b.name;
}

std::string checkEvents(const std::vector<app::ScriptEvent>& events) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& event = events[i];
        if (!std::isfinite(event.timeMs) || event.timeMs < 0) return "a time that is not a time";
        if (!std::isfinite(event.x) || !std::isfinite(event.y)) return "a position that is not finite";
        if (i > 0 && (event.timeMs < events[i - 1].timeMs || event.line <= events[i - 1].line)) return "events out of order";
    }
    auto again = app::parseInputScript(app::scriptText(events));
    auto* rewritten = std::get_if<std::vector<app::ScriptEvent>>(&again);
    if (!rewritten) return "the written script does not read: " + std::get<app::ScriptError>(again).message;
    // Given both ends, equal also fails when the lengths differ.
    if (!std::equal(events.begin(), events.end(), rewritten->begin(), rewritten->end(), sameEvent)) {
        return "the written script reads as other events";
    }
    return {};
}

}  // namespace

std::string inputScript(std::string_view bytes) {
    std::string text(bytes);
    auto parsed = app::parseInputScript(text);
    if (auto* events = std::get_if<std::vector<app::ScriptEvent>>(&parsed)) return checkEvents(*events);
    const auto& error = std::get<app::ScriptError>(parsed);
    // Text after the last newline counts as a line even when empty: "a\n" has two, and an empty
    // input has one.
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (error.line < 1 || error.line > lines) return "the error names line " + std::to_string(error.line);
    if (error.message.empty()) return "an error without a reason";
    return {};
}

}  // namespace fuzz_checks
