/*
 * Makes callbacks of many kinds throw inside a running engine and checks that the runtime catches,
 * logs and counts each failure while later frames and timers still run. The first test arranges a
 * table of failures in one shared runtime and then steps it, so the cases must not disturb each
 * other. The second checks that a touch goes on to the next listener when a handler throws.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

class CallbackBoundaryTest : public EngineTest {
protected:
    // Being static, it can be called from lambdas that capture nothing; being noreturn, it lets
    // handlers declared to return bool end without a return statement.
    [[noreturn]] static void fail(const std::string& what) { throw std::runtime_error(what); }
};

// Pairs an expected log line with the code that provokes it. The arranging function also gets the
// driver, since touch and key failures need input.
struct ThrowingCase {
    const char* logged;  // the line the runtime logs
    std::function<void(engine::Runtime&, engine::HeadlessDriver&)> arrange;
};

// Every kind of call into the game is guarded: the failure is logged once with its source, counted, and
// the frames go on (a frame counter keeps counting, a later timer still fires).
TEST_F(CallbackBoundaryTest, WhatACallbackThrowsIsLoggedOnceCountedAndTheGameGoesOn) {
    // The default second ends within the 1600 ms stepped below, so the completion gets its chance
    // to throw.
    resources.write("Audio/click.mp3", "no frames: it lasts the default second");
    std::vector<ThrowingCase> cases{
        {"timer callback threw: once", [](engine::Runtime& rt, auto&) { rt.after(0, [] { fail("once"); }); }},
        {"timer callback threw: every 10 ms", [](engine::Runtime& rt, auto&) { rt.after(10, [] { fail("every 10 ms"); }, 0); }},
        {"tween completion threw: done",
         [](engine::Runtime& rt, auto&) {
             auto box = rt.newRect(rt.stage(), 0, 0, 1, 1);
             rt.tweenTo(box, {.values = {.x = 5}, .time = 20, .onComplete = [] { fail("done"); }});
         }},
        {"frame listener threw: tick", [](engine::Runtime& rt, auto&) { rt.addFrameListener([] { fail("tick"); }); }},
        {"touch handler threw: card",
         [](engine::Runtime& rt, engine::HeadlessDriver& driver) {
             auto card = rt.newRect(rt.stage(), 100, 100, 20, 20);
             card->setTouchListener([](const engine::TouchEvent&) -> bool { fail("card"); });
             driver.tap(100, 100);
         }},
        {"screen touch listener threw: screen",
         [](engine::Runtime& rt, engine::HeadlessDriver& driver) {
             // The tap lands away from the card of the earlier case, whose handler would otherwise
             // throw again.
             rt.events().addScreenTouchListener([](const engine::TouchEvent&) -> bool { fail("screen"); });
             driver.tap(400, 300);
         }},
        {"key listener threw: key",
         [](engine::Runtime& rt, engine::HeadlessDriver& driver) {
             rt.events().addKeyListener([](const engine::KeyEvent&) -> bool { fail("key"); });
             driver.pressKey("a");
         }},
        {"named-event listener threw: cheer",
         [](engine::Runtime& rt, auto&) {
             rt.events().addListener("cheer", [](const engine::NamedEvent&) { fail("cheer"); });
             rt.after(0, [&rt] { rt.post({"cheer"}); });
         }},
        {"alert answer threw: answer",
         [](engine::Runtime& rt, auto&) {
             rt.showAlert({"Title", "Message", {"OK"}, [](int) { fail("answer"); }});
             rt.answerAlert(1);
         }},
        {"short-sound completion threw: clicked",
         [](engine::Runtime& rt, auto&) { rt.audio().playShort(rt.audio().load("Audio/click.mp3"), [] { fail("clicked"); }); }},
        {"timer callback threw: an empty display-object reference was used",
         [](engine::Runtime& rt, auto&) { rt.after(0, [] { engine::Ref<engine::Rect>()->x = 1; }); }},
    };

    int frames = 0;
    bool lateTimer = false;
    rt().addFrameListener([&] { ++frames; });
    for (const auto& c : cases) c.arrange(rt(), *driver);
    rt().after(1500, [&] { lateTimer = true; });
    // 1600 ms are 96 frames, which leaves some room above the 90 expected below and passes the
    // timer at 1500 ms.
    driver->stepMs(1600);

    for (const auto& c : cases) EXPECT_EQ(logCount(c.logged), 1) << c.logged;
    // This list has one entry for each distinct failure, while callbackFailureCount rises with
    // every throw.
    EXPECT_EQ(rt().callbackFailures().size(), cases.size());
    EXPECT_GT(rt().callbackFailureCount(), 90u);  // the repeating timer and the frame listener, every time
    EXPECT_GT(frames, 90);
    EXPECT_TRUE(lateTimer);
}

TEST_F(CallbackBoundaryTest, AHandlerThatThrowsDoesNotConsumeItsTouch) {
    std::vector<std::string> heard;
    auto card = rt().newRect(stage(), 100, 100, 20, 20);
    card->setTouchListener([](const engine::TouchEvent&) -> bool { fail("card"); });
    rt().events().addScreenTouchListener([&](const engine::TouchEvent&) {
        heard.push_back("screen");
        return true;
    });
    driver->tap(100, 100);
    // A tap delivers two touch events before it returns. The card throws on both, and both still
    // reach the screen listener, so two calls are heard and two failures counted.
    EXPECT_EQ(heard, (std::vector<std::string>{"screen", "screen"}));
    EXPECT_EQ(rt().callbackFailureCount(), 2u);
}

}  // namespace
}  // namespace engine_tests
