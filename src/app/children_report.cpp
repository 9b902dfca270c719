/*
 * Prints what the children of a data folder have done, as a short list or as a full report. Both
 * begin by gathering the files, the children and the carousel rows into one Family, together with
 * a single clock reading, so that all figures of a run count back from the same moment.
 * core::familyFigures works out the figures and the code here lays them out. Figures go to out and
 * complaints to err, so the output can be piped without them.
 */
#include "app/children_report.h"

#include <ctime>
#include <iomanip>
#include <vector>

#include "content/records.h"
#include "core/children/family_figures.h"
#include "core/children/summary_text.h"
#include "engine/local_time.h"

namespace app {

namespace {

struct Family {
    engine::Files files;
    core::Children children;
    std::vector<content::CarouselRow> levels;
    std::int64_t now = 0, utcOffset = 0;
};

std::optional<Family> readFamily(const std::filesystem::path& resources, const std::filesystem::path& documents,
                                 std::ostream& err, std::optional<std::int64_t> now = std::nullopt) {
    Family family{engine::Files(resources, documents), {}, {}, now.value_or(static_cast<std::int64_t>(std::time(nullptr))), 0};
    // Asked for the moment reported on, not for the real clock, so a now from another season gets
    // the offset that held then.
    family.utcOffset = engine::utcOffsetAt(family.now);
    std::string problem;
    family.children = core::loadChildren(family.files, problem);
    // Not fatal: the run goes on with the children that loadChildren returned. Unreadable records,
    // below, do end it, and both callers turn that into exit code 1.
    if (!problem.empty()) err << "hayloft: " << problem << "; showing the first child only\n";
    std::vector<std::string> problems;
    auto records = content::loadRecords(family.files, problems);
    if (!records) {
        for (const auto& line : problems) err << "hayloft: " << line << '\n';
        return std::nullopt;
    }
    family.levels = records->carousel.rows;
    return family;
}

std::string lastPlayed(const core::ChildSummary& summary, std::int64_t utcOffset) {
    return core::lastPlayedText(summary.lastPlayed, utcOffset);
}

// Looks for the levelID and not the position, so the rows may stand in any order. A level without
// a row is shown by its number, e.g. "level 5".
std::string levelName(const Family& family, int level) {
    for (const auto& row : family.levels) {
        if (row.levelID == level) return row.name + " (" + row.title + ")";
    }
    return "level " + std::to_string(level);
}

void reportLevels(const Family& family, const core::ChildSummary& summary, std::ostream& out) {
    for (int level = 1; level <= core::summaryLevelCount; ++level) {
        const auto& figures = summary.levels[static_cast<std::size_t>(level - 1)];
        // std::left stays in force until changed, unlike setw, so std::right has to be restored or
        // the next level's number would lose its alignment. The two state texts are both 12
        // characters wide to keep the columns; a name longer than 34 is not cut and pushes the
        // rest along.
        out << "  " << std::setw(2) << level << "  " << std::left << std::setw(34) << levelName(family, level) << std::right
            << (figures.done ? "finished    " : "not yet     ") << "played " << figures.timesPlayed << " times";
        // Without a percentage the whole clause is left out.
        if (auto share = core::firstTryPercent(figures)) out << ", " << *share << "% right at the first try";
        out << '\n';
    }
}

void reportChild(const Family& family, const core::ChildFigures& child, std::ostream& out) {
    const auto& summary = child.summary;
    out << child.child.name << " (" << core::childPictureNames[child.child.picture] << "): " << child.levelsFinished << " of "
        << core::summaryLevelCount << " levels finished, " << summary.picks << " picks, " << summary.wrongPicks
        << " wrong, last played " << lastPlayed(summary, family.utcOffset) << '\n';
    reportLevels(family, summary, out);
    out << "  missed most in the last 30 days:";
    if (summary.mostMissed.empty()) out << " nothing";
    // Each entry starts with its own line break, and the heading after the loop ends the last one.
    for (const auto& missed : summary.mostMissed) out << "\n    " << missed.problem << " (" << core::missedText(missed.misses) << ")";
    out << "\n  minutes played, the last 14 days (today last):";
    for (int minutes : summary.minutesByDay) out << ' ' << minutes;
    out << '\n';
}

}  // namespace

int printChildren(const std::filesystem::path& resources, const std::filesystem::path& documents, std::ostream& out,
                  std::ostream& err) {
    auto family = readFamily(resources, documents, err);
    if (!family) return 1;
    for (const auto& child : core::familyFigures(family->files, family->children, family->now, family->utcOffset)) {
        // Tabs part the four fields, so a name with spaces in it stays one field.
        out << child.child.name << "\t" << core::childPictureNames[child.child.picture] << "\t" << child.levelsFinished
            << " of " << core::summaryLevelCount << " levels finished\tlast played "
            << lastPlayed(child.summary, family->utcOffset) << '\n';
    }
    return 0;
}

int printReport(const std::filesystem::path& resources, const std::filesystem::path& documents,
                const std::optional<std::string>& name, std::ostream& out, std::ostream& err, std::optional<std::int64_t> now) {
    auto family = readFamily(resources, documents, err, now);
    if (!family) return 1;
    auto all = core::familyFigures(family->files, family->children, family->now, family->utcOffset);
    if (!name) {
        for (const auto& child : all) reportChild(*family, child, out);
        return 0;
    }
    auto index = core::findChild(family->children, *name);
    if (!index) {
        err << "hayloft: no child is called \"" << *name << "\" (--children lists them)\n";
        return 2;
    }
    // The index was found in family->children, so this relies on familyFigures giving one entry
    // per child in the same order.
    reportChild(*family, all[*index], out);
    return 0;
}

}  // namespace app
