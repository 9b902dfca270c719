#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/records.h"
#include "core/input_gate.h"
#include "level/good_job.h"
#include "level/introduction.h"
#include "support/scenario.h"

namespace level_tests {

// A mini-game of the tests' own: two cards side by side, won by a tap on the left one ("rightCard").
inline void addTwoCards(core::Game& game) {
    auto& cardGroup = *game.layers.cardGroup;
    for (int i = 0; i < 2; ++i) {
        auto card = std::make_shared<core::Card>();
        card->id = i + 1;
        card->object = game.rt.newImage(cardGroup, "Images/UI/blankCard.png", 60, 80);
        card->object->x = game.screen.halfW - 60 + 120 * i;
        card->object->name = i == 0 ? "rightCard" : "wrongCard";
        bool right = i == 0;
        card->object->setTouchListener([&game, right](const engine::TouchEvent& event) {
            if (event.phase != engine::TouchPhase::began || !game.screenState.buttonsActive || !right) return true;
            core::makeButtonsInactive(game);
            game.levelRun.countTime.reset();
            level::goodJobSequence(game);
            return true;
        });
        game.cardGame.cards.push_back(card);
    }
    core::makeButtonsActive(game);
}

inline void registerFixtureGame(core::Game& game) {
    auto& games = game.hooks.games;
    games.addMatchCards = games.addEquation = games.addCountingGame = games.addQuestionGame = games.addSequenceGame =
        addTwoCards;
}

// The shipped level `level` with its games marked stop or side game in this order.
inline void useStops(core::Game& game, int level, const std::vector<bool>& stops) {
    auto records = std::make_shared<content::Records>(*game.content);
    auto& games = records->gameDetails[content::levelKey(level)].games;
    games.resize(stops.size(), games.front());
    for (std::size_t i = 0; i < stops.size(); ++i) games[i].nextWaypoint = stops[i];
    game.content = records;
}

inline testing_support::ScenarioOptions touchProfile() {
    testing_support::ScenarioOptions options;
    options.profile.store = core::Store::googlePlay;
    return options;
}

// A started game with the fixture game in every slot, on the title screen.
class LevelGame {
public:
    explicit LevelGame(testing_support::ScenarioOptions options = touchProfile()) : scenario_(options) {
        registerFixtureGame(game());
        scenario_.stepMs(3000);
    }

    core::Game& game() { return scenario_.game(); }
    testing_support::Scenario& scenario() { return scenario_; }
    double now() { return scenario_.rt().now(); }

    // As the carousel starts a level.
    void startLevel(int level) {
        game().levelRun.level = level;
        game().screenState.currentState = core::Screen::game;
        level::gameStartAnim1(game());
    }

    // Steps frame by frame until the condition holds; false when maxMs pass first.
    bool stepUntil(const std::function<bool()>& condition, double maxMs = 20000) {
        const double end = now() + maxMs;
        while (!condition()) {
            if (now() >= end) return false;
            scenario_.stepFrames(1);
        }
        return true;
    }

    bool gameReady() {
        return !game().cardGame.cards.empty() && game().screenState.buttonsActive &&
               game().cardGame.cards.front()->object.alive();
    }

    // Waits for the current game and wins it; returns the time of the winning touch.
    double winGame() {
        EXPECT_TRUE(stepUntil([this] { return gameReady(); })) << "game " << game().levelRun.curGame << " never came";
        double pressedAt = now() + engine::Runtime::frameMs;  // the press arrives on the next frame
        EXPECT_TRUE(scenario_.tapNamed("rightCard").takenByAnObject());
        return pressedAt;
    }

    // Waits until the level's close has begun and returns its time.
    double waitForClose() {
        EXPECT_TRUE(stepUntil([this] { return game().levelRun.endOfGame; }, 30000)) << "the level never closed";
        return now();
    }

    // The times of the journal's plays of a file (on a channel when given).
    std::vector<double> playsOf(const std::string& file, std::optional<int> channel = std::nullopt) {
        std::vector<double> times;
        for (const auto& entry : scenario_.journalOf(engine::AudioJournalEntry::Action::play, channel)) {
            if (entry.sound == file) times.push_back(entry.time);
        }
        return times;
    }

private:
    testing_support::Scenario scenario_;
};

}  // namespace level_tests
