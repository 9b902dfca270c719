/*
 * Stores answers as lines of text in a document file, reads them back as records, and moves the
 * older half of a log to an archive once it outgrows a limit. Reading and archiving both work
 * within readLimit.
 */
#include "core/children/answer_log.h"

#include <filesystem>
#include <system_error>

namespace core {

namespace {

// Log files are read whole at start; a file far beyond what the game writes is not a log of ours.
constexpr std::uintmax_t readLimit = 8 * answerLogLimit;

}  // namespace

std::vector<AnswerRecord> readAnswerLog(const engine::Files& files, const std::string& logName) {
    std::vector<AnswerRecord> records;
    auto read = files.readDocumentFile(logName, readLimit);
    if (read.outcome != engine::FileRead::Outcome::read) return records;
    for (const auto& line : engine::splitLines(read.text)) {
        // Lines that do not parse are dropped and the rest kept.
        if (auto record = parseAnswerLine(line)) records.push_back(std::move(*record));
    }
    return records;
}

engine::FileWrite appendAnswer(const engine::Files& files, const std::string& logName, const AnswerRecord& record) {
    return files.appendDocument(logName, answerLine(record));
}

bool archiveOlderHalf(const engine::Files& files, const std::string& logName, const std::string& archiveName,
                      std::uintmax_t limit) {
    // Every start asks; only a log past the limit is read.
    std::error_code error;
    auto size = std::filesystem::file_size(files.documentsDir() / logName, error);
    if (error || size <= limit) return false;
    auto log = files.readDocumentFile(logName, readLimit);
    if (log.outcome != engine::FileRead::Outcome::read || log.text.size() <= limit) return false;
    // In a 1000-byte log the search starts at 500; a newline at 520 gives a cut of 521, so no line
    // is split.
    std::size_t cut = log.text.find('\n', log.text.size() / 2);
    if (cut == std::string::npos) return false;
    ++cut;
    auto archive = files.readDocumentFile(archiveName);
    // Writing on after a refused read would replace an archive whose text was not obtained.
    if (archive.outcome == engine::FileRead::Outcome::refused) return false;
    std::string archived = archive.text;
    if (!archived.empty() && archived.back() != '\n') archived += '\n';
    archived.append(log.text, 0, cut);
    // Archive first, log second: a failure in between leaves the older lines in both files rather
    // than in neither.
    if (!files.writeDocument(archiveName, archived)) return false;
    return files.writeDocument(logName, log.text.substr(cut)).written;
}

}  // namespace core
