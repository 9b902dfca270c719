/*
 * Exercises the answer log, a text file with one JSON record to a line that is appended to, read
 * back and split when it grows too large. Each test works in its own temporary folder through
 * engine::Files, so no log carries over. Records go in through appendAnswer, or as raw text where
 * a damaged file is needed, and come out through readAnswerLog, which skips what it cannot use.
 */
#include <gtest/gtest.h>

#include "core/children/answer_log.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Only the problem, the result and the time taken vary; helped and bot keep their defaults, so a
// test that needs them sets them afterwards.
core::AnswerRecord pick(std::string problem, bool right, int ms = 900) {
    core::AnswerRecord record;
    record.time = 1798800000;
    record.level = 6;
    record.game = 2;
    record.mode = core::GameplayMode::equation;
    record.problem = std::move(problem);
    record.picked = "5";
    record.right = right;
    record.ms = ms;
    return record;
}

TEST(AnswerLog, RecordsComeBackAsWrittenWhateverTheText) {
    TempDir dir;
    engine::Files files({}, dir.path());
    // Quotes would end a JSON string early unless escaped, and the last four bytes are a single
    // character in UTF-8, so both must survive the round trip.
    auto unusual = pick("How many \"frogs\"? 7 \xF0\x9F\x90\xB8", false);
    unusual.bot = true;
    unusual.helped = true;
    ASSERT_TRUE(core::appendAnswer(files, "answers-1.jsonl", pick("3 + 2 = ?", true)));
    ASSERT_TRUE(core::appendAnswer(files, "answers-1.jsonl", unusual));
    auto log = core::readAnswerLog(files, "answers-1.jsonl");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].problem, "3 + 2 = ?");
    EXPECT_TRUE(log[0].right);
    EXPECT_FALSE(log[0].bot);
    EXPECT_EQ(log[1].problem, unusual.problem);
    EXPECT_TRUE(log[1].bot);
    EXPECT_TRUE(log[1].helped);
    EXPECT_EQ(log[1].mode, core::GameplayMode::equation);
    EXPECT_EQ(log[1].ms, 900);
}

// A run killed in the middle of an append leaves a line without its end; the next run's first record
// must not be glued to it, and reading skips it.
TEST(AnswerLog, ATornLastLineIsSkippedAndNeverBreaksTheNextAppend) {
    TempDir dir;
    engine::Files files({}, dir.path());
    std::string whole = core::answerLine(pick("1 + 1 = ?", true));
    // answerLine brings its own line end, so the file holds one whole record followed by half of
    // one that has no end.
    dir.write("answers-1.jsonl", whole + whole.substr(0, whole.size() / 2));
    ASSERT_TRUE(core::appendAnswer(files, "answers-1.jsonl", pick("4 - 1 = ?", false)));
    auto log = core::readAnswerLog(files, "answers-1.jsonl");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].problem, "1 + 1 = ?");
    EXPECT_EQ(log[1].problem, "4 - 1 = ?");
}

TEST(AnswerLog, ForeignLinesAreSkipped) {
    TempDir dir;
    engine::Files files({}, dir.path());
    // Four kinds of unusable line come first: plain text, an object lacking most fields, an array
    // and an empty line. None of them may stop the reading before the good record.
    dir.write("answers-1.jsonl", "not json\n{\"time\":1}\n[1,2]\n\n" + core::answerLine(pick("2 + 2 = ?", true)));
    auto log = core::readAnswerLog(files, "answers-1.jsonl");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].problem, "2 + 2 = ?");
}

TEST(AnswerLog, PastTheLimitTheOlderHalfMovesToTheArchiveAndNothingIsLost) {
    TempDir dir;
    engine::Files files({}, dir.path());
    for (int i = 0; i < 40; ++i) {
        std::string problem = std::to_string(i);
        problem.append(" + 1 = ?");
        core::appendAnswer(files, "answers-1.jsonl", pick(problem, true));
    }
    // One byte below the real size, so the file is just over the limit. The call with limit + 100
    // comes first because it must leave the file alone, and the second call changes it.
    std::uintmax_t limit = std::filesystem::file_size(dir.path() / "answers-1.jsonl") - 1;
    EXPECT_FALSE(core::archiveOlderHalf(files, "answers-1.jsonl", "answers-1.archive.jsonl", limit + 100));
    ASSERT_TRUE(core::archiveOlderHalf(files, "answers-1.jsonl", "answers-1.archive.jsonl", limit));
    auto kept = core::readAnswerLog(files, "answers-1.jsonl");
    auto archived = core::readAnswerLog(files, "answers-1.archive.jsonl");
    ASSERT_EQ(kept.size() + archived.size(), 40u);
    // The cut need not fall at exactly 20 and 20, but each part must have at least 16 records.
    EXPECT_GT(archived.size(), 15u);
    EXPECT_GT(kept.size(), 15u);
    EXPECT_EQ(archived.front().problem, "0 + 1 = ?");
    EXPECT_EQ(kept.back().problem, "39 + 1 = ?");
    // stoi stops at the first space, so "20 + 1 = ?" reads as 20. If the archive ends with 19, the
    // kept part must begin with 20, with no gap or repeat.
    EXPECT_EQ(std::stoi(kept.front().problem), std::stoi(archived.back().problem) + 1);
}

}  // namespace
