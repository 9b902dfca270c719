/*
 * Renders answer records as CSV text. answersCsv builds one string from a header and a row per
 * record, sending the free texts through field and the times through localDateTime. The order of
 * the values in the loop must match the order of the header's columns.
 */
#include "core/children/answers_csv.h"

#include <cstdio>
#include <ctime>

namespace core {

namespace {

// A field is quoted when it holds what would end it; a field a spreadsheet would read as a formula
// starts with an apostrophe.
std::string field(const std::string& text) {
    std::string value = text;
    // The apostrophe goes in before the quoting, so it lands inside the quotes: =1,2 becomes
    // "'=1,2".
    if (!value.empty() && std::string("=+-@").find(value.front()) != std::string::npos) value.insert(0, "'");
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

const char* yesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

std::string localDateTime(std::int64_t time, std::int64_t utcOffset) {
    // The offset is added first and the sum is then split as if it were UTC, so the machine's own
    // time zone plays no part. Time 0 with offset 3600 gives 1970-01-01 01:00.
    std::time_t shifted = static_cast<std::time_t>(time + utcOffset);
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_hour, parts.tm_min);
    return text;
}

std::string answersCsv(const std::vector<AnswerRecord>& records, std::int64_t utcOffset) {
    std::string csv = "time,level,game,kind,problem,picked,right,first try,helped,milliseconds,demonstration\r\n";
    for (const auto& r : records) {
        csv += localDateTime(r.time, utcOffset) + "," + std::to_string(r.level) + "," + std::to_string(r.game) + "," +
               std::string(gameplayModeName(r.mode)) + "," + field(r.problem) + "," + field(r.picked) + "," +
               yesNo(r.right) + "," + yesNo(r.firstTry) + "," + yesNo(r.helped) + "," + std::to_string(r.ms) + "," +
               yesNo(r.bot) + "\r\n";
    }
    return csv;
}

}  // namespace core
