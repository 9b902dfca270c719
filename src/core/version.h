#pragma once

#include <string>

namespace core {

// The build record: which store or device family this build serves, and the page the rate prompt opens.
struct BuildRecord {
    std::string appStore = "Desktop";
    std::string rateURL = "https://hayloft-math.example.org/rate";
};

bool isKnownStore(const std::string& store);

}  // namespace core
