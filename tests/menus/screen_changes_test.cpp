/*
 * Walks the game through its screens and checks that a screen left behind keeps no timer, tween or
 * listener going. A lookup by screen gathers the names of whatever still runs, and the tests
 * expect that list to be empty. The fixture drives the game by touch or by remote keys, depending
 * on the store the test is given, and waits for each screen to settle before it looks. One test
 * goes round the menus and a level, the other plays a level to its end.
 */
#include "level/level_fixture.h"
#include "menu_fixture.h"

namespace menu_tests {
namespace {

using core::Screen;
using engine::TouchPhase;

// The timers, tweens and listeners a screen keeps in its own records that have not ended yet, by name.
std::vector<std::string> stillRunning(const core::Game& game, Screen screen) {
    // A failed check prints these names, so it tells which record was left running. An empty list
    // means the screen has ended everything looked at here.
    std::vector<std::string> running;
    auto note = [&](const char* name, const auto& owned) {
        if (owned.running()) running.push_back(name);
    };
    // The same name goes in once for each entry still running, so two live keys in a list give it
    // twice.
    auto noteAll = [&](const char* name, const auto& list) {
        for (const auto& owned : list) note(name, owned);
    };
    const auto& c = game.menus.carousel;
    const auto& run = game.levelRun;
    const auto& cards = game.cardGame;
    const auto& cursor = game.cursorState;
    // Only what is named here is checked. A screen without a case gives an empty list and passes
    // unseen, so a new timer or listener needs its own line.
    switch (screen) {
        case Screen::title: note("playArrowFloat", game.menus.title.playArrowFloat); break;
        case Screen::parentsMenu: break;  // it keeps none: its switches act at once
        case Screen::whosPlaying:
            note("keyListener", game.menus.whosPlaying.keyListener), note("arrival", game.menus.whosPlaying.arrival);
            note("pointerListener", game.menus.whosPlaying.pointerListener);
            break;
        case Screen::children: note("childrenPageKeys", game.menus.childrenPage.keys); break;
        case Screen::parentsArea: note("parentsAreaKeys", game.menus.parentsArea.keys); break;
        case Screen::progress:
            note("progressKeys", game.menus.progress.keyListener);
            // The group is not asked whether it runs: that it still exists is enough to count.
            if (game.menus.progress.group) running.push_back("progressPage");
            break;
        case Screen::select:
            note("positionMenu", c.positionMenu), note("itemCentered", c.itemCentered), note("touchListener", c.touchListener);
            note("keyListener", c.keyListener), note("sleepingCharAnim", c.sleepingCharAnim), note("zAnim", c.zAnim);
            note("char1Transition", c.char1Transition), note("char2Transition", c.char2Transition);
            note("char3Transition", c.char3Transition);
            break;
        case Screen::game:
            note("questionAudioTimer", run.questionAudioTimer), note("instructionsTimer", run.instructionsTimer);
            note("countTime", run.countTime), note("goodJobTimer", run.goodJobTimer), note("nextGameTween", run.nextGameTween);
            note("worldStarFloat", run.worldStarFloat), note("victoryStarFloat", run.victoryStarFloat);
            noteAll("instructionKeys", run.instructionKeys);
            note("showAgainTimer", cards.showAgainTimer), note("automaticPeekTimer", cards.automaticPeekTimer);
            note("cardFloat", cards.cardFloat), note("cardTrans", cards.cardTrans), note("matchingKeys", cards.matchingKeys);
            note("animateActors", cards.wiggle.animateActors);
            noteAll("gameKeyListeners", cards.gameKeyListeners);
            note("fixCardsTimer", game.choices.fixCardsTimer), note("buttonsActiveTimer", game.choices.buttonsActiveTimer);
            note("showCursorTimer", game.choices.showCursorTimer);
            note("cursorTransition", cursor.cursorTransition), note("cursorFade", cursor.cursorFade);
            note("cursorTimer", cursor.cursorTimer), note("trackCursor", cursor.trackCursor);
            if (game.layers.cardGroup) running.push_back("cardGroup");  // every game's timers are bound to it
            break;
    }
    return running;
}

class ScreenChanges : public ::testing::TestWithParam<core::Store> {
protected:
    // The store given to the test decides the build, and with it whether the helpers below tap or
    // press keys.
    Menus menus{storeProfile(GetParam())};
    // Declared after menus because members are set up in that order and this reference comes from
    // it.
    core::Game& game = menus.game();
    bool remote() const { return game.isRemote(); }

    void settleOn(Screen screen) {
        // Both conditions matter: the state can change before the new screen takes input. A failed
        // ASSERT returns from this helper only, so the calling test goes on to its next step.
        ASSERT_TRUE(menus.stepUntil([&] { return menus.state() == screen && menus.open(); }, 30000))
            << "never settled on " << core::screenName(screen);
        // One more second lets whatever was about to end on its own do so before a caller looks
        // for leftovers.
        menus.scenario().stepMs(1000);
    }
    void play() {
        if (remote()) {
            menus.scenario().pressKey("buttonA");
        } else {
            ASSERT_TRUE(menus.scenario().tapNamed("play").missed.empty());
        }
    }
    void back() {
        if (remote()) {
            menus.scenario().pressKey("buttonB");
        } else {
            ASSERT_TRUE(menus.scenario().tapNamed("back").missed.empty());
        }
    }
    // Leaves `left` by `change`; once the next screen is up, nothing the left one kept runs on. A level
    // ends at once: nothing of its game may sound while the carousel slides back.
    void leave(Screen left, Screen next, const std::function<void()>& change) {
        // Many steps share this helper, so the trace adds the pair of screens to each failure
        // inside it.
        SCOPED_TRACE(std::string(core::screenName(left)) + " to " + std::string(core::screenName(next)));
        ASSERT_EQ(menus.state(), left);
        change();
        ASSERT_TRUE(menus.stepUntil([&] { return menus.state() == next; }, 3000));
        // Looked at as soon as the state has changed, before settling, because a timer that ran
        // out during the extra second would no longer show.
        if (left == Screen::game) {
            EXPECT_EQ(stillRunning(game, left), std::vector<std::string>{}) << "right after Back";
        }
        settleOn(next);
        EXPECT_EQ(stillRunning(game, left), std::vector<std::string>{});
    }
};

// Every way between the title, the parents' pages, the carousel and a level, and back to where it began:
// each screen left leaves nothing of its own running, and the round trip leaves no listener behind.
TEST_P(ScreenChanges, EveryScreenLeftLeavesNothingRunning) {
    settleOn(Screen::title);
    // Taken once the title has settled, so the title's own listeners are part of the count that
    // the end of the trip must equal.
    const std::size_t listenersAtTitle = game.rt.events().listenerCount();
    if (!remote()) {
        leave(Screen::title, Screen::parentsMenu, [&] {
            const auto& button = *game.menus.title.forParentsButton;
            menus.touch(TouchPhase::began, button.x, button.y);
            // A long hold, not a tap. The next screen is looked for only after the finger is up,
            // so the page may open during the hold or on release.
            menus.scenario().stepMs(3100);
            menus.touch(TouchPhase::ended, button.x, button.y);
        });
        leave(Screen::parentsMenu, Screen::children, [&] { ASSERT_TRUE(menus.scenario().tapNamed("childrenPage").missed.empty()); });
        leave(Screen::children, Screen::parentsMenu, [&] { back(); });
        leave(Screen::parentsMenu, Screen::progress, [&] { ASSERT_TRUE(menus.scenario().tapNamed("progress").missed.empty()); });
        leave(Screen::progress, Screen::parentsMenu, [&] { back(); });
        leave(Screen::parentsMenu, Screen::title, [&] { back(); });
    } else {
        leave(Screen::title, Screen::parentsArea, [&] {
            // Down and up are sent apart, since the key has to stay held for the 3100 ms between
            // them.
            menus.scenario().driver().key("buttonStart", 0, engine::KeyPhase::down);
            menus.scenario().stepMs(3100);
            menus.scenario().driver().key("buttonStart", 0, engine::KeyPhase::up);
        });
        leave(Screen::parentsArea, Screen::children, [&] { menus.scenario().pressKey("buttonA"); });
        leave(Screen::children, Screen::parentsArea, [&] { back(); });
        leave(Screen::parentsArea, Screen::progress, [&] {
            // The pick key alone opened the children page above, so the choice has to move down
            // first to reach progress.
            menus.scenario().pressKey("down");
            menus.scenario().stepFrames(2);
            menus.scenario().pressKey("buttonA");
        });
        leave(Screen::progress, Screen::parentsArea, [&] { back(); });
        leave(Screen::parentsArea, Screen::title, [&] { back(); });
    }
    // The carousel is left twice, once by Back to the title and once into a level, so it is
    // entered twice.
    leave(Screen::title, Screen::select, [&] { play(); });
    leave(Screen::select, Screen::title, [&] { back(); });
    leave(Screen::title, Screen::select, [&] { play(); });
    leave(Screen::select, Screen::game, [&] {
        if (remote()) {
            menus.scenario().pressKey("buttonA");
        } else {
            menus.tapCentre();
        }
    });
    // An open level may have no cards yet. Waiting for them means Back interrupts a game in play,
    // with more that could be left running.
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && !game.cardGame.cards.empty(); }, 20000)) << "no game came";
    leave(Screen::game, Screen::select, [&] { back(); });
    leave(Screen::select, Screen::title, [&] { back(); });
    EXPECT_EQ(game.rt.events().listenerCount(), listenersAtTitle);
}

// A level won again closes itself and hands over to the carousel, which runs nothing of it. (A first
// completion goes on to the next level by itself, without the carousel taking input.)
TEST_P(ScreenChanges, AWonLevelLeavesNothingRunning) {
    level_tests::registerFixtureGame(game);
    level_tests::useStops(game, 1, {true, false, true});
    // Without this the win would be a first completion, and the wait for the carousel at the end
    // would not be met.
    game.progress.levels[1].completed = true;
    settleOn(Screen::title);
    play();
    settleOn(Screen::select);
    if (remote()) {
        menus.scenario().pressKey("buttonA");
    } else {
        menus.tapCentre();
    }
    // The list is checked before front(), which must not be called on an empty one. The first
    // card's object must also be alive, so entries whose objects are gone do not count as ready.
    auto cardsReady = [&] {
        return menus.state() == Screen::game && menus.open() && !game.cardGame.cards.empty() &&
               game.cardGame.cards.front()->object.alive();
    };
    while (!game.levelRun.endOfGame) {
        ASSERT_TRUE(menus.stepUntil([&] { return cardsReady() || game.levelRun.endOfGame; }, 30000));
        // The wait ends on cards or on the end of the level, so the end is checked again before
        // tapping a card that may not be there.
        if (game.levelRun.endOfGame) break;
        ASSERT_TRUE(menus.scenario().tapNamed("rightCard").takenByAnObject());
    }
    // No leave() here: the level closes itself, with no input to send, so its records are checked
    // once, after the carousel settles.
    settleOn(Screen::select);
    EXPECT_EQ(stillRunning(game, Screen::game), std::vector<std::string>{});
}

// One touch build and one remote build take both branches of the helpers. The store's name becomes
// the test's suffix, which must be unique and hold only characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Stores, ScreenChanges, ::testing::Values(core::Store::desktop, core::Store::ouya),
                         [](const auto& info) { return std::string(core::storeName(info.param)); });

}  // namespace
}  // namespace menu_tests
