/*
 * Plays input scripts into a running engine and checks what arrives, on which frame, and what the
 * trace records of it. One test listens for touches, keys and text directly, and another makes
 * engine calls by hand and reads the trace lines they leave. The last joins the two: a random
 * script is played twice with the same seed and must give identical traces. The scenario advances
 * only when stepped, so frame numbers and times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "app/input_script.h"
#include "app/script_player.h"
#include "app/trace_writer.h"
#include "input/keys_mode.h"
#include "support/scenario.h"
#include "support/test_seed.h"

namespace {

using testing_support::Scenario;
using testing_support::ScenarioOptions;

// A script that does not parse fails the test but still returns, with no events, so the player
// simply has nothing to deliver.
std::vector<app::ScriptEvent> script(const std::string& text) {
    auto parsed = app::parseInputScript(text);
    if (auto* error = std::get_if<app::ScriptError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<std::vector<app::ScriptEvent>>(parsed);
}

// One delivery as a listener saw it. Only touches set x; for keys and text it stays 0, which lets
// the expected rows leave it out.
struct Heard {
    std::string what;
    std::uint64_t frame;
    double x = 0;
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) { *out << heard.what << "@" << heard.frame << " x=" << heard.x; }

TEST(ScriptPlayer, DeliversEachEventOnTheFirstFrameAtOrAfterItsTime) {
    Scenario scenario(testing_support::unstarted());
    engine::Runtime& rt = scenario.rt();
    std::vector<Heard> heard;
    auto button = rt.newRect(rt.stage(), 200, 200, 50, 50);
    button->name = "button";
    button->setTouchListener([&](const engine::TouchEvent& event) {
        // Indexed by the numeric value of the touch phase, so the order of these words must match
        // the order of the enum.
        const char* phases[] = {"began", "moved", "ended", "cancelled"};
        heard.push_back({phases[static_cast<int>(event.phase)], rt.frameNumber(), event.x});
        return true;
    });
    rt.events().addKeyListener([&](const engine::KeyEvent& event) {
        heard.push_back({event.keyName + (event.phase == engine::KeyPhase::down ? " down" : " up"), rt.frameNumber()});
        return true;
    });
    rt.startTextInput({[&](const engine::TextEvent& text) { heard.push_back({"text " + text.text, rt.frameNumber()}); }, {}});
    // The button moves between the release at 1000 ms and the tap-name at 1100 ms. Hearing that
    // tap at x 400 proves that the name is looked up when the event is due, not when the script is
    // loaded.
    rt.after(1050, [&] { button->x = 400; });

    app::ScriptPlayer player(rt, script("0 tap 200 200\n"
                                        "500 press 190 200\n"
                                        "500.1 move 195 200\n"
                                        "1000 release 210 200\n"
                                        "1100 tap-name button\n"
                                        "1100 tap-name nobody\n"
                                        "1200 key buttonA\n"
                                        "1200 tap 400 200\n"
                                        "1300 key-down left\n"
                                        "1301 key-up left\n"
                                        "1350 text \"Zoë # 2\"\n"));
    // At 60 frames a second this runs 84 frames, past the last event: 1350 ms is frame 81.
    scenario.stepMs(1400);
    EXPECT_TRUE(player.finished());
    // The tap-name for "nobody" has no row here, because it delivers nothing and leaves only the
    // warning checked below.
    std::vector<Heard> expected{
        {"began", 1, 200}, {"ended", 2, 200},          // frame 1 is the first at or after 0 ms
        {"began", 30, 190}, {"moved", 31, 195},        // 500 ms is frame 30 exactly; 500.1 ms falls to the next
        {"ended", 60, 210},                            // 1000 ms is frame 60
        {"began", 66, 400}, {"ended", 67, 400},        // the button stands where it moved to
        {"buttonA down", 72}, {"buttonA up", 73},
        {"began", 73, 400}, {"ended", 74, 400},        // a tap due with a key follows its release
        {"left down", 78}, {"left up", 79},            // 1301 ms is after frame 78 (1300 ms)
        {"text Zoë # 2", 81},
    };
    EXPECT_EQ(heard, expected);
    auto warned = [&](const std::string& fragment) {
        const auto& lines = scenario.warnings();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(warned("input script line 6: no object named \"nobody\" is shown"));
}

// Each trace line is a JSON object of its own. The ordered type keeps the keys as they were
// written, so dump() can be compared with a literal line; a malformed line makes parse throw and
// fails the test.
std::vector<nlohmann::ordered_json> linesOf(const std::string& trace) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(TraceWriter, WritesEveryWatchedCallInTimeOrder) {
    Scenario scenario(testing_support::unstarted());
    engine::Runtime& rt = scenario.rt();
    auto button = rt.newRect(rt.stage(), 200, 200, 50, 50);
    button->name = "button";
    button->setTouchListener([](const engine::TouchEvent&) { return true; });
    int chosen = 0;
    std::ostringstream out;
    {
        app::TraceWriter trace(scenario.game(), out, 99);
        rt.audio().play(3, rt.audio().load("Audio/outdoors.mp3"), 2);
        scenario.stepFrames(1);
        rt.files().writeDocument("savedData.txt", "{}");
        // A refused write is traced too, with written false, so the trace shows the attempt.
        rt.files().writeDocument("../outside.txt", "refused");
        rt.openUrl("https://store.invalid/");
        rt.showAlert({"Rate us", "Do you like it?", {"Yes", "Later"}, [&](int choice) { chosen = choice; }});
        scenario.stepFrames(1);
        // Choices count from 1, so 2 is "Later". The answer is given after two frames, at 33 ms,
        // but its line has t 50: it is delivered on the next frame.
        rt.answerAlert(2);
        scenario.stepFrames(1);
        rt.post({"levelDone", {{"world", "farm"}}, {{"stars", 3}}});
        // Set directly, without a real screen change; the trace must still notice the new value
        // and give both the old and the new screen.
        scenario.game().screenState.currentState = core::Screen::select;
        scenario.tap(200, 200);
        scenario.rt().events().queueKey({"back", 4, engine::KeyPhase::down});
        scenario.stepFrames(1);
        rt.audio().fadeTo(3, 0.25, 500);
    }
    EXPECT_EQ(chosen, 2);
    auto lines = linesOf(out.str());
    std::vector<std::string> kinds;
    for (const auto& line : lines) kinds.push_back(line["kind"]);
    // The order is part of the check. The tap gives two input lines, began and ended, and the
    // queued key gives the third.
    EXPECT_EQ(kinds, (std::vector<std::string>{"run", "screen", "audio", "save", "save", "link", "alert", "alert-answer",
                                               "event", "screen", "input", "input", "input", "audio"}));
    ASSERT_EQ(lines.size(), kinds.size());
    EXPECT_EQ(lines[0]["seed"], 99);
    EXPECT_EQ(lines[1]["screen"], "title");
    EXPECT_EQ(lines[2].dump(),
              R"({"t":0,"kind":"audio","action":"play","channel":3,"sound":"Audio/outdoors.mp3","loops":2})");
    // Times are cut to whole milliseconds: frame 1 falls at 16.67 ms and is written as 16.
    EXPECT_EQ(lines[3].dump(), R"({"t":16,"kind":"save","file":"savedData.txt","written":true})");
    EXPECT_EQ(lines[4]["written"], false);
    EXPECT_EQ(lines[5]["url"], "https://store.invalid/");
    EXPECT_EQ(lines[6]["buttons"], (std::vector<std::string>{"Yes", "Later"}));
    EXPECT_EQ(lines[7]["choice"], 2);
    EXPECT_EQ(lines[7]["button"], "Later");
    EXPECT_EQ(lines[7]["t"], 50);
    EXPECT_EQ(lines[8]["numbers"]["stars"], 3);
    EXPECT_EQ(lines[9]["from"], "title");
    EXPECT_EQ(lines[9]["screen"], "select");
    EXPECT_EQ(lines[10]["touch"], "began");
    EXPECT_EQ(lines[10]["taker"], "button");
    EXPECT_EQ(lines[11]["touch"], "ended");
    EXPECT_EQ(lines[12].dump(), R"({"t":100,"kind":"input","key":"back","phase":"down","consumed":false})");
    EXPECT_EQ(lines[13]["ms"], 500);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GE(lines[i]["t"], lines[i - 1]["t"]) << "line " << i + 1;
}

// A run played from a script is the same run every time: the same trace, and every scripted touch and
// key delivered.
TEST(ScriptPlayer, ARandomScriptReplaysToTheSameTrace) {
    // The one seed drives both the random script and the game, so a failing run can be repeated
    // from it.
    testing_support::TestSeed seed;
    std::mt19937 draw(seed.value());
    const char* keys[] = {"buttonA", "left", "right", "up", "down", "escape", "return"};
    std::ostringstream text;
    int deliveries = 0;
    double time = 1500;  // after the logo
    for (int i = 0; i < 40; ++i) {
        // A gap of 0 is possible, so events can fall due together. Times stay whole and at most
        // 7500, which the stream prints exactly.
        time += std::uniform_int_distribution<int>(0, 150)(draw);
        int x = std::uniform_int_distribution<int>(0, 511)(draw);
        int y = std::uniform_int_distribution<int>(0, 383)(draw);
        if (draw() % 2 == 0) {
            text << time << " tap " << x << ' ' << y << '\n';
        } else {
            text << time << " key " << keys[draw() % std::size(keys)] << '\n';
        }
        // A tap is a began and an ended, a key is a down and an up: two deliveries either way.
        deliveries += 2;
    }
    SCOPED_TRACE("script:\n" + text.str());
    // Builds a fresh scenario for each run, so that nothing but the seed and the script carries
    // over.
    auto playOnce = [&] {
        ScenarioOptions options;
        options.seed = seed.value();
        Scenario scenario(options);
        std::ostringstream out;
        {
            app::TraceWriter trace(scenario.game(), out, seed.value());
            app::ScriptPlayer player(scenario.rt(), script(text.str()));
            // The extra 500 ms leaves room for the last release and for events that had to wait
            // behind others.
            scenario.stepMs(time + 500);
            EXPECT_TRUE(player.finished());
        }
        return out.str();
    };
    std::string first = playOnce();
    EXPECT_EQ(first, playOnce());
    // Key lines carry no id, so they are read as 0 and counted along with the scripted touches.
    int inputLines = 0;
    // The touches that the pick key makes on a focused menu button are the game's own, not the script's.
    for (const auto& line : linesOf(first))
        inputLines += line["kind"] == "input" && line.value("id", 0) != input::keyTouchId ? 1 : 0;
    EXPECT_EQ(inputLines, deliveries);
}

}  // namespace
