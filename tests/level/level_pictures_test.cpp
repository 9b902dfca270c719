/*
 * Compares three moments of one playthrough of level 3 with stored reference pictures. The level
 * is cut to two stops, so two wins reach the celebration. Before each comparison the test steps
 * frames until the state it waits for is reached, not for a fixed time.
 */
#include <gtest/gtest.h>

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

}  // namespace
