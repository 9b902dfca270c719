#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/save_data.h"
#include "engine/files.h"
#include "engine/folder_lock.h"
#include "support/file_size_limit.h"
#include "support/reference_image.h"
#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileSizeLimit;
using testing_support::Scenario;
using testing_support::ScenarioOptions;
using testing_support::TempDir;

std::string progressLine(const TempDir& data, int line) {
    auto lines = engine::Files({}, data.path()).readDocumentLines("levelData.txt").value_or(std::vector<std::string>{});
    return static_cast<std::size_t>(line) <= lines.size() ? lines[static_cast<std::size_t>(line - 1)] : "";
}

// The folder deleted and made again under a running copy, and a second copy started on it: the first
// must not write over what the second saves, and may write again only once no other copy holds the folder.
TEST(SaveGuards, ACopyWhoseLockWentWithItsFolderWritesNothingWhileAnotherHoldsIt) {
    TempDir data;
    auto firstLock = std::make_unique<engine::FolderLock>(data.path());
    Scenario first(ScenarioOptions{}, data.path());
    first.rt().files().guardWith(firstLock.get());
    first.stepMs(1200);
    ASSERT_TRUE(data.exists("savedData.txt"));

    fs::remove_all(data.path());
    fs::create_directory(data.path());
    auto secondLock = std::make_unique<engine::FolderLock>(data.path());
    ASSERT_EQ(secondLock->status(), engine::FolderLock::Status::held);
    data.write("levelData.txt", "the second copy's progress\n");

    first.game().levelRun.level = 5;
    core::saveLevelData(first.game());
    core::save(first.game());
    EXPECT_EQ(data.read("levelData.txt"), "the second copy's progress\n");
    EXPECT_FALSE(data.exists("savedData.txt"));
    EXPECT_EQ(first.warned("lock file was removed or replaced"), 2) << testing::PrintToString(first.warnings());
    EXPECT_EQ(first.warned("while another copy holds the folder, none is"), 2);

    secondLock.reset();  // the second copy ends
    core::saveLevelData(first.game());  // finds the lock free and takes it: still not written
    EXPECT_EQ(data.read("levelData.txt"), "the second copy's progress\n");
    EXPECT_EQ(engine::FolderLock(data.path()).status(), engine::FolderLock::Status::heldByAnother);
    EXPECT_TRUE(first.logged("as no other copy holds the folder now, the next one is"));
    core::saveLevelData(first.game());
    EXPECT_EQ(progressLine(data, 5), "completed");
    EXPECT_EQ(first.warned("progress is saved again"), 1);
}

// A disk that fills and empties again: each change is told once, every save in between is tried, and the
// sign in the corner shows for exactly as long as something cannot be saved.
TEST(SaveGuards, SavingThatStopsAndStartsAgainIsToldEachTimeAndSignedOnScreen) {
    Scenario scenario(testing_support::referenceScreen());
    scenario.stepMs(4000);
    core::Game& game = scenario.game();
    auto signShown = [&game] { return game.menus.saveSign && game.menus.saveSign->isShownOnScreen(); };
    EXPECT_FALSE(signShown());
    {
        FileSizeLimit full(16);
        for (int attempt = 0; attempt < 3; ++attempt) {
            core::save(game);
            game.levelRun.level = 5 + attempt;
            core::saveLevelData(game);
        }
    }
    EXPECT_EQ(scenario.warned("settings cannot be saved"), 1);
    EXPECT_EQ(scenario.warned("progress cannot be saved"), 1);
    EXPECT_EQ(scenario.warnings().size(), 2u) << testing::PrintToString(scenario.warnings());
    scenario.stepFrames(2);
    EXPECT_TRUE(signShown());
    EXPECT_TRUE(testing_support::matchesReference(scenario, "save_sign_on_title"));

    core::save(game);
    EXPECT_EQ(scenario.warned("settings is saved again"), 1);
    EXPECT_TRUE(signShown());  // the progress still is not
    core::saveLevelData(game);
    EXPECT_EQ(scenario.warned("progress is saved again"), 1);
    EXPECT_FALSE(signShown());
    EXPECT_EQ(engine::Files({}, scenario.dataDir()).readDocumentLines("levelData.txt")->at(6), "completed");

    {
        FileSizeLimit full(16);
        core::saveLevelData(game);
    }
    EXPECT_EQ(scenario.warned("progress cannot be saved"), 2);
    EXPECT_TRUE(signShown());
}

}  // namespace
