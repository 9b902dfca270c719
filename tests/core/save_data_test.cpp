#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "core/save_data.h"
#include "engine/files.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::ScenarioOptions;
using testing_support::TempDir;

std::vector<std::string> progressLines(const Scenario& scenario) {
    engine::Files files({}, scenario.dataDir());
    return files.readDocumentLines("levelData.txt").value_or(std::vector<std::string>{});
}

ScenarioOptions notStarted() {
    ScenarioOptions options;
    options.start = false;
    return options;
}

TEST(SaveFiles, FirstStartCreatesProgressAtOnceAndSettingsAtTheEnd) {
    Scenario scenario;
    auto lines = progressLines(scenario);
    ASSERT_EQ(lines.size(), 200u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "not completed");
    for (int i = 100; i < 200; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "locked");
    EXPECT_FALSE(std::filesystem::exists(scenario.dataDir() / "savedData.txt"));

    scenario.stepMs(1100);
    engine::Files files({}, scenario.dataDir());
    EXPECT_EQ(*files.readDocument("savedData.txt"),
              R"({"appOpenNum":1,"enableMusic":true,"enablePromo":true,"enableSounds":true,"showPopupAt":0})");
}

TEST(SaveFiles, CompletingALevelUnlocksTheNextAndChangesNothingElse) {
    struct Case {
        int level;
        int completedLine;
        int unlockedLine;
    };
    for (Case c : {Case{3, 3, 104}, Case{14, 14, 115}}) {
        Scenario scenario;
        auto before = progressLines(scenario);
        scenario.game().levelRun.level = c.level;
        core::saveLevelData(scenario.game());
        auto after = progressLines(scenario);
        ASSERT_EQ(after.size(), 200u);
        for (int line = 1; line <= 200; ++line) {
            auto i = static_cast<std::size_t>(line - 1);
            if (line == c.completedLine) {
                EXPECT_EQ(after[i], "completed");
            } else if (line == c.unlockedLine) {
                EXPECT_EQ(after[i], "not locked");
            } else {
                EXPECT_EQ(after[i], before[i]) << "line " << line;
            }
        }
    }
}

TEST(SaveFiles, WakingACharacterByTapWritesOnlyItsLockState) {
    Scenario scenario;
    core::Game& game = scenario.game();
    game.progress.setEntry(105, "not locked");  // the carousel wakes character 5 in memory
    game.levelRun.level = 2;
    game.levelRun.charWakeUp = true;
    core::saveLevelData(game);
    auto lines = progressLines(scenario);
    EXPECT_EQ(lines[104], "not locked");
    EXPECT_EQ(lines[1], "not completed");
    EXPECT_EQ(lines[102], "locked");
    EXPECT_FALSE(game.levelRun.charWakeUp);

    core::saveLevelData(game);  // a level won afterwards is marked as usual
    lines = progressLines(scenario);
    EXPECT_EQ(lines[1], "completed");
    EXPECT_EQ(lines[102], "not locked");
}

TEST(SaveFiles, SoundSwitchedOffSurvivesARestart) {
    TempDir data;
    {
        Scenario first(ScenarioOptions{}, data.path());
        first.stepMs(1200);
        first.game().savedData.enableSounds = false;
        core::save(first.game());
    }
    Scenario second(ScenarioOptions{}, data.path());
    EXPECT_FALSE(second.game().savedData.enableSounds);
    EXPECT_TRUE(second.game().savedData.enableMusic);
    second.stepMs(1200);
    EXPECT_EQ(second.game().savedData.appOpenNum, 2);
}

TEST(SaveFiles, UnreadableSettingsFallBackFieldByField) {
    struct Case {
        const char* text;
        core::SavedData expected;
        bool logs;
    };
    const Case cases[] = {
        {"this is not json", {true, true, true, 0, 0}, true},
        {"[1, 2]", {true, true, true, 0, 0}, true},
        {R"({"enableSounds":"no","enableMusic":false,"enablePromo":true,"showPopupAt":"5","appOpenNum":"7"})",
         {true, false, true, 5, 7}, true},
        {R"({"enableSounds":false,"enableMusic":true,"enablePromo":false,"showPopupAt":3,"appOpenNum":"x"})",
         {false, true, false, 3, 0}, true},
        {R"({"enableSounds":false,"enableMusic":false,"enablePromo":false,"showPopupAt":2,"appOpenNum":9})",
         {false, false, false, 2, 9}, false},
    };
    for (const auto& c : cases) {
        TempDir data;
        data.write("savedData.txt", c.text);
        Scenario scenario(notStarted(), data.path());
        core::load(scenario.game());
        const core::SavedData& saved = scenario.game().savedData;
        EXPECT_EQ(saved.enableSounds, c.expected.enableSounds) << c.text;
        EXPECT_EQ(saved.enableMusic, c.expected.enableMusic) << c.text;
        EXPECT_EQ(saved.enablePromo, c.expected.enablePromo) << c.text;
        EXPECT_EQ(saved.showPopupAt, c.expected.showPopupAt) << c.text;
        EXPECT_EQ(saved.appOpenNum, c.expected.appOpenNum) << c.text;
        EXPECT_EQ(scenario.logged("savedData.txt"), c.logs) << c.text;
    }
}

TEST(SaveFiles, ShortOrDamagedProgressIsFilledFromTheDefaults) {
    TempDir data;
    std::string text = "completed\nbanana\ncompleted\n";
    for (int i = 4; i <= 100; ++i) text += "not completed\n";
    text += "not locked\nnot locked\nsideways\n";  // 103 lines in all
    data.write("levelData.txt", text);
    Scenario scenario(notStarted(), data.path());
    core::load(scenario.game());
    const core::Progress& progress = scenario.game().progress;
    EXPECT_EQ(progress.entry(1), "completed");
    EXPECT_EQ(progress.entry(2), "not completed");
    EXPECT_EQ(progress.entry(3), "completed");
    EXPECT_EQ(progress.entry(101), "not locked");
    EXPECT_EQ(progress.entry(102), "not locked");
    EXPECT_EQ(progress.entry(103), "locked");
    EXPECT_EQ(progress.entry(200), "locked");
    EXPECT_TRUE(scenario.logged("103 lines"));
    EXPECT_TRUE(scenario.logged("2 unknown entries"));
}

// A file size limit makes the real write fail part-way, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(SaveFiles, AWriteThatFailsHalfWayLeavesTheOldFiles) {
    Scenario scenario;
    scenario.stepMs(1200);
    TempDir unused;
    std::string settingsBefore = engine::Files({}, scenario.dataDir()).readDocument("savedData.txt").value();
    auto progressBefore = progressLines(scenario);
    {
        FileSizeLimit limit(16);
        scenario.game().savedData.enableMusic = false;
        core::save(scenario.game());
        scenario.game().levelRun.level = 5;
        core::saveLevelData(scenario.game());
    }
    EXPECT_EQ(engine::Files({}, scenario.dataDir()).readDocument("savedData.txt").value(), settingsBefore);
    EXPECT_EQ(progressLines(scenario), progressBefore);
    EXPECT_TRUE(scenario.logged("cannot write savedData.txt"));
    EXPECT_TRUE(scenario.logged("cannot write levelData.txt"));
    for (const auto& entry : std::filesystem::directory_iterator(scenario.dataDir())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "left " << entry.path();
    }
}

}  // namespace
