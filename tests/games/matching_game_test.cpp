#include <algorithm>
#include <tuple>

#include "games/card_game.h"
#include "games/cards/card_turn.h"
#include "games/cards/peek_button.h"
#include "games/play_fixture.h"

namespace {

using games_tests::PlayedLevel;
using games_tests::numbersShowMe;
using games_tests::numbersToPicturesTurned;
using games_tests::picturesShowMe;
using games_tests::shapesToThingsTurned;
using games_tests::shippedGame;
using testing_support::frame;

core::CardRef cardOfPair(core::Game& game, int pair, const core::CardRef& other = nullptr) {
    for (const auto& card : game.cardGame.cards) {
        if (card->pair == pair && card != other) return card;
    }
    return nullptr;
}

core::CardRef partnerOf(core::Game& game, const core::CardRef& card) { return cardOfPair(game, card->pair, card); }

bool floating(core::Game& game, const core::CardRef& card) {
    const auto& floaters = game.cardGame.floaters;
    return std::find(floaters.begin(), floaters.end(), card->id) != floaters.end() && game.cardGame.cardFloat;
}

// Brings the hand to the card with the arrow keys, the way the bot does.
void pointAt(PlayedLevel& level, const core::CardRef& card) {
    auto path = autoplay::handPath(level.game(), card);
    ASSERT_TRUE(path.has_value());
    for (auto direction : *path) level.press(autoplay::keyName(direction));
    ASSERT_EQ(level.game().cursorState.targetCard, card);
}

// The matching games of level 14 in its first two records: show-me (layout 1) and traditional (layout 3),
// and the counting game that opens level 1: one after another, each a stop.
std::vector<content::GameRecord> bothModesAndCounting(core::Game& game) {
    return {numbersShowMe(), numbersToPicturesTurned(), shippedGame(game, 1, 1)};
}

class WholeLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeLevel, TheBotPlaysBothMatchingModesAndACountingGameToTheCloseHeardInTheJournal) {
    PlayedLevel level(GetParam());
    bool remote = level.game().isRemote();
    level.play(14, bothModesAndCounting(level.game()));
    ASSERT_TRUE(level.botPlays(0.3));
    EXPECT_GT(level.botWrongPicks(), 0) << "the bot was to make mistakes";
    EXPECT_TRUE(level.game().levelRun.levelCompleted);

    EXPECT_EQ(level.playsOf("Audio/findTheMatchingNumbers.mp3", 11).size(), 1u);
    EXPECT_EQ(level.playsOf(remote ? "Audio/pickTheNumbersInOrder.mp3" : "Audio/touchTheNumbersInOrder.mp3", 11).size(), 1u);
    auto words = level.plays(18);
    auto more = level.plays(19);
    words.insert(words.end(), more.begin(), more.end());
    EXPECT_GE(words.size(), 4u + 4u + 4u) << "every card says its word when it is picked";
    for (const auto& word : words) EXPECT_NE(word.sound.find("Audio/"), std::string::npos);
    EXPECT_EQ(level.playsOf("Audio/soundShortClap.mp3", 21).size(), 3u) << "one clap for every game won";
    EXPECT_EQ(level.plays(22).size(), 2u) << "praise after each game but the last, which celebrates";
    EXPECT_TRUE(level.faults().empty()) << level.faults().front();
}

INSTANTIATE_TEST_SUITE_P(Profiles, WholeLevel, ::testing::ValuesIn(games_tests::allProfiles()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(MatchingWording, TouchBecomesPickOnTheRemoteDevicesOnly) {
    for (const auto& [store, shown] : {std::tuple{"Google Play", "Touch a number, then"},
                                       std::tuple{"Amazon FTV", "Pick a number, then"},
                                       std::tuple{"Ouya", "Pick a number, then"}}) {
        PlayedLevel level(store);
        level.play(14, {numbersToPicturesTurned(), numbersToPicturesTurned()});
        ASSERT_TRUE(level.untilPlayable());
        EXPECT_EQ(level.game().texts.questionText->text(), shown) << store;
        EXPECT_EQ(level.game().texts.questionTextTwo->text(), "the picture with that many.") << store;
        EXPECT_EQ(games::deviceWording(level.game(), "Touch it, then touch two"),
                  level.game().isRemote() ? "Pick it, then pick two" : "Touch it, then touch two");
    }
}

// Traditional mode, ten cards: a wrong pair stays up for the time of its larger pair number.
TEST(WrongPair, StaysVisibleForTheTimeOfItsLargerPairNumber) {
    for (const auto& [pairA, pairB, shownMs] : {std::tuple{2, 5, 500.0}, std::tuple{1, 3, 300.0}, std::tuple{4, 1, 400.0},
                                                std::tuple{2, 3, 300.0}, std::tuple{5, 4, 500.0}}) {
        PlayedLevel level("Google Play");
        level.play(11, {shapesToThingsTurned(), shapesToThingsTurned()});
        ASSERT_TRUE(level.untilPlayable());
        auto a = cardOfPair(level.game(), pairA), b = cardOfPair(level.game(), pairB);
        level.touch(a);
        level.scenario().stepMs(400);
        double second = level.touch(b);
        double judged = second + 300;
        const double shownFor = shownMs;  // a lambda may not capture a structured binding in C++20
        level.stepUntil([&] { return level.now() >= judged + shownFor - frame; });
        EXPECT_TRUE(a->face && b->face) << pairA << "/" << pairB << " turned back before " << shownMs << " ms";
        EXPECT_DOUBLE_EQ(level.game().tunables.showCardsDelay, shownMs);
        level.scenario().stepMs(2 * frame + 100);
        EXPECT_FALSE(a->face || b->face) << pairA << "/" << pairB << " still up after " << shownMs << " ms";
        EXPECT_EQ(dynamic_cast<engine::Image&>(*a->object).path(), games::backImage(level.game()));
        level.scenario().stepMs(100);
        EXPECT_TRUE(a->object->touchListener() && b->object->touchListener()) << "both can be picked again";
    }
}

TEST(WrongPair, PickedDuringAPeekTurnsBackWithTheOthersWhenThePeekCloses) {
    PlayedLevel level("Google Play");
    level.play(11, {shapesToThingsTurned(), shapesToThingsTurned()});
    ASSERT_TRUE(level.untilPlayable());
    auto& game = level.game();
    games::peekPressed(game);
    level.scenario().stepMs(300);
    auto a = cardOfPair(game, 1), b = cardOfPair(game, 2);
    level.touch(a);
    level.scenario().stepMs(400);
    level.touch(b);
    level.scenario().stepMs(1500);
    games::peekReleased(game);
    level.scenario().stepMs(game.tunables.timeToShowAll + 500);
    for (const auto& card : game.cardGame.cards) {
        ASSERT_TRUE(card->object);
        EXPECT_FALSE(card->face) << "pair " << card->pair;
        EXPECT_EQ(dynamic_cast<engine::Image&>(*card->object).path(), games::backImage(game)) << "pair " << card->pair;
    }
    EXPECT_TRUE(a->object->touchListener() && b->object->touchListener()) << "both can be picked again";
}

// The peek button is shown on touch builds only, and only in traditional matching.
TEST(PeekButton, ItsFirstAppearanceInARunIsExplainedOnceTheInstructionIsOver) {
    const std::string hint = "Audio/pressAndHoldToPeek.mp3";
    for (const std::string store : {"Google Play", "Ouya"}) {
        PlayedLevel level(store);
        level.play(11, {shapesToThingsTurned(), shapesToThingsTurned()});
        ASSERT_TRUE(level.botPlays(0));
        auto said = level.playsOf(hint, 11);
        if (store == "Ouya") {
            EXPECT_TRUE(said.empty()) << "no button to explain";
            continue;
        }
        ASSERT_EQ(said.size(), 1u) << "once in the run, not again in the second game";
        auto voices = level.plays(11);
        auto at = std::find_if(voices.begin(), voices.end(), [&](const auto& e) { return e.sound == hint; });
        ASSERT_NE(at, voices.begin());
        const auto& instruction = *(at - 1);
        double heard = level.game().rt.audio().load(instruction.sound)->durationMs;
        EXPECT_GE(at->time - instruction.time, heard) << instruction.sound << " is heard out first";
    }
    PlayedLevel showMe("Google Play");
    showMe.play(14, {numbersShowMe(), numbersShowMe()});
    ASSERT_TRUE(showMe.botPlays(0));
    EXPECT_TRUE(showMe.playsOf(hint, 11).empty()) << "show-me has no peek button";
}

TEST(MatchingPick, ATouchIsTakenWithTheGateClosedAKeyIsNot) {
    PlayedLevel level("Ouya");
    level.play(14, {numbersShowMe(), numbersShowMe()});
    ASSERT_TRUE(level.untilPlayable());
    auto& game = level.game();
    game.screenState.buttonsActive = false;
    level.press("buttonA");
    EXPECT_TRUE(game.cardGame.chosen.empty()) << "a key pick waits for the gate";
    level.touch(games::cardInSlot(game, 2));
    EXPECT_EQ(game.cardGame.chosen, std::vector<int>{2}) << "a touch is a touch";
}

TEST(MatchingTimeline, TraditionalTurnsSpeaksFloatsAndBringsTheHandBackAt450Ms) {
    PlayedLevel level("Ouya");
    level.play(14, {numbersToPicturesTurned(), numbersToPicturesTurned()});
    ASSERT_TRUE(level.untilPlayable());
    auto& game = level.game();
    auto card = game.cursorState.targetCard;
    double picked = level.press("buttonA");
    EXPECT_FALSE(game.screenState.buttonsActive);
    ASSERT_EQ(level.playsOf("Audio/flip.mp3", 14).size(), 1u);
    EXPECT_NEAR(level.playsOf("Audio/flip.mp3", 14).front(), picked, 1);
    level.stepUntil([&] { return level.now() >= picked + 300 - frame; });
    EXPECT_FALSE(floating(game, card));
    ASSERT_FALSE(level.plays(18).empty() && level.plays(19).empty());
    auto word = level.plays(18).empty() ? level.plays(19).front() : level.plays(18).front();
    EXPECT_NEAR(word.time, picked + 100, frame);
    ASSERT_TRUE(card->sound);
    EXPECT_EQ(word.sound, card->sound->path);
    level.scenario().stepMs(2 * frame);
    EXPECT_TRUE(floating(game, card)) << "the first card floats from 300 ms";
    level.stepUntil([&] { return level.now() >= picked + 450 - frame; });
    EXPECT_FALSE(game.screenState.buttonsActive);
    level.scenario().stepMs(2 * frame);
    EXPECT_TRUE(game.screenState.buttonsActive) << "the hand returns at 450 ms";
    EXPECT_NE(game.cursorState.targetCard, card) << "the floating card is skipped";
}

TEST(MatchingTimeline, ShowMeSpeaksAtOnceFloatsAt100AndBringsTheHandBackAt150Ms) {
    PlayedLevel level("Amazon FTV");
    level.play(14, {numbersShowMe(), numbersShowMe()});
    ASSERT_TRUE(level.untilPlayable());
    auto& game = level.game();
    auto card = game.cursorState.targetCard;
    double picked = level.press("select");
    auto words = level.plays(18);
    auto more = level.plays(19);
    words.insert(words.end(), more.begin(), more.end());
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words.front().time, picked, 1);
    ASSERT_EQ(level.playsOf("Audio/flip.mp3", 14).size(), 1u);
    EXPECT_NEAR(level.playsOf("Audio/flip.mp3", 14).front(), picked, 1);
    level.stepUntil([&] { return level.now() >= picked + 100 + frame; });
    EXPECT_TRUE(floating(game, card));
    level.stepUntil([&] { return level.now() >= picked + 150 + frame; });
    EXPECT_TRUE(game.screenState.buttonsActive);
    // The partner: judged a match at once (no wrong pair yet), hops and bursts.
    pointAt(level, partnerOf(game, card));
    double second = level.press("select");
    level.stepUntil([&] { return level.now() >= second + 100 + 2 * frame; });
    EXPECT_TRUE(card->removing);
    auto hops = level.playsOf("Audio/corner.mp3", 16);
    ASSERT_EQ(hops.size(), 1u);
    EXPECT_NEAR(hops.front(), second + 100 + frame, frame) << "a match hops on the timer tick after it is judged";
    level.scenario().stepMs(400);
    EXPECT_EQ(card->object->alpha, 0);
    EXPECT_EQ(game.cardGame.correctNum, 1);
}

TEST(MatchingWin, TheClapSoundsOnlyWithSoundsOnAndTheWinCountsOnce) {
    for (bool sounds : {true, false}) {
        PlayedLevel level("Google Play");
        level.game().savedData.enableSounds = sounds;
        double started = level.now();
        level.play(14, {numbersShowMe(), picturesShowMe()});
        ASSERT_TRUE(level.untilPlayable());
        auto& game = level.game();
        double lastPick = 0;
        for (int pair = 1; pair <= game.cardGame.totalPairs; ++pair) {
            auto card = cardOfPair(game, pair);
            level.touch(card);
            level.scenario().stepMs(200);
            lastPick = level.touch(partnerOf(game, card));
            if (pair < game.cardGame.totalPairs) level.scenario().stepMs(500);
        }
        // Judged at 100 ms, hops from the next tick for 300 ms (the tween ends a frame after it), the win,
        // and the lines fade for 700 ms.
        double won = lastPick + 100 + frame + 300 + frame;
        level.stepUntil([&] { return level.now() >= won + 690; });
        EXPECT_EQ(level.playsOf("Audio/soundShortClap.mp3", 21).size(), sounds ? 1u : 0u);
        if (!sounds) {
            for (const auto& entry : level.plays())
                if (entry.time >= started) {
                    EXPECT_LE(entry.channel, 5) << entry.sound << " with sounds off";
                }
        }
        EXPECT_LT(game.texts.questionText->alpha, 0.01) << "the question fades out";
        if (sounds) {
            EXPECT_NEAR(level.playsOf("Audio/soundShortClap.mp3", 21).front(), won, frame);
        }
        EXPECT_EQ(game.levelRun.numGamesLeft, 1) << "one win, one stop";
        EXPECT_EQ(game.levelRun.curGame, 2);
        EXPECT_EQ(level.plays(22).size(), sounds ? 1u : 0u) << "praised once";
    }
}

}  // namespace
