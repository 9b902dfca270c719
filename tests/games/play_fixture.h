#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/bot.h"
#include "autoplay/child_input.h"
#include "autoplay/hand_path.h"
#include "content/channels.h"
#include "content/records.h"
#include "games/game_records.h"
#include "input/game_keys.h"
#include "level/introduction.h"
#include "support/scenario.h"

namespace games_tests {

// The shipped game record `game` of level `level`.
inline const content::GameRecord& shippedGame(const core::Game& game, int level, int number) {
    return game.content->levelGames(level)->game(number);
}

// A started game whose level `level` is made of the given game records, each a stop of the path, played
// by the real level run with the real games in its slots.
class PlayedLevel {
public:
    // The game reseeds its draws from the wall clock once the sky starts: a later clock gives other draws.
    explicit PlayedLevel(core::Store store, std::uint32_t seed = 7, std::int64_t laterClock = 0)
        : PlayedLevel(optionsFor(store, seed, laterClock)) {}
    explicit PlayedLevel(const testing_support::ScenarioOptions& options) : scenario_(options) { scenario_.stepMs(3000); }

    core::Game& game() { return scenario_.game(); }
    testing_support::Scenario& scenario() { return scenario_; }
    double now() { return scenario_.rt().now(); }

    // Level `level` with these games in this order (each a stop), started as the carousel starts it.
    void play(int level, std::vector<content::GameRecord> games) {
        auto records = std::make_shared<content::Records>(*game().content);
        for (auto& record : games) record.nextWaypoint = true;
        records->gameDetails[content::levelKey(level)].games = std::move(games);
        game().content = records;
        game().levelRun.level = level;
        game().screenState.currentState = core::Screen::game;
        game().screenState.buttonsActive = false;  // the carousel's tap that starts the level
        level::gameStartAnim1(game());
    }

    bool stepUntil(const std::function<bool()>& condition, double maxMs = 30000) {
        const double end = now() + maxMs;
        while (!condition()) {
            if (now() >= end) return false;
            scenario_.stepFrames(1);
        }
        return true;
    }

    // Until the current game takes picks: its cards are in and the gate is open.
    bool untilPlayable() {
        return stepUntil([this] {
            return !game().cardGame.cards.empty() && game().screenState.buttonsActive && !game().cardGame.cardTrans;
        });
    }

    // A touch on the card's picture, pressed on the next frame; returns the time it arrives.
    double touch(const core::CardRef& card) {
        auto at = autoplay::canvasCentre(*card->object);
        double arrives = now() + engine::Runtime::frameMs;
        scenario_.tap(at.x, at.y);
        return arrives;
    }
    // A key of this name pressed and let go as the device delivers it: relayed on Fire TV (at once, so
    // it arrives now), raw elsewhere (on the next frame). Returns the time it arrives.
    double press(const std::string& keyName) {
        auto& rt = scenario_.rt();
        if (game().myData.isFireTV) {
            double arrives = now();
            rt.post(input::relayedKeyEvent(keyName, true, 0, arrives));
            scenario_.stepFrames(1);
            rt.post(input::relayedKeyEvent(keyName, false, 0, now()));
            scenario_.stepFrames(1);
            return arrives;
        }
        double arrives = now() + engine::Runtime::frameMs;
        scenario_.pressKey(keyName);
        return arrives;
    }

    // The bot plays the level to its close; false when it stuck (the reason is in the failure).
    bool botPlays(double mistakes, std::uint32_t seed = 3) {
        autoplay::Bot bot(game(), autoplay::knownStrategies(), {.mistakes = mistakes, .seed = seed});
        stepUntil([&bot] { return bot.status() != autoplay::BotStatus::playing; }, 15 * 60 * 1000);
        EXPECT_EQ(bot.status(), autoplay::BotStatus::finished) << bot.report();
        wrongPicks_ = bot.wrongPicks();
        return bot.status() == autoplay::BotStatus::finished;
    }
    int botWrongPicks() const { return wrongPicks_; }

    std::vector<engine::AudioJournalEntry> plays(std::optional<int> channel = std::nullopt) {
        return scenario_.journalOf(engine::AudioJournalEntry::Action::play, channel);
    }
    // The words the picked cards said, on the two channels they take in turn, in the order they were heard.
    std::vector<engine::AudioJournalEntry> cardWords() {
        auto words = plays(content::channel::cardWord);
        auto more = plays(content::channel::cardWord + 1);
        words.insert(words.end(), more.begin(), more.end());
        std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        return words;
    }
    std::vector<double> playsOf(const std::string& file, std::optional<int> channel = std::nullopt) {
        std::vector<double> times;
        for (const auto& entry : plays(channel)) {
            if (entry.sound == file) times.push_back(entry.time);
        }
        return times;
    }
    // Logged faults: a picture or sound that is not there, a board that cannot be dealt.
    std::vector<std::string> faults() const {
        std::vector<std::string> found;
        for (const auto& line : scenario_.logLines()) {
            if (line.find("missing") != std::string::npos || line.find("cannot") != std::string::npos)
                found.push_back(line);
        }
        return found;
    }

    static testing_support::ScenarioOptions optionsFor(core::Store store, std::uint32_t seed, std::int64_t laterClock) {
        testing_support::ScenarioOptions options;
        options.profile.store = store;
        options.seed = seed;
        options.wallClockStart += laterClock;
        return options;
    }

private:
    testing_support::Scenario scenario_;
    int wrongPicks_ = 0;
};

inline const std::vector<core::Store>& allProfiles() {
    static const std::vector<core::Store> stores{core::Store::googlePlay, core::Store::amazonFireTV, core::Store::ouya};
    return stores;
}

// A store's name as a test name may have it: "Google Play" becomes "GooglePlay".
inline std::string testNameOf(core::Store store) {
    std::string name;
    for (char c : std::string(core::storeName(store))) {
        if (c != ' ') name += c;
    }
    return name;
}

}  // namespace games_tests
