#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/children/answer_record.h"
#include "engine/files.h"

namespace core {

// A log past this size keeps its newer half; the older half goes to the archive.
inline constexpr std::uintmax_t answerLogLimit = 2u * 1024u * 1024u;

// Every record of the log that parses, oldest first; a torn or foreign line is skipped.
std::vector<AnswerRecord> readAnswerLog(const engine::Files& files, const std::string& logName);

// Adds one record: a single append, cheap enough for any frame.
engine::FileWrite appendAnswer(const engine::Files& files, const std::string& logName, const AnswerRecord& record);

// When the log is over the limit, moves its older half (whole lines) to the end of the archive, which is
// replaced as a whole first, then keeps the newer half. A kill in between leaves lines in both files,
// never in neither. Returns whether anything moved.
bool archiveOlderHalf(const engine::Files& files, const std::string& logName, const std::string& archiveName,
                      std::uintmax_t limit = answerLogLimit);

}  // namespace core
