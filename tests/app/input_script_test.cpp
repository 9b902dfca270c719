/*
 * Checks how app::parseInputScript turns script text into timed events and how it reports text it
 * rejects. Good scripts go through a helper that unwraps the result and fails the test on an
 * error. Bad ones are table rows fed to one parameterized test, which compares the reported line
 * and part of the message. Text events also make a round trip through app::scriptLine.
 */
#include <gtest/gtest.h>

#include "app/input_script.h"

namespace {

using app::ScriptAction;
using app::ScriptError;
using app::ScriptEvent;

// ADD_FAILURE records the error and carries on, because the ASSERT macros cannot be used in a
// function that returns a value. The caller then gets an empty vector, so it must check the size
// before it indexes.
std::vector<ScriptEvent> parsed(const std::string& text) {
    auto result = app::parseInputScript(text);
    if (auto* error = std::get_if<ScriptError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<std::vector<ScriptEvent>>(result);
}

// Packs in what the parser must tolerate: leading spaces, a tab between fields, a trailing
// comment, a CRLF ending, negative and fractional coordinates, and events that share a time.
TEST(InputScript, ReadsEveryActionWithCommentsAndBlankLines) {
    auto events = parsed(
        "# a child taps the barn\n"
        "\n"
        "0 tap 256 192\n"
        "  16.5\tpress -4 400.25  # past the canvas edge is allowed\n"
        "20 move 10 20\r\n"
        "20 release 10 20\n"
        "100 tap-name playButton\n"
        "200 key buttonA\n"
        "300 key-down left\n"
        "300 key-up left\n");
    ASSERT_EQ(events.size(), 8u);
    struct Expected {
        double time;
        ScriptAction action;
        double x, y;
        std::string name;
        int line;
    };
    std::vector<Expected> expected{
        {0, ScriptAction::tap, 256, 192, "", 3},           {16.5, ScriptAction::press, -4, 400.25, "", 4},
        {20, ScriptAction::move, 10, 20, "", 5},           {20, ScriptAction::release, 10, 20, "", 6},
        {100, ScriptAction::tapName, 0, 0, "playButton", 7}, {200, ScriptAction::key, 0, 0, "buttonA", 8},
        {300, ScriptAction::keyDown, 0, 0, "left", 9},     {300, ScriptAction::keyUp, 0, 0, "left", 10},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(events[i].timeMs, expected[i].time);
        EXPECT_EQ(events[i].action, expected[i].action);
        EXPECT_EQ(events[i].x, expected[i].x);
        EXPECT_EQ(events[i].y, expected[i].y);
        EXPECT_EQ(events[i].name, expected[i].name);
        EXPECT_EQ(events[i].line, expected[i].line);
    }
    EXPECT_TRUE(parsed("").empty());
    EXPECT_TRUE(parsed("# nothing but a comment\n\n").empty());
}

// The line is the 1-based one to be reported. The fragment need only occur somewhere in the
// message, so the wording around it can change.
struct BadScript {
    const char* what;
    std::string text;
    int line;
    std::string fragment;
};

void PrintTo(const BadScript& bad, std::ostream* out) { *out << bad.what; }

// gtest accepts only letters, digits and underscores here, so "tap-name with two names" becomes
// tapname_with_two_names. Labels within one instantiation must still differ after this.
std::string caseName(const ::testing::TestParamInfo<BadScript>& info) {
    std::string name = info.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    std::erase(name, '-');
    return name;
}

class InputScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptErrors, NameTheFirstBadLine) {
    auto result = app::parseInputScript(GetParam().text);
    auto* error = std::get_if<ScriptError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_NE(error->message.find(GetParam().fragment), std::string::npos) << error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptErrors,
    ::testing::Values(BadScript{"unknown action", "0 tap 1 2\n10 jump 1 2\n", 2, "unknown action \"jump\""},
                      BadScript{"time not a number", "# first\nsoon tap 1 2\n", 2, "\"soon\" is not a time"},
                      BadScript{"negative time", "-5 tap 1 2\n", 1, "\"-5\" is not a time"},
                      BadScript{"time and nothing", "\n\n40\n", 3, "needs an action"},
                      BadScript{"tap without y", "0 tap 12\n", 1, "tap takes X and Y"},
                      BadScript{"tap with a word", "0 tap 12 high\n", 1, "not \"12 high\""},
                      BadScript{"press with extra", "0 press 1 2 3\n", 1, "press takes X and Y"},
                      BadScript{"endless coordinate", "0 move inf 2\n", 1, "move takes X and Y"},
                      BadScript{"key without name", "0 key\n", 1, "key takes one name"},
                      BadScript{"tap-name with two names", "0 tap-name a b\n", 1, "tap-name takes one name"},
                      BadScript{"time going back", "100 key a\n50 key b\n", 2, "time 50 comes before the line above (100)"},
                      BadScript{"trailing junk on time", "10ms tap 1 2\n", 1, "\"10ms\" is not a time"},
                      // Keys are named as the keyboard and the controllers name them, in their own case.
                      BadScript{"key named with a capital", "0 key return\n10 key Return\n", 2, "unknown key \"Return\""},
                      BadScript{"key named as the relay names it", "0 key select\n", 1, "unknown key \"select\""},
                      BadScript{"key down of no key", "0 tap 1 2\n\n5 key-down flurb\n", 3, "unknown key \"flurb\""},
                      BadScript{"key up of the remote menu key", "0 key-up menu\n", 1, "unknown key \"menu\" (0 1"}),
    caseName);

}  // namespace

namespace {

// The second parse is compared by its typed text, not by the written line, so the original spacing
// and comment need not survive.
TEST(InputScript, TextLinesTypeTheirQuotedTextAndWriteBackAsTheSameLine) {
    struct Case {
        const char* line;
        std::string typed;
    };
    const Case cases[]{
        {"0 text \"Anna\"", "Anna"},
        {"5 text   \"Mary Ann\"   # a name with a space", "Mary Ann"},
        {"5 text \"Zoë 李\"", "Zoë 李"},
        {"5 text \"say \\\"hi\\\" \\\\ #1\"", "say \"hi\" \\ #1"},
        {"5 text \"\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto events = parsed(std::string(c.line) + "\n");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].action, ScriptAction::text);
        EXPECT_EQ(events[0].name, c.typed);
        auto again = parsed(app::scriptLine(events[0]) + "\n");
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].name, c.typed);
    }
}

// A second instantiation of the same suite needs a prefix of its own. The byte C3 opens a two-byte
// UTF-8 sequence, which the closing quote cuts short.
INSTANTIATE_TEST_SUITE_P(
    TextLines, InputScriptErrors,
    ::testing::Values(BadScript{"text without quotes", "0 tap 1 2\n10 text Anna\n", 2, "text takes one text in double quotes"},
                      BadScript{"text never closed", "0 text \"Anna\n", 1, "text takes one text in double quotes"},
                      BadScript{"text with more after it", "0 text \"Anna\" \"Bo\"\n", 1, "text takes one text"},
                      BadScript{"text and nothing", "\n0 text\n", 2, "text takes one text"},
                      BadScript{"text not UTF-8", "0 text \"\xC3\"\n", 1, "not UTF-8"}),
    caseName);

}  // namespace
