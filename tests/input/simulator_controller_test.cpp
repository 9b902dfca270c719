/*
 * Checks that the simulator setting turns keyboard keys into controller buttons and that without
 * it they keep their names. Each run builds a fresh scenario, presses the given keys in order and
 * collects the names the key observer is handed.
 */
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

std::vector<std::string> namesSeen(bool simulator, const std::vector<std::string>& keys) {
    testing_support::ScenarioOptions options;
    options.profile.simulator = simulator;
    testing_support::Scenario scenario(options);
    std::vector<std::string> seen;
    // Every key as the listeners get it, the one that only brings the hand out too.
    scenario.rt().events().setKeyObserver([&seen](const engine::KeyDelivery& delivery) {
        if (delivery.event.phase == engine::KeyPhase::down) seen.push_back(delivery.event.keyName);
    });
    for (const auto& key : keys) scenario.pressKey(key);
    return seen;
}

TEST(SimulatorController, KeyboardStandsInForTheController) {
    EXPECT_EQ(namesSeen(true, {"1", "2", "3", "4", "a", "b", "x", "y", "0", "6", "7", "8", "9", "l", "r", "[", "]", "q", "up"}),
              (std::vector<std::string>{"up", "down", "left", "right", "buttonA", "buttonB", "buttonX", "buttonY",
                                        "buttonMode", "leftShoulderButton1", "leftShoulderButton2",
                                        "rightShoulderButton1", "rightShoulderButton2", "leftJoyStickButton",
                                        "rightJoyStickButton", "buttonSelect", "buttonStart", "q", "up"}));
}

TEST(SimulatorController, OutsideTheSimulatorKeysKeepTheirNames) {
    EXPECT_EQ(namesSeen(false, {"1", "a", "["}), (std::vector<std::string>{"1", "a", "["}));
}

}  // namespace
