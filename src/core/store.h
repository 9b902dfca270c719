#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The store or device family a build serves. Its names, as the command line, the help text and the
// settings record write them, live in one table in store.cpp and nowhere else.
enum class Store { desktop, ouya, amazon, amazonFireTV, googlePlay, iTunes, samsung };

// The store written as name, or nothing for a name that is none of them.
std::optional<Store> storeNamed(std::string_view name);
const char* storeName(Store store);
// Every store, in the table's order (the order the help text lists them in).
std::vector<Store> allStores();
// Writes the store's name, so that a test or a log line shows it as a person would.
std::ostream& operator<<(std::ostream& out, Store store);

}  // namespace core
