/*
 * Runs the content checks in a fixed order and gathers their lines into one list. checkContent
 * loads the records first and returns the loader's problems if that fails; checkRecords does the
 * checking.
 */
#include "content/content_check.h"

#include "content/check_report.h"

namespace content {

std::string rangeText(Range range) { return std::to_string(range.low) + "-" + std::to_string(range.high); }

// Value 2 with reach 3 in bounds 1-10 spans -1 to 5, which is cut to 1-5.
int windowSize(int value, int reach, Range bounds) {
    return Range{std::max(bounds.low, value - reach), std::min(bounds.high, value + reach)}.size();
}

std::vector<std::string> checkRecords(const Records& records, const engine::Files& resources) {
    std::vector<std::string> problems;
    // The report keeps a reference to problems, so the vector must outlive it.
    CheckReport report(problems);
    checkVocabulary(records.tables.vocabulary, report);
    checkMatchingLayouts(records.tables, report);
    checkSoundCatalogue(records, report);
    checkLevels(records, report);
    for (const auto& [key, level] : records.gameDetails)
        for (int n = 1; n <= level.count(); ++n)
            checkGame(level.game(n), level, n, records.tables.vocabulary, key + " game" + std::to_string(n), report);
    checkFilesOnDisk(records, resources, report);
    return problems;
}

std::vector<std::string> checkContent(const engine::Files& resources) {
    std::vector<std::string> problems;
    auto records = loadRecords(resources, problems, ContentSource::json);
    if (!records) return problems;
    return checkRecords(*records, resources);
}

}  // namespace content
