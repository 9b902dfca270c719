/*
 * Writes a child's logged answers to a new CSV file and gives back the sentence that tells how it
 * went. The records of two logs are joined, turned into text and written to the documents folder,
 * or to the game's data folder if that fails. A failure is reported in the returned text, so the
 * caller has only to show it.
 */
#include "menus/progress_export.h"

#include "core/children/answer_log.h"
#include "core/children/answers_csv.h"
#include "engine/user_documents.h"

namespace menus {

// Its own namespace: the unity build compiles the menus together.
namespace progress_export {
namespace {

// The child's name as part of a file name: no folder separator, and no dot in front to hide the file.
std::string fileNamePart(const std::string& name) {
    // Works on a copy, so the child's own name stays as it is: "A/B" becomes "A_B" and ".A"
    // becomes "_A".
    std::string part = name;
    for (char& c : part) {
        if (c == '/' || c == '\\') c = '_';
    }
    if (!part.empty() && part.front() == '.') part.front() = '_';
    return part;
}

std::string placeName(engine::DocumentsPlace place) {
    return place == engine::DocumentsPlace::dataFolder ? "the game's data folder" : "your Documents folder";
}

std::string answersText(std::size_t count) {
    return count == 1 ? std::string("1 answer") : std::to_string(count) + " answers";
}

}  // namespace
}  // namespace progress_export

std::string exportAnswers(core::Game& game, const core::Child& child) {
    auto& rt = game.rt;
    auto records = core::readAnswerLog(rt.files(), core::answerArchiveOf(child));
    auto recent = core::readAnswerLog(rt.files(), core::answerLogOf(child));
    // The archive's records come first and the current log follows, so the file and the count in
    // the message cover both.
    records.insert(records.end(), recent.begin(), recent.end());
    const std::string csv = core::answersCsv(records, rt.utcOffsetSeconds());
    // The first 10 characters of the local time are its date; the time of day stays out of the
    // file name.
    const std::string stem =
        progress_export::fileNamePart(child.name) + " answers " + core::localDateTime(rt.wallClockSeconds(), rt.utcOffsetSeconds()).substr(0, 10);

    engine::DocumentsFolder target = rt.userDocumentsFolder();
    engine::NewFile file = engine::writeNewFile(target.folder, stem, ".csv", csv);
    std::string failed;
    // The data folder is the second choice. If it was the first target already, another try would
    // only repeat the failure.
    if (!file.written && target.place != engine::DocumentsPlace::dataFolder) {
        failed = "Could not write in " + target.folder.string() + " (" + file.reason + "). ";
        target = {rt.files().documentsDir(), engine::DocumentsPlace::dataFolder};
        file = engine::writeNewFile(target.folder, stem, ".csv", csv);
    }
    if (!file.written) {
        rt.warn("the answers of " + child.name + " could not be exported (" + file.reason + ")");
        // The note on the first folder is put before either outcome, so a fallback that works
        // still says why the file is elsewhere.
        return failed + "The answers could not be saved in " + target.folder.string() + " (" + file.reason + ").";
    }
    rt.print("exported " + progress_export::answersText(records.size()) + " of " + child.name + " to " + file.path.string());
    return failed + "Saved " + progress_export::answersText(records.size()) + " in " + progress_export::placeName(target.place) + ": " + file.path.string();
}

}  // namespace menus
