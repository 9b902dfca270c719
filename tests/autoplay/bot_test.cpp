/*
 * Lets the autoplay bot play a small card game on a scripted scenario and checks its picks, its
 * pauses, its counts and the report it ends with. FixtureGame is the opponent: it opens the gate,
 * a touch or key of the bot reaches pick(), and pick() shuts the gate and books the next opening
 * through the runtime's timer. Both sides meet in the shared core::Game, above all in screenState
 * and levelRun, so a test can also write there to stage a fault. The bot is built after the
 * fixture and plays while the scenario is stepped.
 */
#include "autoplay/bot.h"
#include "effects/presenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/input_gate.h"
#include "input/game_keys.h"
#include "level/balloons.h"
#include "level/cursor.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::ScenarioOptions;

// The store decides how the fixture is played: the tests below assert that googlePlay is not a
// remote game, and that ouya and amazonFireTV are.
ScenarioOptions profile(core::Store store, const std::string& platform = "Linux") {
    ScenarioOptions options;
    options.profile.store = store;
    options.profile.platform = platform;
    return options;
}

// A small game of its own: numbered cards to pick in ascending order. A right pick takes the card away, a
// wrong one is only noted; the gate opens again 400 ms after every pick. Picks arrive only through the
// cards' touch handlers and the game's key path, as a child's would.
struct FixtureGame {
    // Has to stay declared before game, which is initialised from it.
    Scenario scenario;
    core::Game& game = scenario.game();
    std::vector<int> picked;
    // Entry i belongs to pickedAt[i], because an accepted pick shuts the gate and the next opening
    // adds the next entry. The winning pick opens no further gate.
    std::vector<double> gateOpenedAt;
    std::vector<double> pickedAt;
    // The number due now. The cards must carry 1 to cardCount without gaps, in whatever order, or
    // the count stops at the gap and the level can't be won.
    int nextNumber = 1;
    int cardCount = 0;

    // The listeners and timers set up from here on capture this, so a fixture has to stay where it
    // was built while its scenario runs.
    explicit FixtureGame(ScenarioOptions options, std::vector<int> numbers = {4, 2, 6, 1, 5, 3}, int columns = 3)
        : scenario(std::move(options)) {
        scenario.stepMs(4000);
        // A level is being played: the title's presenter has gone.
        effects::removeCharAnim(game, effects::LeaveMode::fade);
        scenario.stepMs(600);
        game.screenState.currentState = core::Screen::game;
        // The mode set here is the key under which ascending() files its strategy; with another
        // mode the bot would find nothing to play by.
        game.options.kind = core::CountingGameOptions{};
        game.kindState = core::KindState::of(core::GameplayMode::counting);
        cardCount = static_cast<int>(numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            auto card = std::make_shared<core::Card>();
            card->id = numbers[i];
            card->object = game.rt.newImage(*game.layers.cardGroup, "Images/UI/cardBack.png", 80, 100);
            // Column from the remainder, row from the whole-number quotient, which must be taken
            // before the cast to double. With three columns, index 4 (number 5) is in column 1 of
            // row 1, at x 250 and y 260.
            card->object->x = 120 + 130 * static_cast<double>(i % static_cast<std::size_t>(columns));
            card->object->y = 110 + 150 * static_cast<double>(i / static_cast<std::size_t>(columns));
            card->object->setTouchListener([this, card](const engine::TouchEvent& event) {
                // Acting on the began phase alone makes a whole tap one pick.
                if (event.phase == engine::TouchPhase::began) pick(card);
                return true;
            });
            game.cardGame.cards.push_back(card);
        }
        if (game.isRemote()) {
            // The cursor has to exist before openGate() below shows it.
            level::createCursor(game);
            input::listenForGameKeys(game, [this](const input::GameKey& key) {
                if (key.pressed && (key.keyName == "buttonA" || key.keyName == "select")) pick(game.cursorState.targetCard);
            });
        }
        // Comes last, since the bot may pick as soon as the gate is open and needs the cards in
        // place.
        openGate();
    }

    void openGate() {
        gateOpenedAt.push_back(game.rt.now());
        if (game.isRemote()) {
            level::showCursor(game);
        } else {
            core::makeButtonsActive(game);
        }
    }
    void pick(const core::CardRef& card) {
        // A pick made while the gate is shut is dropped, not kept for later, and so is a pick key
        // pressed when the hand has no target card.
        if (!game.screenState.buttonsActive || !card) return;
        game.screenState.buttonsActive = false;
        picked.push_back(card->id);
        pickedAt.push_back(game.rt.now());
        // A taken card turns invisible but stays in cards, so code that looks for cards left to
        // pick has to test alpha. After a wrong pick both the card and the number due stay as they
        // were.
        if (card->id == nextNumber) {
            ++nextNumber;
            card->object->alpha = 0;
        }
        // With six cards, picking 6 raises nextNumber to 7 and wins. The level is marked won 400
        // ms before the screen changes, so that the bot sees a won level close.
        if (nextNumber > cardCount) {
            game.levelRun.levelCompleted = true;
            game.rt.after(400, [this] { game.screenState.currentState = core::Screen::select; });
            return;
        }
        game.rt.after(400, [this] { openGate(); });
    }
    // Replays the picks before pickIndex to find the number due then. For picks 2, 1, 2 the first
    // is wrong (1 was due), the second right, and the third right because 2 is due by then.
    // pickIndex must be below picked.size().
    bool isRight(std::size_t pickIndex) const {
        int expected = 1;
        for (std::size_t i = 0; i < pickIndex; ++i)
            if (picked[i] == expected) ++expected;
        return picked[pickIndex] == expected;
    }
};

// Teaches the bot the fixture's rule: the lowest number still visible is right. Since right picks
// go in ascending order, that is the fixture's nextNumber. Gives null once no card is left.
autoplay::StrategyTable ascending() {
    autoplay::Strategy strategy;
    strategy.rightCard = [](const core::Game& game) -> core::CardRef {
        core::CardRef best;
        for (const auto& card : game.cardGame.cards)
            if (card->object->alpha > 0 && (!best || card->id < best->id)) best = card;
        return best;
    };
    return {{core::GameplayMode::counting, strategy}};
}

// The limit is in game time. It ends the loop for a bot that neither finishes nor gets stuck, and
// the caller's check of the status then fails.
void playUntilDone(FixtureGame& fixture, autoplay::Bot& bot, double limitMs = 120000) {
    double end = fixture.scenario.rt().now() + limitMs;
    while (bot.status() == autoplay::BotStatus::playing && fixture.scenario.rt().now() < end) fixture.scenario.stepFrames(1);
}

TEST(Autoplay, TouchPlayerPicksTheRightCardsAfterAHumanPause) {
    FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
    ASSERT_FALSE(fixture.game.isRemote());
    autoplay::Bot bot(fixture.game, ascending(), {.mistakes = 0, .seed = 3});
    playUntilDone(fixture, bot);
    EXPECT_EQ(bot.status(), autoplay::BotStatus::finished) << bot.report();
    EXPECT_EQ(fixture.picked, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(bot.picks(), 6);
    EXPECT_EQ(bot.wrongPicks(), 0);
    std::set<double> pauses;
    for (std::size_t i = 0; i < fixture.picked.size(); ++i) {
        // The touch is queued on the frame the pause ends and arrives at the start of the next one.
        double pause = fixture.pickedAt[i] - fixture.gateOpenedAt[i];
        // The pause runs from the opening of the gate to the arrival of the touch, so the upper
        // bound allows three frames on top of 1500 ms for delivery.
        EXPECT_GE(pause, 300) << "pick " << i + 1;
        EXPECT_LE(pause, 1500 + 3 * engine::Runtime::frameMs) << "pick " << i + 1;
        // Rounded to whole milliseconds, so that tiny floating-point differences don't pass for
        // different pauses.
        pauses.insert(std::round(pause));
    }
    EXPECT_GT(pauses.size(), 3u);  // the pauses vary
}

TEST(Autoplay, MistakesGoToWrongCardsAtTheGivenRate) {
    {
        FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
        // With a mistake at each pick, card 1 stays due, no card goes and the level can't end.
        // That is why this part plays for a fixed time and not until done.
        autoplay::Bot bot(fixture.game, ascending(), {.mistakes = 1, .seed = 5});
        fixture.scenario.stepMs(20000);
        ASSERT_GT(fixture.picked.size(), 5u);
        for (int number : fixture.picked) EXPECT_NE(number, 1);
        EXPECT_EQ(bot.wrongPicks(), static_cast<int>(fixture.picked.size()));
    }
    FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
    autoplay::Bot bot(fixture.game, ascending(), {.mistakes = 0.4, .seed = 11});
    playUntilDone(fixture, bot);
    EXPECT_EQ(bot.status(), autoplay::BotStatus::finished);
    int wrong = 0;
    for (std::size_t i = 0; i < fixture.picked.size(); ++i) wrong += fixture.isRight(i) ? 0 : 1;
    // The fixture's own count, replayed by isRight(), checks the bot's.
    EXPECT_EQ(bot.wrongPicks(), wrong);
    EXPECT_GT(wrong, 0);
    // Winning takes six right picks, and a wrong one removes no card, so it adds exactly one to
    // the total.
    EXPECT_EQ(bot.picks(), 6 + wrong);
}

TEST(Autoplay, RemotePlayerBringsTheHandToTheCardWithTheArrowsAndPicksIt) {
    for (core::Store store : {core::Store::ouya, core::Store::amazonFireTV}) {
        SCOPED_TRACE(store);
        FixtureGame fixture(profile(store));
        ASSERT_TRUE(fixture.game.isRemote());
        autoplay::Bot bot(fixture.game, ascending(), {.seed = 2});
        playUntilDone(fixture, bot);
        EXPECT_EQ(bot.status(), autoplay::BotStatus::finished) << bot.report();
        EXPECT_EQ(fixture.picked, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
}

TEST(Autoplay, AShutGateWithNothingMovingIsReportedAfter20Seconds) {
    FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
    autoplay::Bot bot(fixture.game, ascending(), {});
    // Shut by hand before the first step, so no pick comes in to book another opening.
    fixture.game.screenState.buttonsActive = false;
    auto spinner = fixture.game.rt.newRect(fixture.game.rt.stage(), 0, 0, 5, 5);
    fixture.game.rt.tweenTo(spinner, {.values = {.rotation = 360}, .time = 30000});
    fixture.scenario.stepMs(29000);  // something moves: not stuck
    EXPECT_EQ(bot.status(), autoplay::BotStatus::playing);
    // The first 1000 ms bring the spinner to its end at 30 s. Then 19.9 s of stillness are still
    // short of the limit, and the 200 ms below make it 20.1 s. The wait thus counts from the last
    // movement, not from the shutting of the gate.
    fixture.scenario.stepMs(1000 + 19900);
    EXPECT_EQ(bot.status(), autoplay::BotStatus::playing);
    fixture.scenario.stepMs(200);
    EXPECT_EQ(bot.status(), autoplay::BotStatus::stuck);
    EXPECT_NE(bot.report().find("level 1"), std::string::npos) << bot.report();
    EXPECT_NE(bot.report().find("shut for 20 s"), std::string::npos) << bot.report();
}

TEST(Autoplay, AKindOfGameTheBotWasNotTaughtOrCannotBeSetUpEndsItsPlay) {
    {
        FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
        autoplay::Bot bot(fixture.game, {}, {});
        fixture.scenario.stepFrames(2);
        EXPECT_EQ(bot.status(), autoplay::BotStatus::stuck);
        EXPECT_NE(bot.report().find("not been taught the counting game"), std::string::npos) << bot.report();
        EXPECT_TRUE(fixture.picked.empty());
    }
    FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
    autoplay::Bot bot(fixture.game, ascending(), {});
    // The bot has to pass this text on unchanged, which the comparison of the whole report below
    // checks.
    fixture.game.levelRun.setUpFailure = "nextGame: no sequence game is built in (level 1, game 1)";
    fixture.scenario.stepFrames(1);
    EXPECT_EQ(bot.status(), autoplay::BotStatus::stuck);
    EXPECT_EQ(bot.report(), fixture.game.levelRun.setUpFailure);
}

TEST(Autoplay, ALevelLeftUnwonIsReported) {
    FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
    autoplay::Bot bot(fixture.game, ascending(), {});
    fixture.scenario.stepFrames(1);
    // The same change of screen as after a win, but with levelCompleted not set by the fixture.
    fixture.game.screenState.currentState = core::Screen::select;
    fixture.scenario.stepFrames(1);
    EXPECT_EQ(bot.status(), autoplay::BotStatus::stuck);
    EXPECT_NE(bot.report().find("closed without being won"), std::string::npos) << bot.report();
}

TEST(Autoplay, ItPopsItsShareOfTheBalloons) {
    // Equal counts alone would also suit a bot that pops none or the whole lot under each seed; at
    // least one seed has to give a share in between.
    int someButNotAll = 0;
    for (std::uint32_t seed : {1u, 2u, 3u, 5u}) {
        FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
        fixture.game.screenState.buttonsActive = false;
        autoplay::Bot bot(fixture.game, ascending(), {.seed = seed});
        fixture.game.rt.random().seed(seed);  // the same sky whatever start-up drew before
        level::makeBalloons(fixture.game);
        // Read before the first step, because the list empties as the balloons go.
        int total = static_cast<int>(fixture.game.celebration.balloons.size());
        level::balloonStart(fixture.game);
        while (!fixture.game.celebration.balloons.empty()) fixture.scenario.stepFrames(1);
        // Counted from the audio journal, so that the bot's own figure is checked against
        // something it doesn't keep.
        int popped = 0;  // each pop says its number
        for (const auto& play : fixture.scenario.journalOf(engine::AudioJournalEntry::Action::play))
            popped += play.channel == 24 || play.channel == 25 ? 1 : 0;
        EXPECT_LE(bot.balloonsWanted(), total);
        EXPECT_EQ(popped, bot.balloonsWanted()) << "seed " << seed;
        EXPECT_EQ(bot.balloonsPopped(), popped);
        if (popped > 0 && popped < total) ++someButNotAll;
    }
    EXPECT_GT(someButNotAll, 0);
}

}  // namespace

namespace {

TEST(Autoplay, ALevelNotFinishedIn15MinutesIsReported) {
    FixtureGame fixture(profile(core::Store::googlePlay, "Android"));
    autoplay::Strategy nothingToPick;
    // A null card leaves the bot nothing to pick while the gate stays open, so the report for a
    // shut gate doesn't come first.
    nothingToPick.rightCard = [](const core::Game&) { return core::CardRef{}; };
    autoplay::Bot bot(fixture.game, {{core::GameplayMode::counting, nothingToPick}}, {});
    // Ends at 899.9 s and the next step at 900.1 s, either side of 15 minutes. The time the
    // fixture spent on its setup passed before the bot was built and doesn't count.
    fixture.scenario.stepMs(15 * 60 * 1000 - 100);
    EXPECT_EQ(bot.status(), autoplay::BotStatus::playing);
    fixture.scenario.stepMs(200);
    EXPECT_EQ(bot.status(), autoplay::BotStatus::stuck);
    EXPECT_NE(bot.report().find("not finished after 15 minutes"), std::string::npos) << bot.report();
}

}  // namespace
