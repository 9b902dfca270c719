#include <gtest/gtest.h>

#include "effects/presenter.h"
#include "menus/menu_fixture.h"

namespace {

using menu_tests::Menus;

constexpr double belowScreenY = 725;
constexpr double restY = -43;

// The title's own figure is taken away first, so the frame listeners left are the rest of the game's.
std::size_t listenersWithoutAFigure(Menus& menus) {
    effects::removeCharAnim(menus.game(), effects::LeaveMode::down);
    menus.scenario().stepMs(600);
    EXPECT_FALSE(menus.game().presenter.group);
    return menus.scenario().rt().frameListenerCount();
}

// Taken away halfway up, the figure stops where it is and still sinks or fades; the rise's end never
// starts its idling, so no frame handler or timer of it is left behind.
TEST(Presenter, RemovalDuringTheRiseLeavesNothingRunning) {
    for (auto mode : {effects::LeaveMode::down, effects::LeaveMode::fade}) {
        SCOPED_TRACE(mode == effects::LeaveMode::down ? "down" : "fade");
        Menus menus;
        auto& game = menus.game();
        std::size_t listeners = listenersWithoutAFigure(menus);
        effects::startCharAnim(game, 300);
        menus.scenario().stepMs(150);
        auto group = game.presenter.group;
        double stoppedAt = group->y;
        ASSERT_GT(stoppedAt, restY);
        ASSERT_LT(stoppedAt, belowScreenY);
        effects::removeCharAnim(game, mode);
        menus.scenario().stepMs(250);
        if (mode == effects::LeaveMode::down) {
            EXPECT_GT(group->y, stoppedAt);
        } else {
            EXPECT_LT(group->alpha, 1);
            EXPECT_DOUBLE_EQ(group->y, stoppedAt);
        }
        for (int second = 0; second < 4; ++second) {
            EXPECT_EQ(menus.scenario().rt().frameListenerCount(), listeners);
            menus.scenario().stepMs(1000);
        }
        EXPECT_FALSE(group);
        EXPECT_EQ(game.presenter.frame, 0);
    }
}

// The title figure greets bare-headed; the presenter of a level introduction wears the hat.
TEST(Presenter, OnlyTheLevelPresenterWearsTheHat) {
    Menus menus;
    auto& game = menus.game();
    ASSERT_TRUE(game.presenter.group);
    EXPECT_EQ(game.presenter.hat->alpha, 0);
    menus.toCarousel();
    auto titleFigure = game.presenter.group;
    menus.tapCentre();
    ASSERT_TRUE(menus.stepUntil([&] { return game.presenter.group != titleFigure; }));
    EXPECT_EQ(game.presenter.hat->alpha, 1);
    EXPECT_TRUE(game.presenter.hat->isVisible);
}

// Each figure waves until its 77th frame, drops the arm and swaps it for the resting arm at frame 127,
// once; a second figure does the same from its own start.
TEST(Presenter, TheArmDropsAndIsSwappedOncePerFigure) {
    Menus menus;
    auto& game = menus.game();
    std::size_t listeners = listenersWithoutAFigure(menus);
    auto& p = game.presenter;
    for (int figure = 0; figure < 2; ++figure) {
        SCOPED_TRACE(figure);
        effects::startCharAnim(game, 300);
        auto waving = p.rightArm1;
        int stoppedWaving = 0, swapped = 0, swaps = 0;
        auto arm = p.rightArm;
        for (int frame = 0; frame < 400; ++frame) {
            menus.scenario().stepFrames(1);
            if (!p.waving && !stoppedWaving) stoppedWaving = p.frame;
            if (p.rightArm != arm) {
                swapped = p.frame;
                ++swaps;
                arm = p.rightArm;
            }
        }
        EXPECT_EQ(menus.scenario().rt().frameListenerCount(), listeners + 1);
        EXPECT_EQ(stoppedWaving, 77);
        EXPECT_EQ(swapped, 127);
        EXPECT_EQ(swaps, 1);
        EXPECT_EQ(p.rightArm, p.rightArm2);
        EXPECT_FALSE(waving->isVisible);
        EXPECT_TRUE(p.rightArm2->isVisible);
        EXPECT_NEAR(waving->rotation, 89, 1e-9);
        EXPECT_NEAR(p.rightArm2->x, p.legs->x + 60, 1e-9);
        EXPECT_NEAR(p.rightArm2->y, p.legs->y - 165.5, 1.0);  // plus the breathing
    }
    effects::removeCharAnim(game, effects::LeaveMode::fade);
    menus.scenario().stepMs(600);
    EXPECT_EQ(menus.scenario().rt().frameListenerCount(), listeners);
}

}  // namespace
