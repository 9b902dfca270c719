/*
 * Checks that the back and peek buttons keep their distance from the screen's corners when the
 * window changes shape during a level. The distances are measured once in the starting 1280x720
 * window, then compared after each resize and one stepped frame. A last resize and a tap on the
 * back button show that its touch area moved with it.
 */
#include "games/game_records.h"
#include "games/play_fixture.h"

namespace {

using games_tests::PlayedLevel;

// How far an object's box stands in from the left (or right) and top edges of the screen.
struct Inset {
    double side, top;
};

Inset fromLeft(const core::Game& game, const engine::DisplayObject& object) {
    auto b = object.contentBounds();
    return {b.xMin - game.screen.screenOriginX, b.yMin - game.screen.screenOriginY};
}

Inset fromRight(const core::Game& game, const engine::DisplayObject& object) {
    auto b = object.contentBounds();
    return {game.screen.screenEdgeX - b.xMax, b.yMin - game.screen.screenOriginY};
}

TEST(ScreenChange, TheCornerButtonsFollowEveryNewShapeOfTheWindowAndStillTakeTouches) {
    auto options = PlayedLevel::optionsFor(core::Store::googlePlay, 7, 0);
    options.pixelWidth = 1280;
    options.pixelHeight = 720;
    PlayedLevel level(options);
    level.play(11, {games_tests::shapesToThingsTurned(), games_tests::shapesToThingsTurned()});
    ASSERT_TRUE(level.untilPlayable());
    auto& game = level.game();
    const auto back = game.layers.backButton;
    const auto peek = game.cardGame.peekButton;
    // Both pointers are dereferenced below, so a missing button has to end the test here.
    ASSERT_TRUE(back && peek);
    back->alpha = 1;  // as the carousel leaves it; this level was started without one
    // Taken before the first resize, since these are what every later shape is compared with.
    const Inset backInset = fromLeft(game, *back), peekInset = fromRight(game, *peek);
    // Goes through 4:3, an upright 3:4 and 16:9, so the edges move both ways between steps.
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{600, 800}, std::pair{1920, 1080}}) {
        level.scenario().rt().setScreenSize(width, height);
        // The new size is given a frame to reach the layout before anything is measured.
        level.scenario().stepFrames(1);
        const auto& fit = game.rt.fit();
        EXPECT_DOUBLE_EQ(game.screen.screenOriginX, fit.originX) << width << "x" << height;
        EXPECT_DOUBLE_EQ(game.screen.screenOriginY, fit.originY) << width << "x" << height;
        EXPECT_NEAR(fromLeft(game, *back).side, backInset.side, 1e-9) << width << "x" << height;
        EXPECT_NEAR(fromLeft(game, *back).top, backInset.top, 1e-9) << width << "x" << height;
        EXPECT_NEAR(fromRight(game, *peek).side, peekInset.side, 1e-9) << width << "x" << height;
        EXPECT_NEAR(fromRight(game, *peek).top, peekInset.top, 1e-9) << width << "x" << height;
    }
    level.scenario().rt().setScreenSize(1024, 768);
    level.scenario().stepFrames(1);
    // On the 4:3 screen the arrow's middle is on the screen, where a click lands.
    auto centre = back->contentBounds().center();
    EXPECT_GT(centre.x, game.screen.screenOriginX);
    level.scenario().tap(centre.x, centre.y);
    // Leaving the level takes some frames after the tap, so the state is polled rather than read
    // at once.
    EXPECT_TRUE(level.stepUntil([&] { return game.screenState.currentState != core::Screen::game; }, 3000))
        << "the arrow takes the click and leaves the level";
}

}  // namespace
