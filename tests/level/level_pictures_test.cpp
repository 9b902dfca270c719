#include <gtest/gtest.h>

#include <algorithm>

#include "level_fixture.h"
#include "support/reference_image.h"

namespace {

using level_tests::LevelGame;

// A touch build shows no cursor.
testing_support::ScenarioOptions touchPictures() { return testing_support::referenceScreen(level_tests::touchProfile()); }

TEST(LevelPictures, IntroductionPictureAndCelebrationAtItsPeak) {
    LevelGame level(touchPictures());
    level_tests::useStops(level.game(), 3, {true, true});
    level.startLevel(3);
    auto& texts = level.game().texts;
    ASSERT_TRUE(level.stepUntil([&] { return texts.line5->alpha >= 1; }, 5000)) << "the introduction never showed";
    EXPECT_TRUE(testing_support::matchesReference(level.scenario(), "level_introduction"));

    // The picture with its markers, the character and the goal star, the first game's cards laid out.
    ASSERT_TRUE(level.stepUntil([&] { return level.gameReady() && level.game().layers.gamePathGroup->alpha >= 1; }));
    EXPECT_TRUE(testing_support::matchesReference(level.scenario(), "level_picture"));

    level.winGame();
    level.winGame();
    auto& run = level.game().levelRun;
    // The exact comparison with halfW holds only once the banner stands at the centre, so no frame
    // of it still on its way in is compared.
    ASSERT_TRUE(level.stepUntil([&] { return run.goodJobImage.alive() && run.goodJobImage->x == level.game().screen.halfW; }))
        << "the banner never arrived";
    EXPECT_TRUE(testing_support::matchesReference(level.scenario(), "level_celebration"));
}

// The pixels beside the canvas, from the level picture's lowest hill down, that change when the world
// backgrounds behind the picture are hidden: what shows through the picture where a wide window shows it.
int worldShowingThroughTheSides(testing_support::Scenario& scenario) {
    auto& layers = scenario.game().layers;
    auto with = scenario.picture();
    for (const auto& world : {layers.bg, layers.bgTwo, layers.bgThree}) world->isVisible = false;
    auto without = scenario.picture();
    for (const auto& world : {layers.bg, layers.bgTwo, layers.bgThree}) world->isVisible = true;
    if (!with || !without) return -1;
    const auto& fit = scenario.rt().fit();
    const auto px = [&](double x) { return std::clamp(static_cast<int>((x - fit.originX) * fit.pixelsPerUnit), 0, with->width); };
    const int top = static_cast<int>((250 - fit.originY) * fit.pixelsPerUnit);
    int changed = 0;
    for (int y = top; y < with->height; ++y) {
        for (int x = 0; x < with->width; ++x) {
            bool beside = x < px(0) || x >= px(engine::canvasWidth);
            changed += beside && with->at(x, y) != without->at(x, y);
        }
    }
    return changed;
}

// A window wider than 4:3 shows the sides of the level picture: scenery, not the world seen through a fade.
TEST(LevelPictures, TheSidesOfAWideWindowShowThePictureNotTheWorldBehindIt) {
    struct Window {
        int width, height;
    };
    // One level of each picture: the summer farm, the pond, the autumn field, the night farm.
    for (int level : {1, 2, 7, 11}) {
        for (Window window : {Window{683, 384}, Window{800, 384}}) {
            auto options = level_tests::touchProfile();
            options.pixelWidth = window.width;
            options.pixelHeight = window.height;
            LevelGame run(options);
            run.startLevel(level);
            ASSERT_TRUE(run.stepUntil([&] { return run.gameReady(); })) << "level " << level << " never began";
            EXPECT_EQ(worldShowingThroughTheSides(run.scenario()), 0)
                << "level " << level << " at " << window.width << "x" << window.height;
        }
    }
}

}  // namespace
