#include "menu_fixture.h"

#include <cmath>

#include "engine/headless.h"

namespace menu_tests {
namespace {

using engine::TouchPhase;

engine::Point parentsButton(Menus& menus) {
    const auto& button = *menus.game().menus.title.forParentsButton;
    return {button.x, button.y};
}

double barScale(Menus& menus) { return menus.game().menus.holdGate.unlockBar->xScale; }

// The parents menu opens only after the full hold; a release just before leaves the title where it is and
// the bar, nearly full, shrinks away over 700 ms.
TEST(HoldGate, TheParentsMenuOpensOnlyAfterAThreeSecondHold) {
    Menus menus;
    auto at = parentsButton(menus);
    menus.touch(TouchPhase::began, at.x, at.y);
    menus.scenario().stepMs(2900);
    EXPECT_GT(barScale(menus), 17);
    EXPECT_NEAR(menus.game().menus.holdGate.unlockMessage->alpha, 1, 1e-6);
    menus.touch(TouchPhase::ended, at.x, at.y);
    menus.scenario().stepMs(350);
    EXPECT_GT(barScale(menus), 0.1);
    EXPECT_LT(barScale(menus), 17);
    menus.scenario().stepMs(400);
    EXPECT_NEAR(barScale(menus), 0.1, 1e-6);
    EXPECT_NEAR(menus.game().menus.holdGate.unlockBar->alpha, 0, 1e-6);
    menus.scenario().stepMs(2000);
    EXPECT_EQ(menus.state(), core::Screen::title);

    menus.touch(TouchPhase::began, at.x, at.y);
    menus.scenario().stepMs(2990);
    EXPECT_EQ(menus.state(), core::Screen::title);
    menus.scenario().stepMs(30);
    EXPECT_EQ(menus.state(), core::Screen::parentsMenu);
    EXPECT_FALSE(menus.open());
    menus.touch(TouchPhase::ended, at.x, at.y);
    // Input reopens 350 + 700 ms after the hold completed.
    EXPECT_TRUE(menus.stepUntil([&] { return menus.open(); }, 1500));
    menus.scenario().stepMs(100);
    EXPECT_NEAR(menus.game().layers.parentsMenuGroup->x, 0, 1e-6);
}

// The prompt and its bar show at the button being held, wholly on the screen, on every screen shape.
TEST(HoldGate, ThePromptShowsAtTheHeldButton) {
    for (auto [width, height] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        testing_support::ScenarioOptions options = storeProfile(core::Store::desktop);
        options.pixelWidth = width;
        options.pixelHeight = height;
        Menus menus(options);
        auto at = parentsButton(menus);
        menus.touch(TouchPhase::began, at.x, at.y);
        menus.scenario().stepMs(1000);
        const auto& gate = menus.game().menus.holdGate;
        const auto button = menus.game().menus.title.forParentsButton->contentBounds();
        const auto& screen = menus.game().screen;
        for (const auto* part : {static_cast<const engine::DisplayObject*>(gate.unlockMessage.get()),
                                 static_cast<const engine::DisplayObject*>(gate.unlockBar.get())}) {
            auto b = part->contentBounds();
            EXPECT_GE(b.xMin, screen.screenOriginX);
            EXPECT_LE(b.xMax, screen.screenEdgeX);
            EXPECT_GE(b.yMin, button.yMax) << "just below the button";
            EXPECT_LE(b.yMin, button.yMax + 20) << "just below the button";
        }
        EXPECT_LT(std::abs(gate.unlockMessage->x - button.center().x), 60) << "beside the button, not at the top centre";
    }
}

// Sliding to within 3 units of the button's edge counts as off it and breaks the hold at once.
TEST(HoldGate, SlidingOffTheButtonBreaksTheHold) {
    for (double inset : {2.0, 4.0}) {
        SCOPED_TRACE(inset);
        Menus menus;
        auto at = parentsButton(menus);
        const auto box = menus.game().menus.title.forParentsButton->contentBounds();
        menus.touch(TouchPhase::began, at.x, at.y);
        menus.scenario().stepMs(500);
        menus.touch(TouchPhase::moved, box.xMax - inset, at.y);
        menus.scenario().stepMs(3000);
        bool opened = menus.state() == core::Screen::parentsMenu;
        EXPECT_EQ(opened, inset > 3);
        menus.touch(TouchPhase::ended, box.xMax - inset, at.y);
        menus.scenario().stepFrames(1);
    }
}

// A second press while the prompt fades stops the fade; the bar grows on from where it was.
TEST(HoldGate, ASecondPressDuringTheFadeShowsThePromptAgain) {
    Menus menus;
    auto at = parentsButton(menus);
    menus.touch(TouchPhase::began, at.x, at.y);
    menus.scenario().stepMs(1500);
    menus.touch(TouchPhase::ended, at.x, at.y);
    menus.scenario().stepMs(100);
    double shrunkTo = barScale(menus);
    EXPECT_LT(shrunkTo, 9);
    menus.touch(TouchPhase::began, at.x, at.y);
    menus.scenario().stepFrames(2);
    EXPECT_GE(barScale(menus), shrunkTo);
    menus.scenario().stepMs(1500);
    EXPECT_GT(barScale(menus), shrunkTo + 5);
    EXPECT_LT(barScale(menus), 18.75);
    menus.scenario().stepMs(1600);
    EXPECT_EQ(menus.state(), core::Screen::parentsMenu);
}

// Without the hold setting there is no prompt and the menu opens on the next tick.
TEST(HoldGate, WithoutTheHoldSettingTheMenuOpensAtOnce) {
    testing_support::ScenarioOptions options = storeProfile(core::Store::googlePlay);
    options.start = false;
    testing_support::Scenario scenario(options);
    std::vector<std::string> problems;
    // The settings record is read at launch; the switch is turned off right after, before init runs on.
    ASSERT_TRUE(app::launch(scenario.game(), options.profile, problems));
    scenario.game().settings.parentsButtonDelay = false;
    scenario.game().tunables.parentsHold = 0;
    scenario.stepMs(4000);
    auto& button = *scenario.game().menus.title.forParentsButton;
    scenario.driver().touch(TouchPhase::began, button.x, button.y);
    scenario.stepFrames(2);
    EXPECT_EQ(scenario.game().screenState.currentState, core::Screen::parentsMenu);
    EXPECT_EQ(scenario.game().menus.holdGate.unlockMessage->alpha, 0);
}

// A quick tap on the promotion panel opens nothing; a full hold opens the promoted app's page.
TEST(HoldGate, ThePromotionPanelOpensItsLinkOnlyAfterTheHold) {
    Menus menus(withStorePages(storeProfile(core::Store::googlePlay)));
    const auto& promo = *menus.game().menus.title.promo;
    menus.scenario().tap(promo.x, promo.y);
    menus.scenario().stepMs(3500);
    EXPECT_TRUE(menus.scenario().rt().openedUrls().empty());
    menus.touch(TouchPhase::began, promo.x, promo.y);
    menus.scenario().stepMs(3100);
    ASSERT_EQ(menus.scenario().rt().openedUrls().size(), 1u);
    EXPECT_EQ(menus.scenario().rt().openedUrls()[0], "https://store.invalid/more/google-play");
    EXPECT_EQ(menus.state(), core::Screen::title);
}

}  // namespace
}  // namespace menu_tests
