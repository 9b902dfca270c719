/*
 * Reads typed values out of a parsed JSON tree and collects a line of text for each fault it
 * meets. parseJsonFile makes the tree, a FieldReader is set on its top record, and record or
 * records make further readers for nested ones. The typed readers look a field up through field,
 * which reports a missing one, and then check its form themselves. Nested readers write to the
 * same problem list and carry a longer where_, so a line shows the path to the fault. Readers hold
 * references to the tree and the list, so both must outlive them.
 */
#include "content/json_fields.h"

#include <cmath>
#include <limits>

namespace content {

namespace {

// Static because readers keep a reference to their node; a temporary empty object would be gone
// before the first field was read.
const nlohmann::json& emptyRecord() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// A whole number that an int holds: the records' numbers are small, and a larger one is a typing fault.
bool isWholeNumber(const nlohmann::json& value) {
    // The test is on the value, not on how it is written: 3 and 3.0 pass, 2.5 and 1e10 do not. The
    // range is symmetric, so -2147483648 is refused although an int can hold it.
    if (!value.is_number()) return false;
    double number = value.get<double>();
    return std::trunc(number) == number && std::abs(number) <= std::numeric_limits<int>::max();
}

}  // namespace

// A node that is not an object is swapped for the empty record, so later lookups simply find
// nothing. problem can be called in the body because where_ and problems_ are set by then.
FieldReader::FieldReader(const nlohmann::json& node, std::string where, std::vector<std::string>& problems)
    : node_(node.is_object() ? node : emptyRecord()), where_(std::move(where)), problems_(problems) {
    if (!node.is_object()) problem("should be a record");
}

// True for a field that is present with the value null as well; reading such a field then reports
// its wrong form.
bool FieldReader::has(const std::string& key) const { return node_.contains(key); }

void FieldReader::problem(const std::string& what) const { problems_.push_back(where_ + ": " + what); }

// A null result means the problem line is already written, so callers return their neutral value
// without reporting again. The pointer leads into the JSON tree and is not owned.
const nlohmann::json* FieldReader::field(const std::string& key) const {
    auto found = node_.find(key);
    if (found == node_.end()) {
        problem(key + " is missing");
        return nullptr;
    }
    return &*found;
}

double FieldReader::number(const std::string& key) const {
    const auto* value = field(key);
    if (!value) return 0;
    if (!value->is_number()) {
        problem(key + " should be a number");
        return 0;
    }
    return value->get<double>();
}

// The fallback stands for a missing field only. One that is present with the wrong form goes
// through the required reader, which reports it and gives 0.
double FieldReader::number(const std::string& key, double fallback) const {
    return has(key) ? number(key) : fallback;
}

int FieldReader::whole(const std::string& key) const {
    const auto* value = field(key);
    if (!value) return 0;
    if (!isWholeNumber(*value)) {
        problem(key + " should be a whole number");
        return 0;
    }
    return static_cast<int>(value->get<double>());
}

int FieldReader::whole(const std::string& key, int fallback) const { return has(key) ? whole(key) : fallback; }

bool FieldReader::flag(const std::string& key) const {
    const auto* value = field(key);
    if (!value) return false;
    if (!value->is_boolean()) {
        problem(key + " should be true or false");
        return false;
    }
    return value->get<bool>();
}

// A fault and an empty text in the file both give an empty string; only the problem list tells
// them apart.
std::string FieldReader::text(const std::string& key) const {
    const auto* value = field(key);
    if (!value) return {};
    if (!value->is_string()) {
        problem(key + " should be a text");
        return {};
    }
    return value->get<std::string>();
}

NumberOrRandom FieldReader::numberOrRandom(const std::string& key) const {
    const auto* value = field(key);
    if (!value) return {};
    if (value->is_string() && value->get<std::string>() == "random") return NumberOrRandom::random();
    if (isWholeNumber(*value)) return NumberOrRandom::number(static_cast<int>(value->get<double>()));
    problem(key + " should be a whole number or \"random\"");
    return {};
}

std::string FieldReader::textOrNumber(const std::string& key) const {
    const auto* value = field(key);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    // Going through an integer type keeps decimals out of the text: 7.0 becomes "7", where
    // to_string on the double would give "7.000000".
    if (isWholeNumber(*value)) return std::to_string(static_cast<long long>(value->get<double>()));
    problem(key + " should be a text or a whole number");
    return {};
}

// A missing point adds three lines, one for the key and one each for x and y, since record hands
// back an empty reader.
engine::Point FieldReader::point(const std::string& key) const {
    auto reader = record(key);
    return {reader.number("x"), reader.number("y")};
}

// Empty only when the key is absent. A malformed point is still returned, with its faults reported
// and 0 for each coordinate that could not be read.
std::optional<engine::Point> FieldReader::optionalPoint(const std::string& key) const {
    if (!has(key)) return std::nullopt;
    return point(key);
}

FieldReader FieldReader::record(const std::string& key) const {
    const auto* value = field(key);
    if (!value) return FieldReader(emptyRecord(), fieldName(key), problems_);
    return FieldReader(*value, fieldName(key), problems_);
}

std::optional<FieldReader> FieldReader::optionalRecord(const std::string& key) const {
    if (!has(key)) return std::nullopt;
    return record(key);
}

std::vector<FieldReader> FieldReader::records(const std::string& key) const {
    std::vector<FieldReader> entries;
    const auto* value = field(key);
    if (!value) return entries;
    if (!value->is_array()) {
        problem(key + " should be a list");
        return entries;
    }
    // Entries are numbered from 1 in the problem lines. An entry that is not a record still gets a
    // reader, so the result has as many entries as the list.
    for (std::size_t i = 0; i < value->size(); ++i)
        entries.emplace_back((*value)[i], fieldName(key) + " " + std::to_string(i + 1), problems_);
    return entries;
}

std::vector<std::string> FieldReader::texts(const std::string& key) const {
    std::vector<std::string> entries;
    const auto* value = field(key);
    if (!value) return entries;
    if (!value->is_array()) {
        problem(key + " should be a list");
        return entries;
    }
    for (const auto& entry : *value) {
        if (!entry.is_string()) {
            problem(key + " should hold only texts");
            // One wrong entry empties the whole result, so a caller never gets a shortened list
            // whose positions have shifted.
            return {};
        }
        entries.push_back(entry.get<std::string>());
    }
    return entries;
}

std::vector<engine::Point> FieldReader::points(const std::string& key) const {
    std::vector<engine::Point> entries;
    for (const auto& entry : records(key)) entries.push_back({entry.number("x"), entry.number("y")});
    return entries;
}

std::vector<std::vector<double>> FieldReader::numberRows(const std::string& key) const {
    std::vector<std::vector<double>> rows;
    const auto* value = field(key);
    if (!value) return rows;
    if (!value->is_array()) {
        problem(key + " should be a list");
        return rows;
    }
    // An empty row is kept as an empty row; a row or entry of the wrong form drops all rows after
    // a single problem line.
    for (const auto& row : *value) {
        std::vector<double> numbers;
        if (!row.is_array()) {
            problem(key + " should hold only lists of numbers");
            return {};
        }
        for (const auto& entry : row) {
            if (!entry.is_number()) {
                problem(key + " should hold only lists of numbers");
                return {};
            }
            numbers.push_back(entry.get<double>());
        }
        rows.push_back(std::move(numbers));
    }
    return rows;
}

std::vector<std::string> FieldReader::keys() const {
    std::vector<std::string> names;
    for (auto it = node_.begin(); it != node_.end(); ++it) names.push_back(it.key());
    return names;
}

std::map<std::string, std::string> FieldReader::textTable() const {
    std::map<std::string, std::string> table;
    // A field that is not a text is reported and stays in the table with an empty text.
    for (const auto& name : keys()) table[name] = text(name);
    return table;
}

std::optional<nlohmann::json> parseJsonFile(const std::optional<std::string>& text, const std::string& name,
                                            std::vector<std::string>& problems) {
    if (!text) {
        problems.push_back(name + ": the file is missing");
        return std::nullopt;
    }
    // The null pointer means no callback, and false turns off exceptions: a syntax error comes
    // back as a discarded value. Valid JSON whose top is not an object passes here and is reported
    // when a FieldReader is made on it.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        problems.push_back(name + ": the file is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace content
