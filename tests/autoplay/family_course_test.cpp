#include <gtest/gtest.h>

#include "app/autoplay_run.h"
#include "core/progress_file.h"
#include "support/family.h"
#include "support/scenario.h"

namespace {

using core::Screen;

class FamilyCourse : public ::testing::TestWithParam<core::Store> {};

// In a family the bot goes from the title through the picker, back to it once, into the levels, and when
// every level is done back from the carousel to the picker. It plays the whole course as the family's last
// child, whose progress it loads in place of the first child's, on a remote by keys alone; the first
// child's progress stays as it was.
TEST_P(FamilyCourse, TheBotGoesThroughThePickerAndPlaysTheWholeCourse) {
    testing_support::TempDir data;
    testing_support::writeFamily(data, {{"Anna", 3}, {"Ben"}});
    const std::string annasFile = data.read("levelData.txt");
    testing_support::ScenarioOptions options;
    options.profile.store = GetParam();
    testing_support::Scenario scenario(options, data.path());
    auto& game = scenario.game();
    int touches = 0;
    game.rt.events().setTouchObserver([&touches](const engine::TouchDelivery&) { ++touches; });
    std::vector<Screen> screens{game.screenState.currentState};
    auto demo = app::startDemo(game, {}, 9);
    ASSERT_TRUE(scenario.stepUntil([&] {
        if (game.screenState.currentState != screens.back()) screens.push_back(game.screenState.currentState);
        return app::courseOver(*demo);
    }, 3'000'000, "the course's end"));
    EXPECT_EQ(app::courseResult(*demo), 0);
    const std::vector<Screen> expected{Screen::title,  Screen::whosPlaying, Screen::select, Screen::whosPlaying,
                                       Screen::select, Screen::game,        Screen::select, Screen::whosPlaying};
    EXPECT_EQ(screens, expected);
    EXPECT_EQ(game.children.playing().name, "Ben");
    auto bens = core::decodeProgress(data.read("levelData-2.txt")).progress;
    for (int level = 1; level <= core::LevelRunState::totalLevels; ++level) EXPECT_TRUE(bens.levels[level].completed) << level;
    EXPECT_EQ(data.read("levelData.txt"), annasFile);
    if (game.isRemote()) {
        EXPECT_EQ(touches, 0) << "nothing but keys reached the game";
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, FamilyCourse, ::testing::Values(core::Store::desktop, core::Store::ouya),
                         [](const auto& info) { return std::string(core::storeName(info.param)); });

}  // namespace
