#include <gtest/gtest.h>

#include "core/children/family_changes.h"

namespace {

// What a parent reads for each name the page refuses; a name a script or a paste gives may be longer
// than the field lets a hand type.
TEST(FamilyChanges, ARefusedNameSaysWhyInAParentsWords) {
    core::Children children;
    children.list.push_back({"Bo", 1, 2});
    struct Case {
        std::string typed;
        std::optional<std::size_t> renaming;
        std::optional<std::string> told;
    };
    const Case cases[]{
        {"Anna", std::nullopt, std::nullopt},
        {"bo", 1, std::nullopt},  // a child may keep their own name in another case
        {"", std::nullopt, "Type a name first."},
        {" \t ", std::nullopt, "Type a name first."},
        {"ABCDEFGHIJKLMNOPQRSTU", std::nullopt, "A name has at most 20 letters."},
        {" BO ", std::nullopt, "Another child is already called BO."},
        {"child 1", 1, "Another child is already called child 1."},
        {"Tab\there", std::nullopt, "A name can hold letters, spaces and marks, but not that."},
        {"bad \xC3", std::nullopt, "A name can hold letters, spaces and marks, but not that."},
    };
    for (const auto& c : cases) EXPECT_EQ(core::childNameProblem(children, c.typed, c.renaming), c.told) << c.typed;
}

}  // namespace
