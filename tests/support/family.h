#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testing_support {

struct FamilyMember {
    std::string name;
    int levelsDone = 0;
};

// Makes the data folder hold a family, in this order, each child with their first levels finished (and the
// next awake), written as the game writes its files.
void writeFamily(const TempDir& dir, const std::vector<FamilyMember>& members);

}  // namespace testing_support
