/*
 * Checks which names key presses get on their way to the game, first in the relay's code tables
 * alone and then in a whole running game. pressOn starts a game for a store, waits until the relay
 * is attached, listens both for game keys and for raw keys, and presses the given list. Comparing
 * the two records shows whether a key was renamed, relayed, turned into a back press or left to
 * the platform.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "input/game_keys.h"
#include "input/relay_key_maps.h"
#include "support/scenario.h"

namespace {

using input::RelayMap;

TEST(RelayKeyMaps, TheFirstMapWhoseConditionHoldsNamesTheKey) {
    struct Case {
        std::string platform;
        bool fireTv;
        int code;
        std::optional<std::string> name;
    };
    // An empty name means that a map was found but has no entry for the code. That differs from
    // the two settings after the loop, for which there is no map at all.
    const std::vector<Case> cases{
        {"Windows", false, 38, "up"},     {"Windows", true, 83, "select"},  {"Windows", true, 66, "back"},
        {"Windows", true, 19, std::nullopt},  // the simulator's keyboard map wins over the remote's
        {"macOS", true, 126, "up"},        {"macOS", false, 1, "select"},     {"macOS", false, 35, "mediaPlayPause"},
        {"Android", true, 97, "back"},     {"Android", true, 4, "back"},      {"Android", true, 23, "select"},
        {"Android", true, 96, "buttonA"},  {"Android", true, 100, "buttonY"}, {"Android", true, 82, "menu"},
        {"Linux", true, 85, "mediaPlayPause"},
        {"Android", true, 24, std::nullopt},  // volume up keeps its platform behaviour
        {"Android", true, 25, std::nullopt},  // volume down
    };
    for (const auto& c : cases) {
        auto map = input::relayMapFor(c.platform, c.fireTv);
        // The map is dereferenced next, so a missing one must end the test here.
        ASSERT_TRUE(map) << c.platform;
        EXPECT_EQ(input::relayKeyName(*map, c.code), c.name) << c.platform << " " << c.code;
    }
    EXPECT_FALSE(input::relayMapFor("Android", false));
    EXPECT_FALSE(input::relayMapFor("Linux", false));
}

struct Seen {
    std::string name;
    bool pressed;
    bool relayed;
    // Compares all three fields, which lets a whole vector of Seen be checked with one EXPECT_EQ.
    bool operator==(const Seen&) const = default;
};

// What a game's key handler sees, on a store setting, when desktop keys are pressed and released.
struct KeyRun {
    std::vector<Seen> seen;
    std::vector<std::string> rawLeftOver;  // raw keys no relay consumed
    int backButtons = 0;
};

// Presses the keys in order and returns what both listeners noted. The callbacks hold a reference
// to run, so it has to outlive the last key press.
KeyRun pressOn(core::Store store, const std::vector<std::pair<std::string, int>>& keys, bool simulator = false) {
    testing_support::ScenarioOptions options;
    options.profile.store = store;
    options.profile.simulator = simulator;
    testing_support::Scenario scenario(options);
    KeyRun run;
    auto& game = scenario.game();
    game.hooks.backButton = [&run] { ++run.backButtons; };
    scenario.stepMs(150);  // the relay attaches 100 ms after start-up
    input::listenForGameKeys(game, [&run](const input::GameKey& key) {
        run.seen.push_back({key.keyName, key.pressed, key.relayed});
    });
    scenario.rt().events().addKeyListener([&run](const engine::KeyEvent& event) {
        // Only presses are kept, and the false returned below leaves the key unconsumed, so
        // listening does not use it up.
        if (event.phase == engine::KeyPhase::down) run.rawLeftOver.push_back(event.keyName);
        return false;
    });
    for (const auto& [name, code] : keys) scenario.pressKey(name, code);
    return run;
}

// Several keys can share one controller name: Return and Space give buttonA, Escape and Backspace
// give buttonB, M and Start give menu. Q has no counterpart and keeps its own name. Eleven keys
// make 22 entries, a press and a release for each.
TEST(DesktopKeys, OnOuyaTheKeyboardAndControllerGiveControllerKeyNames) {
    auto run = pressOn(core::Store::ouya, {{"up", 38}, {"return", 13}, {"space", 32}, {"escape", 27}, {"backspace", 8},
                                {"y", 89}, {"m", 77}, {"buttonA", 96}, {"buttonB", 97}, {"buttonStart", 108}, {"q", 81}});
    std::vector<std::string> pressed;
    for (const auto& key : run.seen) {
        EXPECT_FALSE(key.relayed);
        if (key.pressed) pressed.push_back(key.name);
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"up", "buttonA", "buttonA", "buttonB", "buttonB", "buttonY", "menu",
                                                 "buttonA", "buttonB", "menu", "q"}));
    EXPECT_EQ(run.seen.size(), 2 * pressed.size()) << "every release arrives as a release";
    EXPECT_EQ(run.backButtons, 0);
}

// Eight keys are pressed and six come through, each as a press and a release, which makes the 12
// entries below. Escape and the controller's B both become back.
TEST(DesktopKeys, OnFireTvKeysArriveThroughTheRelayAndReleasesStayReleases) {
    auto run = pressOn(core::Store::amazonFireTV, {{"left", 37}, {"return", 13}, {"escape", 27}, {"buttonB", 97}, {"y", 89},
                                      {"m", 77}, {"r", 82}, {"q", 81}});
    EXPECT_EQ(run.seen, (std::vector<Seen>{{"left", true, true},    {"left", false, true},  {"select", true, true},
                                           {"select", false, true}, {"back", true, true},   {"back", false, true},
                                           {"back", true, true},    {"back", false, true},  {"buttonY", true, true},
                                           {"buttonY", false, true}, {"menu", true, true},  {"menu", false, true}}));
    // R shares Android's menu code and Q has no remote key: neither is relayed, both reach the platform.
    EXPECT_EQ(run.rawLeftOver, (std::vector<std::string>{"r", "q"}));
}

TEST(DesktopKeys, TheSimulatorMapComesFirst) {
    auto run = pressOn(core::Store::amazonFireTV, {{"a", 65}, {"1", 49}}, true);
    EXPECT_EQ(run.seen, (std::vector<Seen>{{"buttonA", true, true}, {"buttonA", false, true}, {"up", true, true},
                                           {"up", false, true}}));
}

// Escape, B and Backspace press the back button, Up is used up by bringing the hand out, and
// Return, Y and Q reach the raw listener. Of these three, Return and Y also arrive as buttonA and
// buttonY, while Q gives the game nothing.
TEST(DesktopKeys, OnATouchBuildBackKeysPressTheBackButtonAndTheFirstPlayingKeyOnlyTurnsKeysOn) {
    auto run = pressOn(core::Store::googlePlay, {{"escape", 27}, {"buttonB", 0}, {"up", 38}, {"backspace", 8},
                                                 {"return", 13}, {"y", 89}, {"q", 81}});
    EXPECT_EQ(run.backButtons, 3) << "Escape, a controller's B and Backspace";
    EXPECT_EQ(run.seen, (std::vector<Seen>{{"buttonA", true, false}, {"buttonA", false, false}, {"buttonY", true, false},
                                           {"buttonY", false, false}}))
        << "the first arrow brings the hand out, and the keys after it speak as a controller's";
    EXPECT_EQ(run.rawLeftOver, (std::vector<std::string>{"return", "y", "q"}));
}

TEST(DesktopKeys, RemoteBuildsLeaveEscapeToTheirOwnHandlers) {
    EXPECT_EQ(pressOn(core::Store::ouya, {{"escape", 27}}).backButtons, 0);
    EXPECT_EQ(pressOn(core::Store::amazonFireTV, {{"escape", 27}}).backButtons, 0);
}

}  // namespace
