#include "menu_fixture.h"

#include "autoplay/menu_player.h"
#include "level/level_fixture.h"

namespace menu_tests {
namespace {

using engine::AudioJournalEntry;

// The whole way a child goes: the title, Play, the first character, its level won, the star popping on
// the carousel, the next character woken and its level starting by itself — the menus gone through by the
// menu player, the fixture game won by a tap, on a touch, a Fire TV and a controller build.
TEST(MenusPath, TitleToCarouselToALevelWonAndTheNextStartingByItself) {
    for (core::Store store : {core::Store::desktop, core::Store::amazonFireTV, core::Store::ouya}) {
        SCOPED_TRACE(store);
        Menus menus(storeProfile(store));
        auto& game = menus.game();
        level_tests::registerFixtureGame(game);
        level_tests::useStops(game, 1, {true, false, true});
        autoplay::MenuPlayer player(game, 5);

        std::vector<core::Screen> states{menus.state()};
        auto note = [&] {
            if (states.back() != menus.state()) states.push_back(menus.state());
        };
        auto cardsReady = [&] {
            return menus.state() == core::Screen::game && menus.open() && !game.cardGame.cards.empty() &&
                   game.cardGame.cards.front()->object.alive();
        };
        int won = 0;
        while (!game.levelRun.endOfGame) {
            ASSERT_TRUE(menus.stepUntil([&] {
                note();
                return cardsReady() || game.levelRun.endOfGame;
            }, 30000)) << "stuck in state " << core::screenName(menus.state());
            if (game.levelRun.endOfGame) break;
            ASSERT_TRUE(menus.scenario().tapNamed("rightCard").takenByAnObject());
            ++won;
        }
        EXPECT_EQ(won, 3);
        EXPECT_EQ(game.levelRun.level, 1);
        double closed = menus.now();
        EXPECT_TRUE(game.progress.levels[1].completed);
        EXPECT_TRUE(game.progress.levels[2].awake);

        bool openedOnTheWay = false;
        ASSERT_TRUE(menus.stepUntil([&] {
            note();
            openedOnTheWay = openedOnTheWay || menus.open();
            return game.levelRun.level == 2 && game.levelRun.gameBackground.alive();
        }, 12000));
        EXPECT_FALSE(openedOnTheWay) << "input stays shut until the next level is running";
        EXPECT_EQ(states, (std::vector<core::Screen>{core::Screen::title, core::Screen::select, core::Screen::game}));

        auto firstPlay = [&](int channel, const std::string& sound) -> double {
            for (const auto& play : menus.scenario().journalOf(AudioJournalEntry::Action::play, channel))
                if (play.sound == sound && play.time >= closed) return play.time - closed;
            return -1;
        };
        EXPECT_NEAR(firstPlay(19, "Audio/pop1.mp3"), 1600, 40);
        EXPECT_NEAR(firstPlay(16, "Audio/alarm.mp3"), 3850, 60);
        EXPECT_NEAR(firstPlay(18, "Audio/letsDoIt.mp3"), 4950, 80);
        EXPECT_EQ(menus.carousel().centredIndex, 1);
        EXPECT_EQ(menus.carousel().items[1].eyelids->alpha, 0);
    }
}

}  // namespace
}  // namespace menu_tests
