#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/children/answer_record.h"

namespace core {

// Every record as a row of CSV (UTF-8, a header line, one row per pick), the time as local date and
// time (utcOffset seconds east of UTC), ready for a spreadsheet.
std::string answersCsv(const std::vector<AnswerRecord>& records, std::int64_t utcOffset);

// "YYYY-MM-DD HH:MM" of a wall-clock time, utcOffset seconds east of UTC.
std::string localDateTime(std::int64_t time, std::int64_t utcOffset);

}  // namespace core
