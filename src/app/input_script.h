#pragma once

#include <string>
#include <variant>
#include <vector>

namespace app {

enum class ScriptAction { tap, press, move, release, tapName, key, keyDown, keyUp, text };

// One line of an input script: at game time timeMs, a touch (canvas units), a tap on a shown object, or a key.
struct ScriptEvent {
    double timeMs = 0;
    ScriptAction action = ScriptAction::tap;
    double x = 0, y = 0;  // tap, press, move, release
    std::string name;     // the object of tap-name, the key of the key actions, what text types
    int line = 0;         // where it stands in the script, for messages
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The key names a script may press, as --help lists them.
std::string knownKeyList();

// Reads a script, one event a line: a time in ms, an action and its arguments; "#" starts a comment and
// blank lines are skipped. A text line types its quoted UTF-8 text (\" and \\ inside the quotes). Times may repeat but never go back. Keys are the names of
// knownKeyList(). The first bad line is the error.
std::variant<std::vector<ScriptEvent>, ScriptError> parseInputScript(const std::string& text);

// The script line of one event (without its line end), which reads back as the same event: times and
// positions are written in the shortest form that gives the same number. A name must be one word; a
// typed text may be anything.
std::string scriptLine(const ScriptEvent& event);
// A whole script of these events, one line each.
std::string scriptText(const std::vector<ScriptEvent>& events);

}  // namespace app
