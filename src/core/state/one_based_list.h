#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace core {

// A list counted from 1, the way the game's tables are written: entry n of the number words is the word of n.
// The entries themselves are a plain vector, for shuffling and iterating.
template <class T>
struct OneBasedList {
    std::vector<T> items;

    OneBasedList() = default;
    OneBasedList(std::initializer_list<T> entries) : items(entries) {}
    explicit OneBasedList(std::vector<T> entries) : items(std::move(entries)) {}

    const T& operator[](int n) const { return items.at(static_cast<std::size_t>(n - 1)); }
    T& operator[](int n) { return items.at(static_cast<std::size_t>(n - 1)); }
    int size() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    bool contains(int n) const { return n >= 1 && n <= size(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const OneBasedList&) const = default;
};

}  // namespace core
