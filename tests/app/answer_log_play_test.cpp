#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/children_report.h"
#include "app/level_start.h"
#include "app/session.h"
#include "autoplay/bot.h"
#include "core/children/answer_log.h"
#include "core/children/answers_csv.h"
#include "engine/files.h"
#include "menus/progress_fixture.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::TempDir;

// A wrong card of the counting board on screen while it takes picks: one whose number is not the next.
core::CardRef wrongCountingCard(const core::Game& game) {
    if (!game.screenState.buttonsActive || game.screenState.currentState != core::Screen::game) return nullptr;
    if (!std::holds_alternative<core::CountingGameState>(game.kindState.current)) return nullptr;
    int next = game.kindState.counting().currentCountingNumber;
    for (const auto& card : game.cardGame.cards) {
        if (card->object && card->object->touchListener() && card->id != next) return card;
    }
    return nullptr;
}

struct Played {
    int picks = 0;
    bool levelDone = false;
};

// The child plays a level from the title: first `wrongTaps` taps on wrong counting cards, as a child's
// touches, then the player picks the rest right.
Played playLevel(const std::filesystem::path& data, const std::string& child, int level, int wrongTaps) {
    Scenario scenario(testing_support::unstarted(), data);
    auto& game = scenario.game();
    game.childAsked = child;
    scenario.start();
    app::startLevelAfterTitle(game, level);
    for (int tapped = 0; tapped < wrongTaps; ++tapped) {
        core::CardRef card;
        EXPECT_TRUE(scenario.stepUntil([&] { return (card = wrongCountingCard(game)) != nullptr; }, 60000, "a counting board"));
        if (!card) return {};
        EXPECT_TRUE(scenario.tapObject(card->object).takenByAnObject());
    }
    autoplay::Bot bot(game, autoplay::knownStrategies(), {.mistakes = 0, .seed = 4});
    EXPECT_TRUE(scenario.stepUntil([&] { return bot.status() != autoplay::BotStatus::playing; }, 900000, "the level's end"));
    EXPECT_EQ(bot.status(), autoplay::BotStatus::finished) << bot.report();
    scenario.stepMs(2000);
    return {bot.picks() + wrongTaps, game.progress.levels[level].completed};
}

int wrongIn(const std::vector<core::AnswerRecord>& records) {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) { return !r.right; }));
}

// The log keeps a matching pair as one record, at its second card; every other card picked is a record.
int cardsPickedIn(const std::vector<core::AnswerRecord>& records) {
    return static_cast<int>(records.size()) +
           static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) { return core::isMatching(r.mode); }));
}

// Two children on one data folder: each pick lands in the log of the child who made it, and the report, the
// progress page and its export tell exactly those picks.
TEST(AnswerLogInPlay, EachChildsPicksLandInTheirOwnLogAndTheReportTellsThem) {
    TempDir data;
    Played a = playLevel(data.path(), "A", 1, 3);
    Played b = playLevel(data.path(), "B", 2, 0);
    EXPECT_TRUE(a.levelDone);
    EXPECT_TRUE(b.levelDone);

    Scenario again(testing_support::unstarted(), data.path());
    again.game().childAsked = "B";
    again.start();
    EXPECT_FALSE(again.game().progress.levels[1].completed) << "level 1 is A's, not B's";

    engine::Files files({}, data.path());
    auto aLog = core::readAnswerLog(files, "answers-2.jsonl");
    auto bLog = core::readAnswerLog(files, "answers-3.jsonl");
    ASSERT_EQ(cardsPickedIn(aLog), a.picks);
    EXPECT_EQ(wrongIn(aLog), 3);
    EXPECT_EQ(cardsPickedIn(bLog), b.picks);
    // B picks no wrong card; the memory game's pairs of cards not seen before are logged as the misses they are.
    for (const auto& record : bLog) {
        if (!record.right) {
            EXPECT_EQ(record.mode, core::GameplayMode::traditionalMatching) << record.problem;
        }
    }
    for (const auto& record : aLog) {
        EXPECT_EQ(record.level, 1);
        EXPECT_FALSE(record.bot);
        EXPECT_FALSE(record.problem.empty());
        EXPECT_FALSE(record.picked.empty());
    }
    for (const auto& record : bLog) EXPECT_EQ(record.level, 2);
    // The first wrong tap is the first pick of the first board: a first try, timed from the open gate.
    EXPECT_FALSE(aLog[0].right);
    EXPECT_TRUE(aLog[0].firstTry);
    EXPECT_EQ(aLog[0].mode, core::GameplayMode::counting);
    EXPECT_EQ(aLog[0].problem.rfind("count 1 to ", 0), 0u) << aLog[0].problem;

    std::ostringstream report, err;
    EXPECT_EQ(app::printReport(app::defaultResourceDir(), data.path(), std::string("A"), report, err), 0) << err.str();
    std::string figures = "A (cow): 1 of 14 levels finished, " + std::to_string(aLog.size()) + " picks, 3 wrong";
    EXPECT_NE(report.str().find(figures), std::string::npos) << report.str();

    std::ostringstream dated;
    EXPECT_EQ(app::printReport(app::defaultResourceDir(), data.path(), std::string("A"), dated, err, aLog.back().time), 0);
    int missesTold = 0;
    for (std::size_t at = dated.str().find("(missed "); at != std::string::npos; at = dated.str().find("(missed ", at + 1)) {
        missesTold += dated.str().compare(at, 14, "(missed once)") == 0 ? 1 : std::atoi(dated.str().c_str() + at + 8);
    }
    EXPECT_EQ(missesTold, 3) << dated.str();

    // The parents' page shows the same, and its Export writes one row per logged pick.
    menu_tests::Menus menus(menu_tests::storeProfile(core::Store::desktop), data.path());
    menu_tests::openProgressPage(menus);
    auto& page = menus.scenario();
    ASSERT_TRUE(page.tapNamed("nextChild").missed.empty());
    ASSERT_TRUE(menu_tests::showsText(menus.game(), "A"));
    EXPECT_TRUE(page.shown("progressDone1"));
    std::vector<std::string> missed;
    for (std::size_t i = 0; i < page.shownCount("progressMissed"); ++i) {
        missed.push_back(dynamic_cast<engine::Text&>(*page.shown("progressMissed", i)).text());
    }
    for (const auto& record : aLog) {
        if (!record.right) {
            EXPECT_NE(std::find(missed.begin(), missed.end(), record.problem), missed.end()) << record.problem;
        }
    }
    ASSERT_TRUE(page.tapNamed("exportAnswers").missed.empty());
    std::string csv = data.read("A answers 2023-11-14.csv");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), static_cast<long>(aLog.size()) + 1) << "a header line and one row per pick";
    ASSERT_TRUE(page.tapNamed("nextChild").missed.empty());
    ASSERT_TRUE(menu_tests::showsText(menus.game(), "B"));
    EXPECT_TRUE(page.shown("progressDone2"));
    EXPECT_FALSE(page.shown("progressDone1"));
}

}  // namespace
