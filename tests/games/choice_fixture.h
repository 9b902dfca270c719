/*
 * Lets a test play a choice game from records of its own inside a running scenario. startOn builds
 * the scenario and swaps in a changed copy of the content, startLevel runs the level's start and
 * steps until cards can be picked, and the helpers then find cards, touch them and count sounds.
 * Time is the scenario's clock, which moves only when a helper or test steps it.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "content/records.h"
#include "core/game.h"
#include "level/introduction.h"
#include "support/scenario.h"

namespace testing_support {

// A started game whose level `level` is replaced by the given game records (each a stop), played from the
// first; the choice games are the shipped ones.
class ChoiceGameTest : public ::testing::Test {
public:
    // Replaces the scenario, so references taken from game() before a second call are left
    // dangling. With no records the shipped content stays in use.
    void startOn(core::Store store, std::vector<content::GameRecord> records, int level = 8,
                 std::uint32_t seed = 7) {
        ScenarioOptions options;
        options.profile.store = store;
        options.seed = seed;
        scenario = std::make_unique<Scenario>(options);
        scenario->stepMs(3000);
        game().levelRun.level = level;
        game().screenState.currentState = core::Screen::game;
        if (records.empty()) return;
        // The edit goes into a copy that is then swapped in, so the records object the game held
        // before is not altered.
        auto edited = std::make_shared<content::Records>(*game().content);
        auto& games = edited->gameDetails[content::levelKey(level)].games;
        for (auto& record : records) record.nextWaypoint = true;
        // The last record is played twice, so another game follows when the last one given is won.
        // One record thus makes two games.
        records.push_back(records.back());
        games = records;
        game().content = edited;
    }
    // Starts the level and waits until its first game takes picks.
    void startLevel() {
        level::gameStartAnim1(game());
        ASSERT_TRUE(stepUntil([this] { return ready(); })) << "the game never took picks";
    }
    core::Game& game() { return scenario->game(); }
    double now() { return scenario->rt().now(); }

    // Tests the condition before stepping, so one that already holds costs no time. After maxMs of
    // game time it gives up and returns false.
    bool stepUntil(const std::function<bool()>& condition, double maxMs = 20000) {
        const double end = now() + maxMs;
        while (!condition()) {
            if (now() >= end) return false;
            scenario->stepFrames(1);
        }
        return true;
    }
    bool ready() {
        // Active buttons alone are not enough: the first card must also have a living object with
        // a touch listener, or a touch would reach nothing.
        return !game().cardGame.cards.empty() && game().screenState.buttonsActive &&
               game().cardGame.cards.front()->object.alive() && game().cardGame.cards.front()->object->touchListener();
    }

    // Returns the first card with this id. If there is none, the test is marked failed and null
    // comes back, which touch() must not be given.
    core::CardRef card(int value) {
        for (const auto& each : game().cardGame.cards)
            if (each->id == value) return each;
        ADD_FAILURE() << "no card shows " << value;
        return nullptr;
    }
    std::vector<int> values() {
        std::vector<int> ids;
        for (const auto& each : game().cardGame.cards) ids.push_back(each->id);
        return ids;
    }
    // A touch on the card's centre, delivered on the next frame.
    void touch(const core::CardRef& picked) {
        auto centre = picked->object->contentBounds().center();
        scenario->tap(centre.x, centre.y);
    }
    int plays(const std::string& file, std::optional<int> channel = std::nullopt) {
        int count = 0;
        for (const auto& entry : scenario->journalOf(engine::AudioJournalEntry::Action::play, channel))
            if (entry.sound == file) ++count;
        return count;
    }

    std::unique_ptr<Scenario> scenario;
};

}  // namespace testing_support
