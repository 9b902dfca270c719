/*
 * Checks the scenario helpers themselves: taps, lookup by name, stepping, the journal cursor and
 * the failure report at the end. All the tests but the last use an unstarted scenario, so the
 * stage holds plain squares made by the test instead of the game's own screens. Where a helper is
 * meant to fail its test, the failure is caught with the macros of gtest-spi.h and its text is
 * compared.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/scenario.h"

namespace {

using engine::AudioJournalEntry;
using testing_support::Scenario;
using testing_support::ScenarioOptions;

// The consumes argument has three cases: true takes the press, false hears it and lets it through,
// and nullopt adds no listener at all.
engine::Ref<engine::Rect> square(Scenario& scenario, const std::string& name, double x, double y,
                                 std::optional<bool> consumes) {
    auto rect = scenario.rt().newRect(scenario.rt().stage(), x, y, 100, 100);
    rect->name = name;
    if (consumes) rect->setTouchListener([taken = *consumes](const engine::TouchEvent&) { return taken; });
    return rect;
}

TEST(ScenarioTap, ReportsTheObjectWhoseListenerTookThePress) {
    Scenario scenario(testing_support::unstarted());
    auto card = square(scenario, "card", 200, 200, true);
    auto glass = square(scenario, "glass", 200, 200, false);  // listens but lets the press through
    auto label = square(scenario, "label", 200, 200, std::nullopt);  // on top, with no listener
    auto button = square(scenario, "button", 400, 200, true);

    // The press passes the label, which has no listener, then the glass, whose listener returns
    // false, and ends at the card.
    EXPECT_TRUE(scenario.tap(200, 200).takenBy(card));
    EXPECT_FALSE(scenario.tap(200, 200).takenBy(label));
    EXPECT_TRUE(scenario.tapNamed("button").takenBy(button));
    EXPECT_TRUE(scenario.tapObject(card).takenBy(card));
    auto nothing = scenario.tap(30, 380);
    EXPECT_FALSE(nothing.takenByAnObject());
    EXPECT_FALSE(nothing.screenWide);

    card->isVisible = false;
    EXPECT_FALSE(scenario.tap(200, 200).takenByAnObject());  // the glass alone is left, and lets it through
    // A hidden object is not found by name either, so nothing is tapped and missed says why.
    EXPECT_FALSE(scenario.tapNamed("card").missed.empty());
}

TEST(ScenarioTap, AScreenWideListenerTakesWhatNoObjectTakes) {
    Scenario scenario(testing_support::unstarted());
    // This listener would take any press, yet the last tap below still goes to the card: objects
    // come before screen-wide listeners.
    scenario.rt().events().addScreenTouchListener([](const engine::TouchEvent&) { return true; });
    auto card = square(scenario, "card", 200, 200, true);
    auto tapped = scenario.tap(30, 30);
    EXPECT_TRUE(tapped.screenWide);
    EXPECT_FALSE(tapped.takenBy(card));
    EXPECT_TRUE(scenario.tap(200, 200).takenBy(card));
}

TEST(ScenarioShown, CountsInDrawingOrderAndSkipsHiddenObjects) {
    Scenario scenario(testing_support::unstarted());
    auto first = square(scenario, "star", 100, 100, std::nullopt);
    auto hidden = square(scenario, "star", 200, 100, std::nullopt);
    auto third = square(scenario, "star", 300, 100, std::nullopt);
    // Zero alpha counts as hidden, so three stars leave two shown, and index 1 is the third
    // square.
    hidden->alpha = 0;
    EXPECT_EQ(scenario.shownCount("star"), 2u);
    EXPECT_EQ(scenario.shown("star").get(), first.get());
    EXPECT_EQ(scenario.shown("star", 1).get(), third.get());
    EXPECT_FALSE(scenario.shown("star", 2));
    // Moving it to the back makes it the first drawn, and so index 0.
    third->toBack();
    EXPECT_EQ(scenario.shown("star").get(), third.get());
}

TEST(ScenarioStepUntil, StopsOnTheFrameTheConditionHolds) {
    Scenario scenario(testing_support::unstarted());
    bool fired = false;
    scenario.rt().after(500, [&] { fired = true; });
    EXPECT_TRUE(scenario.stepUntil([] { return true; }, 100));
    EXPECT_EQ(scenario.rt().frameNumber(), 0u);  // held at once: no time passes
    EXPECT_TRUE(scenario.stepUntil([&] { return fired; }, 1000, "the timer"));
    EXPECT_EQ(scenario.rt().frameNumber(), 30u);  // 500 ms is frame 30 exactly
}

TEST(ScenarioStepUntil, ATimeoutFailsWithWhatAndTheGameTime) {
    Scenario scenario(testing_support::unstarted());
    // Starts as true, so the false checked below must have come from stepUntil.
    bool held = true;
    EXPECT_NONFATAL_FAILURE(held = scenario.stepUntil([] { return false; }, 200, "the moon"),
                            "200 ms for the moon: still not so at game time 200");
    EXPECT_FALSE(held);
}

TEST(ScenarioJournal, TheCursorReturnsWhatPlayedSinceTheLastLook) {
    Scenario scenario(testing_support::unstarted());
    engine::Audio& audio = scenario.rt().audio();
    auto sound = audio.load("Audio/outdoors.mp3");
    audio.play(1, sound);
    // The cursor is made after the first play, so that entry is not reported.
    auto heard = scenario.journalCursor();
    EXPECT_TRUE(heard.sinceLastLook().empty());
    audio.play(2, sound, 3);
    audio.setVolume(2, 0.5);
    auto fresh = heard.sinceLastLook();
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0].channel, 2);
    EXPECT_EQ(fresh[0].loops, 3);
    EXPECT_EQ(fresh[1].action, AudioJournalEntry::Action::volume);
    EXPECT_TRUE(heard.sinceLastLook().empty());
    audio.playShort(sound, nullptr);
    audio.stop(1);
    // The stop was journalled too, but only the short play started a sound.
    EXPECT_EQ(heard.soundsSinceLastLook(), std::vector<std::string>{"Audio/outdoors.mp3"});
    // Looking removes nothing: the journal still holds the plays on channels 1 and 2, and the
    // filter keeps one.
    EXPECT_EQ(testing_support::only(scenario.journal(), AudioJournalEntry::Action::play, 2).size(), 1u);
}

// A game callback that throws is caught by the runtime, so the game goes on; the scenario still fails
// the test that ran it.
TEST(ScenarioFailures, ACallbackThatThrowsFailsTheTest) {
    // The scenario lives inside the block because its destructor raises the failure, which must
    // happen while the macro is listening. The macro expects exactly one failure, so a failed
    // start would break this test as well.
    EXPECT_NONFATAL_FAILURE(
        {
            Scenario scenario;
            scenario.rt().after(0, [] { throw std::runtime_error("boom"); });
            scenario.stepFrames(2);
        },
        "timer callback threw: boom");
}

}  // namespace
