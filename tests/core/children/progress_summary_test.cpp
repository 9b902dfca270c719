/*
 * Checks what is worked out from a list of answer records: a summary by level, problem and day,
 * and a CSV export. The current time and the offset from UTC are passed in as seconds, so the
 * results do not depend on the clock or time zone of the machine. Both suites build their records
 * with the same helper.
 */
#include <gtest/gtest.h>

#include "core/children/answers_csv.h"
#include "core/children/progress_summary.h"

namespace {

constexpr std::int64_t noon = 1798891200;  // 2027-01-02 12:00 UTC
constexpr std::int64_t day = 24 * 60 * 60;

// The mode, the picked answer, the help and bot flags and the milliseconds keep their defaults,
// which the CSV test below relies on.
core::AnswerRecord at(std::int64_t time, int level, int game, std::string problem, bool right, bool firstTry = true) {
    core::AnswerRecord record;
    record.time = time;
    record.level = level;
    record.game = game;
    record.problem = std::move(problem);
    record.right = right;
    record.firstTry = firstTry;
    return record;
}

TEST(ProgressSummary, LevelsVisitsShareRightMostMissedAndMinutes) {
    std::vector<core::AnswerRecord> log = {
        // Level 1 yesterday: two problems, one missed first, then right.
        at(noon - day, 1, 1, "3 + 2 = ?", false),
        at(noon - day + 5, 1, 1, "3 + 2 = ?", true, false),
        at(noon - day + 60, 1, 2, "How many frogs? 7", true),
        // Level 1 again today (the game number starts over), and level 2.
        at(noon - 600, 1, 1, "3 + 2 = ?", false),
        at(noon - 590, 1, 1, "3 + 2 = ?", false, false),
        at(noon - 580, 1, 1, "3 + 2 = ?", true, false),
        at(noon - 300, 2, 1, "1, 2, 3, ?", false),
        at(noon - 240, 2, 1, "1, 2, 3, ?", true, false),
        // Long ago: not among the missed of the last 30 days.
        at(noon - 40 * day, 3, 1, "match cow", false),
    };
    // A demonstration pick is later than all the others and wrong, so it would change several
    // figures below if it were counted.
    auto demo = at(noon - 100, 2, 2, "match pig", false);
    demo.bot = true;
    log.push_back(demo);
    std::array<bool, core::summaryLevelCount> done{};
    done[0] = true;
    auto summary = core::summarise(log, done, noon, 0);

    EXPECT_TRUE(summary.levels[0].done);
    EXPECT_FALSE(summary.levels[1].done);
    EXPECT_EQ(summary.levels[0].timesPlayed, 2);
    // A problem counts once a visit however many picks it took: two yesterday and one today. Only
    // the frogs were right on the first try.
    EXPECT_EQ(summary.levels[0].problems, 3);
    EXPECT_EQ(summary.levels[0].rightFirstTry, 1);
    EXPECT_EQ(summary.levels[1].timesPlayed, 1);
    EXPECT_EQ(summary.levels[1].rightFirstTry, 0);
    // All nine picks outside the demonstration count here, even the one from 40 days ago; the 30
    // day limit applies to the most missed list.
    EXPECT_EQ(summary.picks, 9);
    EXPECT_EQ(summary.wrongPicks, 5);
    ASSERT_EQ(summary.mostMissed.size(), 2u);
    EXPECT_EQ(summary.mostMissed[0].problem, "3 + 2 = ?");
    // One miss yesterday and two today are added together across visits.
    EXPECT_EQ(summary.mostMissed[0].misses, 3);
    EXPECT_EQ(summary.mostMissed[1].problem, "1, 2, 3, ?");
    // The latest time wins, not the last record in the list, which is the skipped demonstration.
    EXPECT_EQ(summary.lastPlayed, noon - 240);
    // Yesterday 5 s + 55 s of play; today 20 s then 60 s within visits (the pause between levels is a
    // new visit and not counted).
    EXPECT_EQ(summary.minutesByDay[core::summaryDays - 2], 1);
    // The last slot is today. Its 80 seconds come out as 1 minute, while the 90 seconds in the
    // next test come out as 2, so minutes are rounded to the nearest.
    EXPECT_EQ(summary.minutesByDay[core::summaryDays - 1], 1);
    EXPECT_EQ(summary.minutesByDay[0], 0);
}

TEST(ProgressSummary, DaysFollowLocalTime) {
    // 23:30 UTC is already the next day two hours east of UTC.
    std::vector<core::AnswerRecord> log = {at(noon + 11 * 3600 + 1800, 1, 1, "1 + 1 = ?", true),
                                           at(noon + 11 * 3600 + 1800 + 90, 1, 1, "1 + 2 = ?", true)};
    auto utc = core::summarise(log, {}, noon + day, 0);
    // The records are from 23:30 on the day before "now" in UTC; two hours added makes that 01:30
    // today, so the same play moves to the last slot.
    auto east = core::summarise(log, {}, noon + day, 2 * 3600);
    EXPECT_EQ(utc.minutesByDay[core::summaryDays - 2], 2);
    EXPECT_EQ(east.minutesByDay[core::summaryDays - 1], 2);
}

}  // namespace

namespace {

TEST(AnswersCsv, OneRowAPickQuotedWhereTheTextNeedsIt) {
    std::vector<core::AnswerRecord> log = {at(noon, 6, 2, "3 + 2 = ?", true), at(noon + 61, 3, 1, "1, 2, 3, ?", false)};
    log[1].picked = "-5";
    auto csv = core::answersCsv(log, 3600);
    // The offset turns 12:00 into 13:00, and seconds are dropped, so noon + 61 shows as 13:01. The
    // commas force quotes around the second problem, and the leading minus gets an apostrophe,
    // which spreadsheets take as a mark of plain text. The last row has a line end too.
    EXPECT_EQ(csv,
              "time,level,game,kind,problem,picked,right,first try,helped,milliseconds,demonstration\r\n"
              "2027-01-02 13:00,6,2,counting,3 + 2 = ?,,yes,yes,no,0,no\r\n"
              "2027-01-02 13:01,3,1,counting,\"1, 2, 3, ?\",'-5,no,yes,no,0,no\r\n");
}

}  // namespace
