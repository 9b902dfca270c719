/*
 * Checks a store name against a fixed list by exact, case-sensitive comparison; an unlisted or
 * empty name gives false.
 */
#include "core/version.h"

#include <array>

namespace core {

bool isKnownStore(const std::string& store) {
    static const std::array<std::string, 7> stores{"Desktop", "Ouya", "Amazon", "Amazon FTV", "Google Play", "iTunes", "Samsung"};
    for (const auto& known : stores) {
        if (known == store) return true;
    }
    return false;
}

}  // namespace core
