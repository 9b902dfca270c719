#include "menu_fixture.h"

#include "engine/alert_view.h"
#include "engine/headless.h"
#include "support/reference_image.h"

namespace menu_tests {
namespace {

// Pictures at one pixel per canvas unit, on a touch build with pages to promote and rate, so every menu
// element is on screen.
testing_support::ScenarioOptions pictureScreen() {
    return testing_support::referenceScreen(withStorePages(storeProfile(core::Store::googlePlay)));
}

void showParentsMenu(Menus& menus) {
    const auto& button = *menus.game().menus.title.forParentsButton;
    menus.touch(engine::TouchPhase::began, button.x, button.y);
    menus.scenario().stepMs(3100);
    menus.touch(engine::TouchPhase::ended, button.x, button.y);
    menus.scenario().stepMs(2500);
    ASSERT_EQ(menus.state(), core::Screen::parentsMenu);
}

TEST(MenuPictures, TitleScreen) {
    Menus menus(pictureScreen());
    menus.scenario().stepMs(1000);
    EXPECT_TRUE(testing_support::matchesReference(menus.scenario(), "menus_title"));
}

// The rate prompt as the game draws it, over the title it comes up on.
TEST(MenuPictures, RatePrompt) {
    testing_support::Scenario scenario(testing_support::referenceScreen(storeProfile(core::Store::iTunes)));
    scenario.rt().setAlertPresenter([&scenario](const engine::AlertRequest& alert) { engine::AlertView::show(scenario.rt(), alert); });
    scenario.game().settings.alertLinkValues.frequency = 1;
    scenario.game().settings.alertLinkValues.iterations = 3;
    scenario.game().settings.rateURL = "https://store.invalid/rate";
    scenario.stepMs(2500);
    ASSERT_TRUE(scenario.rt().pendingAlert());
    EXPECT_TRUE(testing_support::matchesReference(scenario, "menus_rate_prompt"));
}

// Every row a store build can offer, each label beside its switch; and the desktop's two rows, closed up,
// with no rate button.
TEST(MenuPictures, ParentsMenu) {
    Menus menus(pictureScreen());
    showParentsMenu(menus);
    EXPECT_TRUE(testing_support::matchesReference(menus.scenario(), "menus_parents"));
    Menus desktop(testing_support::referenceScreen(storeProfile(core::Store::desktop)));
    showParentsMenu(desktop);
    EXPECT_TRUE(testing_support::matchesReference(desktop.scenario(), "menus_parents_desktop"));
}

// The keyboard's hand on the Desktop title: brought out by the first key onto Play, then taken up to "For
// Parents", where Enter held for half the hold shows the prompt and its bar at the button.
TEST(MenuPictures, KeyboardHandOnDesktop) {
    Menus menus(testing_support::referenceScreen(storeProfile(core::Store::desktop)));
    auto& scenario = menus.scenario();
    scenario.stepMs(1000);
    scenario.pressKey("return", 13);
    scenario.stepMs(300);
    EXPECT_TRUE(testing_support::matchesReference(scenario, "menus_keyboard_hand_desktop"));
    scenario.pressKey("up", 38);
    scenario.driver().key("return", 13, engine::KeyPhase::down);
    scenario.stepMs(1500);
    EXPECT_TRUE(testing_support::matchesReference(scenario, "menus_keyboard_hold_desktop"));
    scenario.driver().key("return", 13, engine::KeyPhase::up);
}

// The awake first character in the centre with the sleeping second beside it, then a sleeper centred in
// each of the three worlds, its lids on its eyes.
TEST(MenuPictures, CarouselInEveryWorld) {
    Menus menus(pictureScreen());
    menus.toCarousel();
    menus.scenario().stepMs(1500);
    EXPECT_TRUE(testing_support::matchesReference(menus.scenario(), "menus_carousel_awake_and_asleep"));
    for (auto [index, name] : {std::pair{3, "menus_world1_asleep"}, std::pair{7, "menus_world2_asleep"},
                               std::pair{11, "menus_world3_asleep"}}) {
        menus.carousel().itemIndex = index;
        menus.scenario().stepMs(1500);
        EXPECT_TRUE(testing_support::matchesReference(menus.scenario(), name));
    }
}

}  // namespace
}  // namespace menu_tests
