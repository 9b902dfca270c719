/*
 * Checks how stick positions and SDL controller and keyboard events become named key events with a
 * code and a phase. The first test drives the stick logic alone with made-up times, and each call
 * builds on the direction held since the one before. The second passes SDL events through the
 * input handler into a runtime and reads what a key listener heard after one step.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/controller_input.h"
#include "engine/stick_keys.h"
#include "engine_fixture.h"

namespace {

struct Key {
    std::string name;
    int code;
    engine::KeyPhase phase;
    bool operator==(const Key&) const = default;
};

std::vector<Key> keysOf(const std::vector<engine::KeyEvent>& events) {
    std::vector<Key> keys;
    for (const auto& event : events) keys.push_back({event.keyName, event.nativeKeyCode, event.phase});
    return keys;
}

constexpr auto down = engine::KeyPhase::down;
constexpr auto up = engine::KeyPhase::up;

TEST(StickKeys, DeadZoneHysteresisAndRepeat) {
    engine::StickKeys stick;
    using Axis = engine::StickKeys::Axis;
    EXPECT_TRUE(stick.move(Axis::x, 0.2, 0).empty()) << "inside the dead zone";
    EXPECT_EQ(keysOf(stick.move(Axis::x, -0.8, 10)), (std::vector<Key>{{"left", 21, down}}));
    EXPECT_TRUE(stick.move(Axis::x, -0.4, 20).empty()) << "between release and press keeps it held";
    // The repeat clock runs from the press at 10, not from the later move at 20.
    EXPECT_TRUE(stick.repeat(10 + engine::StickKeys::firstRepeatMs - 1).empty());
    // A repeat is a release followed by a press, and one call uses it up: asking again one unit
    // later gives nothing.
    EXPECT_EQ(keysOf(stick.repeat(10 + engine::StickKeys::firstRepeatMs)),
              (std::vector<Key>{{"left", 21, up}, {"left", 21, down}}));
    EXPECT_TRUE(stick.repeat(10 + engine::StickKeys::firstRepeatMs + 1).empty());
    // The stick swings across without a stop in the middle, so this one move has to release left
    // before it presses right.
    EXPECT_EQ(keysOf(stick.move(Axis::x, 0.9, 600)), (std::vector<Key>{{"left", 21, up}, {"right", 22, down}}));
    // The axes hold their directions separately: right stays held here until x itself returns to
    // 0.1.
    EXPECT_EQ(keysOf(stick.move(Axis::y, 1.0, 610)), (std::vector<Key>{{"down", 20, down}}));
    EXPECT_EQ(keysOf(stick.move(Axis::x, 0.1, 620)), (std::vector<Key>{{"right", 22, up}}));
    EXPECT_EQ(keysOf(stick.move(Axis::y, -0.1, 630)), (std::vector<Key>{{"down", 20, up}}));
    EXPECT_TRUE(stick.repeat(5000).empty()) << "nothing held, nothing repeats";
}

class ControllerInputTest : public engine_tests::EngineTest {};

TEST_F(ControllerInputTest, SdlControllerAndKeyboardEventsBecomeRawKeys) {
    std::vector<Key> seen;
    rt().events().addKeyListener([&seen](const engine::KeyEvent& event) {
        seen.push_back({event.keyName, event.nativeKeyCode, event.phase});
        return false;
    });
    engine::ControllerInput input(rt());
    auto button = [](Uint32 type, Uint8 which) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.button = which;
        return event;
    };
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // About -0.92 of full travel, further out than the -0.8 that presses a key above; negative y
    // is up.
    stick.caxis.value = -30000;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    SDL_Event other{};
    other.type = SDL_MOUSEWHEEL;
    for (const SDL_Event& event : {button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
                                   button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
                                   button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), stick, key}) {
        EXPECT_TRUE(input.handle(event));
    }
    // An event type without a key is reported as not handled and adds nothing to the list below.
    EXPECT_FALSE(input.handle(other));
    rt().step();
    EXPECT_EQ(seen, (std::vector<Key>{{"buttonA", 96, down}, {"buttonA", 96, up}, {"buttonStart", 108, down},
                                      {"up", 19, down}, {"return", 13, down}}));
}

}  // namespace
