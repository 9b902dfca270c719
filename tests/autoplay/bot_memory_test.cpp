#include <gtest/gtest.h>

#include <map>

#include "autoplay/bot.h"
#include "games/play_fixture.h"
#include "level/introduction.h"

namespace {

// Level 2 has three memory games, with games of other kinds between them. The bot knows a face only once
// it has seen it on the board in play, so a board it comes to afresh cannot be cleared with every card
// turned only once. (It once kept what it had seen on an earlier board whose address the new one took.)
TEST(BotMemory, EachMemoryBoardIsPlayedFromWhatTheBotSawOnIt) {
    games_tests::PlayedLevel level(core::Store::googlePlay);
    core::Game& game = level.game();
    game.levelRun.level = 2;
    game.screenState.currentState = core::Screen::game;
    game.screenState.buttonsActive = false;  // the carousel's tap that starts the level
    level::gameStartAnim1(game);
    autoplay::Bot bot(game, autoplay::knownStrategies(), {.mistakes = 0, .seed = 3});

    std::map<int, std::size_t> turnsOfGame;  // cards turned over, by game of the level
    std::map<int, std::size_t> cardsOfGame;
    std::size_t turnsSoFar = 0;
    ASSERT_TRUE(level.stepUntil(
        [&] {
            std::size_t turns = level.playsOf("Audio/flip.mp3").size();
            if (game.options.gameplayMode() == core::GameplayMode::traditionalMatching && turns > turnsSoFar) {
                turnsOfGame[game.levelRun.curGame] += turns - turnsSoFar;
                cardsOfGame[game.levelRun.curGame] = game.cardGame.cards.size();
            }
            turnsSoFar = turns;
            return bot.status() != autoplay::BotStatus::playing;
        },
        15 * 60 * 1000));
    EXPECT_EQ(bot.status(), autoplay::BotStatus::finished) << bot.report();
    ASSERT_EQ(turnsOfGame.size(), 3u);
    for (const auto& [number, turns] : turnsOfGame) {
        EXPECT_GT(turns, cardsOfGame[number]) << "game " << number << " of level 2";
    }
}

}  // namespace
