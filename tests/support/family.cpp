/*
 * Writes one progress file for each member, then the list of children that names them.
 */
#include "support/family.h"

#include <gtest/gtest.h>

#include "core/children/children.h"
#include "core/progress_file.h"
#include "engine/files.h"

namespace testing_support {

void writeFamily(const TempDir& dir, const std::vector<FamilyMember>& members) {
    engine::Files files({}, dir.path());
    core::Children family;
    family.list.clear();
    for (const auto& member : members) {
        auto index = core::addChild(family, member.name);
        // A failed assertion leaves only this function: the caller runs on, and the list is not
        // saved.
        ASSERT_TRUE(index) << member.name;
        core::Progress progress;
        for (int level = 1; level <= member.levelsDone; ++level) progress.levels[level].completed = true;
        // With levelsDone 2, levels 1 and 2 are completed and 1 to 3 awake.
        for (int level = 1; level <= member.levelsDone + 1; ++level) progress.levels[level].awake = true;
        ASSERT_TRUE(files.writeDocument(core::progressFileOf(family.list[*index]), core::progressText(progress)));
    }
    ASSERT_TRUE(core::saveChildren(files, family));
}

}  // namespace testing_support
