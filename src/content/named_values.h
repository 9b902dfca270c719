#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace content {

// One value of an enum with the word the data files write for it.
template <class Value>
struct Named {
    Value value;
    std::string_view name;
};

template <class Value, std::size_t N>
constexpr std::string_view nameIn(const Named<Value> (&table)[N], Value value) {
    for (const auto& entry : table)
        if (entry.value == value) return entry.name;
    return {};
}

template <class Value, std::size_t N>
constexpr std::optional<Value> valueIn(const Named<Value> (&table)[N], std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace content
