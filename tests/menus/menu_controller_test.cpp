#include "menu_fixture.h"

#include "content/channels.h"

namespace menu_tests {
namespace {

using engine::AudioJournalEntry;

std::vector<double> playsOn(Menus& menus, int channel, double since) {
    std::vector<double> times;
    for (const auto& play : menus.scenario().journalOf(AudioJournalEntry::Action::play, channel))
        if (play.time >= since) times.push_back(play.time);
    return times;
}

// Back from the carousel closes input at once: a second back, by touch or key, or a tap on the first
// character while the carousel is still being unloaded does nothing more. The carousel is unloaded 300 ms
// after the first back, the title comes back once and takes input 1500 ms after it.
TEST(MenuController, PressesDuringTheCarouselsUnloadWindowDoNothing) {
    enum class Press { backButton, escapeKey, firstCharacter };
    struct Case {
        Press press;
        double afterMs;
    };
    for (const auto& c : std::vector<Case>{{Press::backButton, 17}, {Press::backButton, 250}, {Press::escapeKey, 17},
                                           {Press::escapeKey, 250}, {Press::firstCharacter, 17}, {Press::firstCharacter, 250}}) {
        SCOPED_TRACE(testing::Message() << "press " << static_cast<int>(c.press) << " after " << c.afterMs << " ms");
        Menus menus;
        auto& game = menus.game();
        menus.toCarousel();
        menus.scenario().stepMs(1000);
        const auto backButton = game.layers.backButton;
        const double backAt = menus.now();
        ASSERT_TRUE(menus.scenario().tapObject(backButton).missed.empty());
        menus.scenario().stepMs(c.afterMs);
        ASSERT_TRUE(menus.carousel().menuUnload);
        switch (c.press) {
            case Press::backButton: EXPECT_TRUE(menus.scenario().tapObject(backButton).missed.empty()); break;
            case Press::escapeKey: menus.scenario().pressKey("escape"); break;
            case Press::firstCharacter: menus.tapCentre(); break;
        }
        ASSERT_TRUE(menus.stepUntil([&] { return menus.open(); }, 3000));
        EXPECT_NEAR(menus.now() - backAt, 1500, 2 * 1000.0 / 60);
        EXPECT_FALSE(menus.carousel().menuUnload);
        EXPECT_FALSE(menus.carousel().positionMenu);
        EXPECT_EQ(menus.state(), core::Screen::title);
        EXPECT_EQ(playsOn(menus, content::channel::menuClick, backAt).size(), 1u);
        menus.scenario().stepMs(500);
        EXPECT_EQ(playsOn(menus, content::channel::titleVoice, backAt).size(), 1u);
        EXPECT_EQ(menus.state(), core::Screen::title);
    }
}

}  // namespace
}  // namespace menu_tests
