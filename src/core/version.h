#pragma once

#include <string>

namespace core {

// The build record: which store or device family this build serves. Its addresses live in the settings
// record, so that one record holds every link the game can open.
struct BuildRecord {
    std::string appStore = "Desktop";
};

bool isKnownStore(const std::string& store);

}  // namespace core
