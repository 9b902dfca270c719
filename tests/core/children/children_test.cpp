/*
 * Tests the list of children sharing one data folder: loading and saving it, checking names,
 * adding up to the maximum and removing one. A child's slot decides which progress and answer
 * files are theirs, while the position in the list is what renaming and removing take. Loading
 * always leaves a child to play as, and reports a bad file through the problem string.
 */
#include <gtest/gtest.h>

#include "core/children/children.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(Children, AFolderWithoutAChildrenFileIsOneChildOnTheOldProgressFile) {
    TempDir dir;
    engine::Files files({}, dir.path());
    std::string problem;
    auto children = core::loadChildren(files, problem);
    // A missing file is the normal first start and not an error, so no problem is reported. The
    // one child gets the progress file without a number in its name, which keeps existing progress
    // in use.
    EXPECT_TRUE(problem.empty());
    ASSERT_EQ(children.list.size(), 1u);
    EXPECT_EQ(children.playing().name, "Child 1");
    EXPECT_EQ(core::progressFileOf(children.playing()), "levelData.txt");
}

TEST(Children, NamesAreCheckedAsAParentTypesThem) {
    core::Children children;
    struct Case {
        std::string typed;
        std::optional<std::string> kept;
    };
    // The limit is 20 letters and not 20 bytes: twenty Ä take 40 bytes in UTF-8 and pass, while 21
    // plain letters fail. Outer spaces are trimmed before the check, and "child 1" fails because
    // the list starts with a "Child 1" and case is ignored. Control characters and broken UTF-8
    // are refused.
    const Case cases[] = {
        {"Anna", "Anna"},
        {"  Zoë  ", "Zoë"},
        {"李小龙", "李小龙"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTU", std::nullopt},
        {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"child 1", std::nullopt},
        {"Tab\there", std::nullopt},
        {"bad \xC3", std::nullopt},
        {"\xFF\xFE", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(core::acceptedChildName(children, c.typed), c.kept) << c.typed;
    // The last argument is the position of the child being renamed, who is left out of the search
    // for duplicates and so can change the case of their own name.
    EXPECT_EQ(core::acceptedChildName(children, "CHILD 1", 0), "CHILD 1");
}

TEST(Children, EightChildrenEachWithTheirOwnPictureAndFilesThenTheFamilyIsFull) {
    TempDir dir;
    engine::Files files({}, dir.path());
    core::Children children;
    // Starts at 2 because a new Children already holds one child, so seven are added to make
    // eight.
    for (int i = 2; i <= core::maxChildren; ++i) ASSERT_TRUE(core::addChild(children, "Kid " + std::to_string(i)));
    EXPECT_FALSE(core::addChild(children, "One too many"));
    // Sets drop duplicates, so a size of 8 below proves that no two children share a picture or a
    // progress file.
    std::set<int> pictures;
    std::set<std::string> progress;
    for (const auto& child : children.list) {
        pictures.insert(child.picture);
        progress.insert(core::progressFileOf(child));
    }
    EXPECT_EQ(pictures.size(), 8u);
    EXPECT_EQ(progress.size(), 8u);
    ASSERT_TRUE(core::saveChildren(files, children));
    std::string problem;
    auto loaded = core::loadChildren(files, problem);
    EXPECT_TRUE(problem.empty()) << problem;
    ASSERT_EQ(loaded.list.size(), 8u);
    EXPECT_EQ(loaded.list[7].name, "Kid 8");
    EXPECT_EQ(loaded.list[7].picture, children.list[7].picture);
}

TEST(Children, AChildrenFileThatCannotBeTrustedLeavesTheOldSingleChildAndSaysWhy) {
    // Each text breaks one rule: valid JSON, at least one child, names that differ by more than
    // case, a picture of one's own, a picture and a slot within range, and a name that is not
    // empty.
    const std::string files_[] = {
        "not json",
        R"({"children":[]})",
        R"({"children":[{"name":"A","picture":0,"slot":1},{"name":"a","picture":1,"slot":2}]})",
        R"({"children":[{"name":"A","picture":0,"slot":1},{"name":"B","picture":0,"slot":2}]})",
        R"({"children":[{"name":"A","picture":9,"slot":1}]})",
        R"({"children":[{"name":"A","picture":1,"slot":0}]})",
        R"({"children":[{"name":"","picture":1,"slot":1}]})",
    };
    for (const auto& text : files_) {
        TempDir dir;
        dir.write("children.json", text);
        engine::Files files({}, dir.path());
        std::string problem;
        auto children = core::loadChildren(files, problem);
        EXPECT_FALSE(problem.empty()) << text;
        EXPECT_EQ(children.list.size(), 1u);
        // Falling back to slot 1 keeps the first child's existing files in use even when the list
        // is unreadable.
        EXPECT_EQ(children.playing().slot, 1);
    }
}

TEST(Children, RemovingAChildMovesTheirFilesAsideAndTouchesNoOneElses) {
    TempDir dir;
    engine::Files files({}, dir.path());
    core::Children children;
    ASSERT_TRUE(core::addChild(children, "Ben"));
    // Ben is at position 1 but in slot 2, hence the files numbered 2 below. Making him the current
    // child checks that removing him moves current back to 0 and does not leave it past the end.
    children.current = 1;
    dir.write("levelData.txt", "first child's progress\n");
    dir.write("answers-1.jsonl", "first child's answers\n");
    dir.write("levelData-2.txt", "Ben's progress\n");
    dir.write("answers-2.jsonl", "Ben's answers\n");
    // Position 5 does not exist, so the call is refused; the checks after the next call show that
    // all the files were still in place.
    EXPECT_FALSE(core::removeChild(files, children, 5, "20270102-120000"));
    ASSERT_TRUE(core::removeChild(files, children, 1, "20270102-120000"));
    EXPECT_EQ(children.list.size(), 1u);
    EXPECT_EQ(children.current, 0u);
    EXPECT_FALSE(dir.exists("levelData-2.txt"));
    // The stamp passed in becomes the prefix of each file moved to the removed folder, so the
    // contents can still be found under the old name.
    EXPECT_EQ(dir.read("removed/20270102-120000-levelData-2.txt"), "Ben's progress\n");
    EXPECT_EQ(dir.read("removed/20270102-120000-answers-2.jsonl"), "Ben's answers\n");
    EXPECT_NE(dir.read("removed/20270102-120000-child.json").find("Ben"), std::string::npos);
    EXPECT_EQ(dir.read("levelData.txt"), "first child's progress\n");
    EXPECT_EQ(dir.read("answers-1.jsonl"), "first child's answers\n");
    EXPECT_FALSE(core::removeChild(files, children, 0, "20270102-120001")) << "the last child stays";
}

}  // namespace
