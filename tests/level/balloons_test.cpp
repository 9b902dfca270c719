/*
 * Checks the balloon sky of a level's celebration: how it is laid out, what a pop does, and how it
 * empties by popping or by drifting away. Sky brings a scenario to the game screen and makes the
 * balloons, and balloonStart then adds the frame listener that lifts them. From there the tests
 * step frames, press what is in view and read the outcome from the celebration state and the audio
 * journal.
 */
#include "level/balloons.h"

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

using engine::AudioJournalEntry;
using testing_support::Scenario;
using Action = AudioJournalEntry::Action;

struct Sky {
    Scenario scenario;
    core::Game& game = scenario.game();
    double madeAt = 0;

    explicit Sky(bool sounds = true) {
        scenario.stepMs(4000);  // start-up has loaded every sound and the title idles
        // These settings have to be in place before makeBalloons: it starts the victory music,
        // which the sound switch silences, and it makes nothing away from the game screen. The
        // time is noted first so that playsSince(madeAt) includes that music.
        game.savedData.enableSounds = sounds;
        game.screenState.currentState = core::Screen::game;
        madeAt = scenario.rt().now();
        level::makeBalloons(game);
    }
    std::vector<core::Balloon>& balloons() { return game.celebration.balloons; }

    // Presses every unpopped balloon in view at once, one finger each; false when none is in view.
    bool pressVisible() {
        // Positions are collected before a touch is sent, so no pop can change the balloons while
        // they are being walked through. A position's index serves as the finger number, which
        // ties each release to its own press.
        std::vector<engine::Point> presses;
        for (const auto& balloon : balloons()) {
            const auto& image = *balloon.object;
            const auto& screen = game.screen;
            bool inView = image.y > screen.screenOriginY && image.y < screen.screenEdgeY &&
                          image.x > screen.screenOriginX && image.x < screen.screenEdgeX;
            if (!balloon.popped && inView)
                presses.push_back({image.x, image.y});
        }
        for (std::size_t i = 0; i < presses.size(); ++i)
            scenario.driver().touch(engine::TouchPhase::began, presses[i].x, presses[i].y, static_cast<int>(i));
        if (presses.empty()) return false;
        // This frame delivers the presses and the releases are sent after it, so a call costs one
        // frame when something was pressed and none otherwise.
        scenario.stepFrames(1);
        for (std::size_t i = 0; i < presses.size(); ++i)
            scenario.driver().touch(engine::TouchPhase::ended, presses[i].x, presses[i].y, static_cast<int>(i));
        return true;
    }
    // Pops every balloon as it comes into view; returns the frames it took.
    int popAll() {
        int frames = 0;
        // Both conditions on the sky are needed: once it is empty the count is set back to 10, so
        // the count alone would not end the loop. The frame limit ends it if a balloon stays out
        // of reach.
        while (game.celebration.totalBalloons > 0 && !balloons().empty() && frames < 2000) {
            if (pressVisible()) {
                ++frames;
                if (game.celebration.totalBalloons == 0) break;
            }
            scenario.stepFrames(1);
            ++frames;
        }
        return frames;
    }
    std::vector<AudioJournalEntry> playsSince(double time) const {
        std::vector<AudioJournalEntry> plays;
        for (const auto& entry : scenario.journal())
            if (entry.time >= time && entry.action == Action::play) plays.push_back(entry);
        return plays;
    }
};

TEST(Balloons, TenToTwentyBalloonsWaitBelowTheScreenInAlternatingSidesAndColours) {
    Sky sky;
    auto& balloons = sky.balloons();
    const auto& state = sky.game.celebration;
    ASSERT_GE(balloons.size(), 10u);
    ASSERT_LE(balloons.size(), 20u);
    EXPECT_EQ(state.totalBalloons, static_cast<int>(balloons.size()));
    const auto& colours = sky.game.tunables.colorsTable;
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        const auto& balloon = balloons[i];
        SCOPED_TRACE("balloon " + std::to_string(i + 1));
        EXPECT_EQ(balloon.id, static_cast<int>(i + 1));
        double d = balloon.divisor;
        EXPECT_TRUE(d == 2 || d == 1.8 || d == 1.7);
        // The sizes follow from the balloon's divisor. With 2 the balloon is 60.5 by 86, and its
        // reflection is 31 wide and sits 10.5 to the right and 13.5 down.
        EXPECT_DOUBLE_EQ(balloon.object->width(), 121 / d);
        EXPECT_DOUBLE_EQ(balloon.object->height(), 172 / d);
        EXPECT_DOUBLE_EQ(balloon.reflection->width(), 62 / d);
        EXPECT_DOUBLE_EQ(balloon.reflection->x, balloon.object->x + 21 / d);
        EXPECT_DOUBLE_EQ(balloon.reflection->y, balloon.object->y + 27 / d);
        EXPECT_GE(balloon.object->y, 430);
        // Three balloons a row, each row 100 units lower; the first row holds two.
        double base = 430 + 100 * static_cast<double>((i + 1) / 3);
        // The integer division gives a base of 430 for balloons 1 and 2 and of 530 for 3 to 5. A
        // balloon may sit up to 100 below its base.
        EXPECT_LE(balloon.object->y, base + 100);
        EXPECT_GE(balloon.object->y, base);
        // Six colours go round, so balloon 7 has the first one again.
        EXPECT_EQ(balloon.object->tint, colours[i % 6]);
        if (i > 0) {
            EXPECT_NE(balloons[i - 1].object->x < 256, balloon.object->x < 256) << "sides alternate";
        }
    }
    auto music = sky.scenario.journalOf(Action::play, 23);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].sound, "Audio/victoryMusic.mp3");
    EXPECT_EQ(sky.scenario.rt().stage().children().back().get(), sky.game.layers.balloonGroup.get());
}

TEST(Balloons, PoppingAllCountsAloudInOrderAndEmptiesTheSkyOnTheNextFrame) {
    Sky sky;
    int total = sky.game.celebration.totalBalloons;
    std::size_t listeners = sky.scenario.rt().frameListenerCount();
    level::balloonStart(sky.game);
    EXPECT_EQ(sky.scenario.rt().frameListenerCount(), listeners + 1);
    sky.popAll();
    // The last pop is delivered at the start of a frame; that frame's float empties the sky.
    EXPECT_TRUE(sky.balloons().empty());
    EXPECT_EQ(sky.game.layers.balloonGroup->numChildren(), 0u);
    // Emptying the sky also resets its state: both speeds, and a count of 10 that does not mean
    // ten balloons remain.
    EXPECT_EQ(sky.game.celebration.balloonSpeedY, 0.3);
    EXPECT_EQ(sky.game.celebration.balloonSpeedX, 0);
    EXPECT_EQ(sky.game.celebration.totalBalloons, 10);
    EXPECT_EQ(sky.scenario.rt().frameListenerCount(), listeners + 1);  // the last burst of stars still flies

    std::vector<AudioJournalEntry> counts, pops;
    for (const auto& play : sky.playsSince(sky.madeAt)) {
        if (play.channel == 24 || play.channel == 25) counts.push_back(play);
        if (play.channel == 26 || play.channel == 27) pops.push_back(play);
    }
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(total));
    ASSERT_EQ(pops.size(), static_cast<std::size_t>(total));
    for (int n = 1; n <= total; ++n) {
        const auto& count = counts[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(count.sound, sky.game.sounds.gameNumSounds[n]->path) << "pop " << n;
        // Odd numbers go to channel 24 and even ones to 25, so two successive numbers are on
        // different channels.
        EXPECT_EQ(count.channel, n % 2 == 1 ? 24 : 25) << "pop " << n;
        EXPECT_EQ(pops[static_cast<std::size_t>(n - 1)].channel, n == 1 ? 26 : 27) << "pop " << n;
        EXPECT_EQ(pops[static_cast<std::size_t>(n - 1)].sound.rfind("Audio/pop", 0), 0u);
    }
    // The counter holds the number to say next: it is 2 after one pop, so 12 pops leave it at 13.
    EXPECT_EQ(sky.game.celebration.popBalloonCount, total + 1);
}

TEST(Balloons, APopFadesTheBalloonBurstsStarsInItsColourAndCountsOnce) {
    Sky sky;
    level::balloonStart(sky.game);
    while (!sky.pressVisible()) sky.scenario.stepFrames(1);
    // The count checked below allows for one pop only, so the first popped balloon found is the
    // one that was pressed.
    std::size_t popped = 0;
    while (!sky.balloons()[popped].popped) ++popped;
    // A reference into the balloon list, so the frames stepped below must not empty the sky while
    // it is in use.
    const auto& balloon = sky.balloons()[popped];
    EXPECT_EQ(sky.game.celebration.totalBalloons, static_cast<int>(sky.balloons().size()) - 1);
    ASSERT_EQ(sky.game.particles.particles.size(), 10u);
    EXPECT_EQ(sky.game.particles.particles[0].object->tint, balloon.object->tint);
    EXPECT_EQ(sky.game.particles.particles[0].object->width(), 32);

    // Pressed again while it fades: the touch is taken but counts for nothing.
    double x = balloon.object->x, y = balloon.object->y;
    sky.scenario.tap(x, y);
    EXPECT_EQ(sky.game.celebration.popBalloonCount, 2);
    EXPECT_EQ(sky.game.particles.particles.size(), 10u);

    sky.scenario.stepFrames(6);  // faded out; every balloon has its size back
    EXPECT_EQ(balloon.object->alpha, 0);
    for (const auto& each : sky.balloons()) {
        EXPECT_DOUBLE_EQ(each.object->width(), each.origWidth);
        EXPECT_DOUBLE_EQ(each.reflection->height(), each.reflectionHeight);
    }
}

TEST(Balloons, UnpoppedBalloonsDriftOffTheTopAndTheSkyEmpties) {
    Sky sky;
    level::balloonStart(sky.game);
    int frames = 0;
    double highestBefore = 0;
    while (!sky.balloons().empty() && frames < 3000) {
        // Y grows downwards, so the largest y belongs to the lowest balloon. Starting afresh each
        // frame leaves, after the loop, its value from just before the sky emptied.
        highestBefore = -1e9;
        for (const auto& balloon : sky.balloons()) highestBefore = std::max(highestBefore, balloon.object->y);
        sky.scenario.stepFrames(1);
        ++frames;
    }
    ASSERT_TRUE(sky.balloons().empty());
    EXPECT_GE(highestBefore, -50);  // the sky empties on the frame the last balloon leaves
    EXPECT_GT(frames, 60);
    EXPECT_EQ(sky.game.celebration.balloonSpeedY, 0.3);
    // Channels 24 to 27 carry the counting and the pops, so balloons that merely drift away must
    // not use them.
    for (const auto& play : sky.playsSince(sky.madeAt)) EXPECT_TRUE(play.channel < 24 || play.channel > 27);
}

TEST(Balloons, WithSoundsOffTheSkyRunsTheSameAndSaysNothing) {
    Sky loud(true), quiet(false);
    level::balloonStart(loud.game);
    level::balloonStart(quiet.game);
    // The two skies are set up alike but for the sound setting, so equal frame counts and clocks
    // show that sound has no part in the timing.
    int loudFrames = loud.popAll();
    int quietFrames = quiet.popAll();
    EXPECT_EQ(loudFrames, quietFrames);
    EXPECT_EQ(loud.scenario.rt().now(), quiet.scenario.rt().now());
    EXPECT_FALSE(loud.playsSince(loud.madeAt).empty());
    EXPECT_TRUE(quiet.playsSince(quiet.madeAt).empty());
}

TEST(Balloons, NoBalloonsAreMadeAwayFromALevel) {
    Scenario scenario;
    scenario.stepMs(3000);
    level::makeBalloons(scenario.game());
    EXPECT_TRUE(scenario.game().celebration.balloons.empty());
    level::balloonStart(scenario.game());  // nothing to lift; the float finds an empty sky at once
    scenario.stepFrames(1);
    EXPECT_TRUE(scenario.game().celebration.balloons.empty());
    EXPECT_FALSE(scenario.game().celebration.floatHandler);
}

}  // namespace
