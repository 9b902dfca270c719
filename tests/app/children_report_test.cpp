/*
 * Checks the command line options about children, the texts printed for a family, and that each
 * child's progress stays in a file of its own. The first test only parses arguments. The others
 * work in a temporary data folder with a scenario that is not started, calling load and save
 * directly and then comparing the files or the printed text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/children_report.h"
#include "app/command_line.h"
#include "app/session.h"
#include "core/children/answer_log.h"
#include "core/children/children.h"
#include "core/save_data.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::TempDir;

TEST(ChildrenCommandLine, ReportTakesANameOnlyWhenOneFollows) {
    // An option right after --report must not be swallowed as the child's name, so --data-dir
    // still gets its own value.
    auto all = std::get<app::AppOptions>(app::parseCommandLine({"--report", "--data-dir", "x"}));
    EXPECT_TRUE(all.report);
    EXPECT_FALSE(all.reportChild);
    EXPECT_EQ(all.dataDir, "x");
    auto one = std::get<app::AppOptions>(app::parseCommandLine({"--report", "Anna Lee"}));
    EXPECT_EQ(one.reportChild, "Anna Lee");
    auto child = std::get<app::AppOptions>(app::parseCommandLine({"--child", "Zoë", "--children"}));
    EXPECT_EQ(child.child, "Zoë");
    EXPECT_TRUE(child.listChildren);
}

// A family that only ever had one child keeps its file as it was; a second child gets files of their own.
TEST(ChildrenCommandLine, ASecondChildPlaysOnTheirOwnFileAndTheFirstChildsIsUntouched) {
    TempDir data;
    std::string firstProgress = "completed\n";
    for (int line = 2; line <= 100; ++line) firstProgress += "not completed\n";
    firstProgress += "not locked\nnot locked\n";
    for (int line = 103; line <= 200; ++line) firstProgress += "locked\n";
    data.write("levelData.txt", firstProgress);
    {
        Scenario scenario(testing_support::unstarted(), data.path());
        scenario.game().childAsked = "Anna";
        core::load(scenario.game());
        EXPECT_EQ(scenario.game().children.playing().name, "Anna");
        EXPECT_FALSE(scenario.game().progress.levels[1].completed) << "Anna starts with nothing done";
        // Saving marks the running level as completed, which gives Anna the 1 of 14 levels in the
        // reports below.
        scenario.game().levelRun.level = 3;
        core::saveLevelData(scenario.game());
    }
    // The whole text is compared, so even a rewrite of the first child's file that kept its
    // meaning but not its wording would fail.
    EXPECT_EQ(data.read("levelData.txt"), firstProgress);
    EXPECT_TRUE(data.exists("levelData-2.txt"));
    engine::Files files({}, data.path());
    // The record's right flag stays at its default, and the report must count the answer as wrong.
    core::AnswerRecord wrong;
    wrong.time = 1798891200;
    wrong.level = 3;
    wrong.game = 1;
    wrong.problem = "1, 2, 3, ?";
    wrong.picked = "5";
    core::appendAnswer(files, "answers-2.jsonl", wrong);

    std::ostringstream out, err;
    EXPECT_EQ(app::printChildren(app::defaultResourceDir(), data.path(), out, err), 0);
    EXPECT_NE(out.str().find("Child 1\tpig\t1 of 14 levels finished"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Anna\tcow\t1 of 14 levels finished"), std::string::npos) << out.str();
    std::ostringstream report;
    // The name is asked for in small letters and must still find Anna. The time passed in is 3600
    // seconds after the wrong answer.
    EXPECT_EQ(app::printReport(app::defaultResourceDir(), data.path(), std::string("anna"), report, err, wrong.time + 3600), 0);
    EXPECT_NE(report.str().find("Anna (cow): 1 of 14 levels finished, 1 picks, 1 wrong"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("1, 2, 3, ? (missed once)"), std::string::npos) << report.str();
    // A report on one child must not mention the other.
    EXPECT_EQ(report.str().find("Child 1"), std::string::npos);
    std::ostringstream none;
    // An unknown name gives the result 2, not 0, and the message goes to the error stream.
    EXPECT_EQ(app::printReport(app::defaultResourceDir(), data.path(), std::string("Bob"), none, err), 2);
    EXPECT_NE(err.str().find("no child is called \"Bob\""), std::string::npos);
}

}  // namespace

namespace {

// A change of child reads that child's progress, and the next save goes to that child's file alone.
TEST(ChildrenCommandLine, ChangingTheChildReadsAndSavesTheirOwnProgress) {
    TempDir data;
    Scenario scenario(testing_support::unstarted(), data.path());
    auto& game = scenario.game();
    game.childAsked = "Anna";
    core::load(game);
    game.levelRun.level = 2;
    core::saveLevelData(game);
    // Taken as the measure for later: saving for the other child must leave this text as it is.
    const std::string annas = data.read("levelData-2.txt");

    // Setting current only changes who is playing; loadPlayingChild must follow, or the levels in
    // memory would still be Anna's and be saved under the other child.
    game.children.current = *core::findChild(game.children, "Child 1");
    core::loadPlayingChild(game);
    EXPECT_FALSE(game.progress.levels[2].completed) << "level 2 is Anna's";
    game.levelRun.level = 5;
    core::saveLevelData(game);
    EXPECT_EQ(data.read("levelData-2.txt"), annas);

    // Going back shows both directions: level 2 returns from Anna's file, and level 5, saved in
    // between, does not leak into it.
    game.children.current = *core::findChild(game.children, "Anna");
    core::loadPlayingChild(game);
    EXPECT_TRUE(game.progress.levels[2].completed);
    EXPECT_FALSE(game.progress.levels[5].completed) << "level 5 is Child 1's";
}

}  // namespace
