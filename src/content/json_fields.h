#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/game_record.h"
#include "content/named_values.h"
#include "engine/geometry.h"

namespace content {

// Reads the fields of one JSON record into typed values. A field that is missing or of the wrong form
// adds one problem line naming the record and the field, and reads as a neutral value, so that one pass
// reports every fault of a file.
class FieldReader {
public:
    FieldReader(const nlohmann::json& node, std::string where, std::vector<std::string>& problems);

    const std::string& where() const { return where_; }
    bool has(const std::string& key) const;
    void problem(const std::string& what) const;

    double number(const std::string& key) const;
    double number(const std::string& key, double fallback) const;
    int whole(const std::string& key) const;
    int whole(const std::string& key, int fallback) const;
    bool flag(const std::string& key) const;
    std::string text(const std::string& key) const;
    // A whole number, or the word "random".
    NumberOrRandom numberOrRandom(const std::string& key) const;
    // A text, or a whole number written out in digits.
    std::string textOrNumber(const std::string& key) const;
    // One of the words of the table; any other text is a problem (what says what the words are).
    template <class Value, std::size_t N>
    std::optional<Value> word(const std::string& key, const Named<Value> (&table)[N], const std::string& what) const {
        auto written = text(key);
        auto value = valueIn(table, written);
        if (!value && has(key) && field(key)->is_string()) problem(key + " \"" + written + "\" is not " + what);
        return value;
    }
    engine::Point point(const std::string& key) const;
    std::optional<engine::Point> optionalPoint(const std::string& key) const;

    FieldReader record(const std::string& key) const;
    std::optional<FieldReader> optionalRecord(const std::string& key) const;
    // The entries of a list field (empty, with a problem, when it is not a list).
    std::vector<FieldReader> records(const std::string& key) const;
    std::vector<std::string> texts(const std::string& key) const;
    std::vector<engine::Point> points(const std::string& key) const;
    // A list of lists of numbers.
    std::vector<std::vector<double>> numberRows(const std::string& key) const;

    // The record's own keys, in name order.
    std::vector<std::string> keys() const;
    // A record whose every field is a text, by the fields' names.
    std::map<std::string, std::string> textTable() const;

private:
    const nlohmann::json* field(const std::string& key) const;
    std::string fieldName(const std::string& key) const { return where_ + ": " + key; }

    const nlohmann::json& node_;
    std::string where_;
    std::vector<std::string>& problems_;
};

// Parses a whole file; on failure adds a problem and returns nothing.
std::optional<nlohmann::json> parseJsonFile(const std::optional<std::string>& text, const std::string& name,
                                            std::vector<std::string>& problems);

}  // namespace content
