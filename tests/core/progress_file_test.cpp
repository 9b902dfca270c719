/*
 * Runs stored progress files through one load and one save. Each is copied into a fresh temporary
 * folder, read by core::load in a scenario that has not started, compared level by level with two
 * expected lists, then saved and compared byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save_data.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::TempDir;

// Binary mode keeps the line ends as stored, which the byte comparison needs. A file that cannot
// be opened gives an empty string.
std::string keptFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(HAYLOFT_TEST_DIR) / "core" / "progress_files" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool listed(const std::vector<int>& levels, int n) { return std::find(levels.begin(), levels.end(), n) != levels.end(); }

// Progress files as earlier versions of the game left them: each reads as the levels it records, and a
// save writes it back byte for byte.
TEST(ProgressFile, FilesOfEarlierRunsLoadAsTheyWereAndSaveBackUnchanged) {
    struct Kept {
        const char* name;
        std::vector<int> completed;
        std::vector<int> awake;
    };
    // In the second file 7 is awake although 6 is not completed, so the awake list cannot be
    // derived from the completed one.
    const Kept files[] = {
        {"first-start.txt", {}, {}},
        {"three-levels-and-a-tapped-sleeper.txt", {1, 2, 3}, {1, 2, 3, 4, 7}},
        {"whole-course.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const auto& kept : files) {
        SCOPED_TRACE(kept.name);
        const std::string text = keptFile(kept.name);
        ASSERT_FALSE(text.empty());
        TempDir data;
        data.write(core::progressFileName, text);
        Scenario scenario(testing_support::unstarted(), data.path());
        core::Game& game = scenario.game();
        core::load(game);
        for (int n = 1; n <= core::Progress::levelCount; ++n) {
            EXPECT_EQ(game.progress.levels[n].completed, listed(kept.completed, n)) << "level " << n;
            EXPECT_EQ(game.progress.levels[n].awake, listed(kept.awake, n)) << "level " << n;
        }
        // The message is built only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(scenario.logLines().empty()) << scenario.logLines().front();
        game.levelRun.charWakeUp = true;  // a save that marks nothing
        core::saveLevelData(game);
        EXPECT_EQ(data.read(core::progressFileName), text);
    }
}

}  // namespace
