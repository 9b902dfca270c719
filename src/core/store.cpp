/*
 * Translates between store values and their written names by scanning one constant table, in
 * either direction. The table's order is also the order in which the stores are listed, so moving
 * a row changes that list.
 */
#include "core/store.h"

#include <array>
#include <ostream>
#include <utility>

namespace core {

namespace {

// The store table: the only place a store's name is written.
constexpr std::array<std::pair<Store, const char*>, 7> storeTable{{
    {Store::desktop, "Desktop"},
    {Store::ouya, "Ouya"},
    {Store::amazon, "Amazon"},
    {Store::amazonFireTV, "Amazon FTV"},
    {Store::googlePlay, "Google Play"},
    {Store::iTunes, "iTunes"},
    {Store::samsung, "Samsung"},
}};

}  // namespace

// The comparison is exact, case and spaces included: "Amazon FTV" finds its store, "amazon ftv"
// finds nothing.
std::optional<Store> storeNamed(std::string_view name) {
    for (const auto& [store, written] : storeTable) {
        if (name == written) return store;
    }
    return std::nullopt;
}

const char* storeName(Store store) {
    for (const auto& [known, written] : storeTable) {
        if (known == store) return written;
    }
    // Reached only by a value without a row in the table, so a new enumerator needs its row too.
    return "";
}

std::vector<Store> allStores() {
    std::vector<Store> stores;
    for (const auto& entry : storeTable) stores.push_back(entry.first);
    return stores;
}

std::ostream& operator<<(std::ostream& out, Store store) { return out << storeName(store); }

}  // namespace core
