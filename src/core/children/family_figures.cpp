/*
 * Gathers figures for each child from disk. familyFigures calls childFigures for each child in
 * list order; that reads the progress file for finished levels and the answer log for the picks,
 * and hands both to summarise. Nothing is cached, so each call reads the files again.
 */
#include "core/children/family_figures.h"

#include "core/children/answer_log.h"
#include "core/progress_file.h"

namespace core {

namespace {

constexpr std::uintmax_t progressReadLimit = 1024 * 1024;

std::array<bool, summaryLevelCount> finishedLevels(const engine::Files& files, const Child& child) {
    std::array<bool, summaryLevelCount> done{};
    auto read = files.readDocumentFile(progressFileOf(child), progressReadLimit);
    // A progress file that is missing or refused counts as no level finished, not as an error.
    if (read.outcome != engine::FileRead::Outcome::read) return done;
    Progress progress = decodeProgress(read.text).progress;
    // Levels count from 1 and the array from 0, so level 1 lands in done[0].
    for (int level = 1; level <= summaryLevelCount; ++level) done[static_cast<std::size_t>(level - 1)] = progress.levels[level].completed;
    return done;
}

}  // namespace

ChildFigures childFigures(const engine::Files& files, const Child& child, std::int64_t now, std::int64_t utcOffset) {
    ChildFigures figures{child, {}, 0};
    auto done = finishedLevels(files, child);
    // The summary and the count below share one reading of the progress file, so they cannot
    // disagree about which levels are done.
    figures.summary = summarise(readAnswerLog(files, answerLogOf(child)), done, now, utcOffset);
    for (bool finished : done) figures.levelsFinished += finished ? 1 : 0;
    return figures;
}

std::vector<ChildFigures> familyFigures(const engine::Files& files, const Children& children, std::int64_t now,
                                        std::int64_t utcOffset) {
    std::vector<ChildFigures> all;
    for (const auto& child : children.list) all.push_back(childFigures(files, child, now, utcOffset));
    return all;
}

}  // namespace core
