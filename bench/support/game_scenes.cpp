#include "support/game_scenes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "autoplay/bot.h"
#include "autoplay/strategy.h"

namespace bench {

namespace {

constexpr double reachLimitMs = 15 * 60 * 1000;
constexpr double titleSettledMs = 4000;  // the logo has come and gone, the sky is moving
constexpr int celebrationLevel = 1;
constexpr std::size_t peakBalloons = 20;
constexpr std::size_t confettiCount = 80;
constexpr int matchingLevel = 2;
constexpr int tenCardGame = 11;  // level 2's last board: ten cards, turned two at a time
constexpr std::size_t tenCards = 10;
constexpr double dragReach = 150;  // the finger swings this far either side of where it pressed
constexpr int dragPeriodFrames = 120;

// Steps frame by frame until the condition holds; false when the limit of game time passes first.
bool stepUntil(core::Game& game, engine::HeadlessDriver& driver, const std::function<bool()>& condition) {
    const double end = game.rt.now() + reachLimitMs;
    while (!condition()) {
        if (game.rt.now() >= end) return false;
        driver.stepFrames(1);
    }
    return true;
}

std::unique_ptr<autoplay::Bot> newBot(core::Game& game) {
    return std::make_unique<autoplay::Bot>(game, autoplay::knownStrategies(), autoplay::BotOptions{.mistakes = 0, .seed = 1});
}

GameScene title() {
    return {.name = "title with the sky",
            .reach = [](core::Game& game, engine::HeadlessDriver& driver) -> std::optional<std::string> {
                while (game.rt.now() < titleSettledMs) driver.stepFrames(1);
                return std::nullopt;
            },
            .holds = [](const core::Game& game) { return game.screenState.currentState == core::Screen::title; }};
}

// The bot plays the level to its last win and is sent away once the balloons are made, so that none is
// popped; the peak is every frame in which the confetti, the balloons and the star are all there.
GameScene celebration() {
    return {.name = "celebration at its peak",
            .level = celebrationLevel,
            .searchClock = true,
            .reach = [](core::Game& game, engine::HeadlessDriver& driver) -> std::optional<std::string> {
                auto bot = newBot(game);
                if (!stepUntil(game, driver, [&] { return !game.celebration.balloons.empty(); }))
                    return "the celebration never came (" + bot->report() + ")";
                bot.reset();
                std::size_t balloons = game.celebration.balloons.size();
                if (balloons != peakBalloons) return std::to_string(balloons) + " balloons, not 20";
                return std::nullopt;
            },
            .holds = [](const core::Game& game) {
                const auto& balloons = game.celebration.balloons;
                bool allUp = balloons.size() == peakBalloons && std::none_of(balloons.begin(), balloons.end(), [](const auto& b) {
                                 return b.popped || !b.object.alive();
                             });
                return allUp && game.particles.particles.size() >= confettiCount && game.levelRun.victoryStar.alive();
            }};
}

// The bot plays the level up to its ten-card board and turns the first card of a pair; it is sent away
// before the second, so the board waits with one card face up and nine face down.
GameScene matchingBoard() {
    return {.name = "10-card matching board mid-turn",
            .level = matchingLevel,
            .reach = [](core::Game& game, engine::HeadlessDriver& driver) -> std::optional<std::string> {
                auto bot = newBot(game);
                auto& cards = game.cardGame;
                if (!stepUntil(game, driver, [&] {
                        const auto* board = std::get_if<core::MatchingGameState>(&game.kindState.current);
                        return game.levelRun.curGame == tenCardGame && cards.cards.size() == tenCards && board && board->turnedNum2 == 1;
                    }))
                    return "the ten-card board never had a card turned (" + bot->report() + ")";
                driver.stepFrames(2);  // the bot lifts its finger first
                bot.reset();
                return std::nullopt;
            },
            .holds = [](const core::Game& game) {
                const auto& cards = game.cardGame.cards;
                return game.levelRun.curGame == tenCardGame && cards.size() == tenCards &&
                       std::count_if(cards.begin(), cards.end(), [](const auto& card) { return card->face; }) >= 1;
            }};
}

// Play on the title, then a finger pressed on the middle of the band swings left and right, one move a
// frame, and is never lifted.
GameScene carouselDrag() {
    return {.name = "carousel while dragging",
            .reach = [](core::Game& game, engine::HeadlessDriver& driver) -> std::optional<std::string> {
                while (game.rt.now() < titleSettledMs) driver.stepFrames(1);
                if (!driver.tapNamed("play")) return "the title has no Play";
                if (!stepUntil(game, driver, [&] {
                        return game.screenState.currentState == core::Screen::select && game.screenState.buttonsActive;
                    }))
                    return "the carousel never took input";
                driver.touch(engine::TouchPhase::began, game.screen.halfW, game.screen.halfH);
                driver.stepFrames(1);
                return std::nullopt;
            },
            .holds = [](const core::Game& game) { return game.screenState.currentState == core::Screen::select; },
            .beforeFrame = [](core::Game& game, engine::HeadlessDriver& driver, int n) {
                double swing = std::sin(2 * std::numbers::pi * n / dragPeriodFrames);
                driver.touch(engine::TouchPhase::moved, game.screen.halfW + dragReach * swing, game.screen.halfH);
            }};
}

}  // namespace

std::vector<GameScene> gameScenes() { return {title(), celebration(), matchingBoard(), carouselDrag()}; }

}  // namespace bench
