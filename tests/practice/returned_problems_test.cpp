#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/level_start.h"
#include "autoplay/bot.h"
#include "core/children/answer_log.h"
#include "core/children/returns_file.h"
#include "engine/files.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::TempDir;

constexpr std::int64_t firstDay = 1'700'000'000;
constexpr std::int64_t day = 24 * 60 * 60;

// What one visit of a level did with the problems that come back.
struct Visit {
    std::optional<core::ProblemNumbers> missed;             // the problem the child got wrong at once
    std::map<int, core::ProblemNumbers> returned;           // by game number, as each came back on screen
    bool finished = false;
};

core::CardRef wrongCard(const core::Game& game, const autoplay::Strategy& strategy) {
    core::CardRef right = strategy.rightCard(game);
    if (!right) return nullptr;
    auto cards = strategy.pickableCards ? strategy.pickableCards(game) : autoplay::cardsOnScreen(game);
    for (const auto& card : cards) {
        if (card && card != right && card->object && card->object->touchListener()) return card;
    }
    return nullptr;
}

void noteReturned(const core::Game& game, Visit& visit) {
    const auto& returns = game.returns;
    if (returns.posed && returns.onScreen) visit.returned.emplace(game.levelRun.curGame, *returns.onScreen);
}

// The child plays a level on the data folder: at game missAt (0: none) the first pick is a wrong card, as
// a child's touch; every other pick is right. arrange changes the level's draws once its first game is up.
Visit playLevel(const std::filesystem::path& data, int level, int missAt, std::int64_t wallClock = firstDay,
                const std::function<void(core::Game&)>& arrange = {}) {
    testing_support::ScenarioOptions options = testing_support::unstarted();
    options.wallClockStart = wallClock;
    Scenario scenario(options, data);
    auto& game = scenario.game();
    scenario.start();
    app::startLevelAfterTitle(game, level);
    Visit visit;
    auto strategies = autoplay::knownStrategies();
    auto open = [&] { return game.screenState.currentState == core::Screen::game && game.screenState.buttonsActive; };
    if (arrange) {
        EXPECT_TRUE(scenario.stepUntil([&] { return open() && !game.cardGame.cards.empty(); }, 60000, "the first game"));
        arrange(game);
    }
    // The bot thinks a while before each pick: the child's touch comes first.
    autoplay::Bot bot(game, strategies, {.mistakes = 0, .seed = 4});
    auto playing = [&] { return bot.status() == autoplay::BotStatus::playing; };
    if (missAt > 0) {
        core::CardRef card;
        EXPECT_TRUE(scenario.stepUntil(
            [&] {
                noteReturned(game, visit);
                if (!playing()) return true;
                if (!open() || game.levelRun.curGame != missAt) return false;
                card = wrongCard(game, strategies.at(game.options.gameplayMode()));
                return card != nullptr;
            },
            300000, "game " + std::to_string(missAt) + " of level " + std::to_string(level)));
        if (!card) return visit;
        visit.missed = game.returns.onScreen;
        EXPECT_TRUE(scenario.tapObject(card->object).takenByAnObject());
    }
    EXPECT_TRUE(scenario.stepUntil(
        [&] {
            noteReturned(game, visit);
            return !playing();
        },
        900000, "the level's end"));
    EXPECT_EQ(bot.status(), autoplay::BotStatus::finished) << bot.report();
    scenario.stepMs(2000);
    visit.finished = game.progress.levels[level].completed;
    return visit;
}

// The small additions are dealt from a shuffled list in turn: this one comes first.
std::function<void(core::Game&)> additionFirst(int first, int second) {
    return [=](core::Game& game) {
        auto& pairs = game.vocabulary.additionEquations5.items;
        auto found = std::find(pairs.begin(), pairs.end(), core::EquationPair{first, second});
        ASSERT_NE(found, pairs.end());
        std::iter_swap(pairs.begin() + (game.levelRun.turns.equationAddition5 - 1), found);
    };
}

std::vector<core::AnswerRecord> returnedRecords(const std::filesystem::path& data) {
    engine::Files files({}, data);
    auto log = core::readAnswerLog(files, "answers-1.jsonl");
    std::erase_if(log, [](const auto& record) { return !record.returned; });
    return log;
}

core::ReturnedProblem entryOf(int level, core::ProblemNumbers numbers, const std::string& text, std::int64_t missedAt) {
    core::ReturnedProblem entry;
    entry.level = level;
    entry.numbers = std::move(numbers);
    entry.text = text;
    entry.missedAt = missedAt;
    return entry;
}

const core::EquationProblem threePlusTwo{
    .sign = core::Sign::plus, .blanks = {false, false, true}, .first = 3, .second = 2, .answer = 5};

// Level 6 deals "3 + 2" at its first equation of the range 0 to 5 (game 5). The child taps a wrong card;
// the problem comes back in the next equation game, and at the next visit on the first equation game that
// can pose it (the games before reach 3 only). Right at once on two different days, it leaves the list.
// The list starts full with problems of level 1: the oldest gives way.
TEST(ReturnedProblems, AMissedAdditionComesBackInTheLevelAndAtTheNextVisitUntilKnownOnTwoDays) {
    TempDir data;
    engine::Files files({}, data.path());
    std::vector<core::ReturnedProblem> full;
    for (int start = 1; start <= 30; ++start) {
        full.push_back(entryOf(1, core::CountingProblem{start, 4, 1}, "count", firstDay - 100));
    }
    ASSERT_TRUE(core::writeReturns(files, "returns-1.json", full));

    Visit first = playLevel(data.path(), 6, 5, firstDay, additionFirst(3, 2));
    ASSERT_TRUE(first.missed.has_value());
    EXPECT_EQ(*first.missed, core::ProblemNumbers(threePlusTwo));
    ASSERT_EQ(first.returned.size(), 1u);
    EXPECT_EQ(first.returned.begin()->first, 6);
    EXPECT_EQ(first.returned.begin()->second, core::ProblemNumbers(threePlusTwo));
    EXPECT_TRUE(first.finished);
    auto log = returnedRecords(data.path());
    ASSERT_EQ(log.size(), 1u) << "one right pick at the problem that came back";
    EXPECT_EQ(log[0].game, 6);
    EXPECT_EQ(log[0].problem, "3 + 2 = ?");

    auto kept = core::readReturns(files, "returns-1.json");
    ASSERT_TRUE(kept.problem.empty()) << kept.problem;
    ASSERT_EQ(kept.list.size(), 30u);
    EXPECT_EQ(kept.list.front().numbers, core::ProblemNumbers(core::CountingProblem{2, 4, 1})) << "the oldest left";
    EXPECT_EQ(kept.list.back().numbers, core::ProblemNumbers(threePlusTwo));
    EXPECT_EQ(kept.list.back().text, "3 + 2 = ?");

    Visit second = playLevel(data.path(), 6, 0, firstDay + 600);
    ASSERT_EQ(second.returned.size(), 1u);
    EXPECT_EQ(second.returned.begin()->first, 5);
    EXPECT_EQ(second.returned.begin()->second, core::ProblemNumbers(threePlusTwo));
    log = returnedRecords(data.path());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].game, 5);
    EXPECT_EQ(log[1].problem, "3 + 2 = ?");
    EXPECT_TRUE(log[1].right && log[1].firstTry);
    EXPECT_EQ(core::readReturns(files, "returns-1.json").list.back().numbers, core::ProblemNumbers(threePlusTwo))
        << "right twice on one day: still kept";

    Visit third = playLevel(data.path(), 6, 0, firstDay + day);
    EXPECT_EQ(third.returned.size(), 1u);
    kept = core::readReturns(files, "returns-1.json");
    EXPECT_EQ(kept.list.size(), 29u);
    EXPECT_TRUE(std::none_of(kept.list.begin(), kept.list.end(), [](const auto& entry) { return entry.level == 6; }))
        << "right on a second day: it left";

    Visit fourth = playLevel(data.path(), 6, 0, firstDay + 2 * day);
    EXPECT_TRUE(fourth.returned.empty());
}

struct KindCase {
    const char* what;
    int level;
    int missAt;
    bool laterInTheLevel = true;  // else no later game of the level can pose it: it waits for the next visit
};

// For every kind of game with picks that miss, a problem missed at once comes back set up as it was: the
// same numbers, pictures, blanks and cards that made it; later in its level when a later game can pose it.
TEST(ReturnedProblems, EveryKindOfMissedProblemComesBackAsItWas) {
    const KindCase cases[] = {
        {"a counting board", 1, 10},
        {"a small addition", 6, 2},
        {"an addition with its first number blank", 8, 2},
        {"an addition with two blanks", 13, 3},
        {"a row of numbers", 4, 2},
        {"a row of pictures (the level's later rows repeat longer units)", 4, 1, false},
        {"how many things", 1, 3},
        {"which one is a shape", 2, 2},
        {"apples to make a number", 8, 1},
        {"two numbers that make a sum", 13, 2},
        {"which number comes first or last (the level's others have more cards)", 5, 4, false},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.what);
        TempDir data;
        Visit visit = playLevel(data.path(), kind.level, kind.missAt);
        ASSERT_TRUE(visit.missed.has_value());
        EXPECT_TRUE(visit.finished);
        const auto missed = *visit.missed;
        if (!kind.laterInTheLevel) {
            EXPECT_TRUE(visit.returned.empty());
            visit = playLevel(data.path(), kind.level, 0);
        }
        ASSERT_FALSE(visit.returned.empty()) << "nothing came back";
        if (kind.laterInTheLevel) {
            EXPECT_GT(visit.returned.begin()->first, kind.missAt);
        }
        EXPECT_EQ(visit.returned.begin()->second, missed);
        auto log = returnedRecords(data.path());
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().game, visit.returned.begin()->first);
    }
}

// The file is read leniently: an entry that cannot be read costs only itself; a file that is no list is
// told and never written over.
TEST(ReturnedProblems, TheListIsReadLenientlyAndAFileThatCannotBeReadIsKept) {
    TempDir data;
    engine::Files files({}, data.path());
    std::string good = core::returnsText({entryOf(6, threePlusTwo, "3 + 2 = ?", firstDay)});
    std::string torn = good.substr(0, good.size() - 3) + ",\n {\"level\":6,\"problem\":\"2 + 2 = ?\",\"numbers\":{\"kind\":\"equation\"}}\n]\n";
    ASSERT_TRUE(files.writeDocument("returns-1.json", torn));
    auto read = core::readReturns(files, "returns-1.json");
    EXPECT_TRUE(read.problem.empty());
    ASSERT_EQ(read.list.size(), 1u);
    EXPECT_EQ(read.list[0].numbers, core::ProblemNumbers(threePlusTwo));

    const std::string foreign = "{\"not\": \"a list\"}";
    ASSERT_TRUE(files.writeDocument("returns-1.json", foreign));
    Visit visit = playLevel(data.path(), 6, 2);
    EXPECT_TRUE(visit.missed.has_value());
    EXPECT_EQ(files.readDocument("returns-1.json").value_or(""), foreign);
}

}  // namespace
