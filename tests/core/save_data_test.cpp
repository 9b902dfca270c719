#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "core/save_data.h"
#include "engine/files.h"
#include "support/file_size_limit.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::ScenarioOptions;
using testing_support::FileSizeLimit;
using testing_support::TempDir;

// Reads the file afresh from disk, so a test sees what was saved and not what the game holds in
// memory. Line n is at index n - 1. A file that cannot be read gives an empty list, which the size
// checks then catch.
std::vector<std::string> progressLines(const Scenario& scenario) {
    engine::Files files({}, scenario.dataDir());
    return files.readDocumentLines("levelData.txt").value_or(std::vector<std::string>{});
}

namespace fs = std::filesystem;

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
int countContaining(const std::vector<std::string>& lines, const std::string& fragment) {
    int count = 0;
    for (const auto& line : lines) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

std::string completedLevelOne() {
    std::string text = "completed\n";
    for (int i = 2; i <= 100; ++i) text += "not completed\n";
    text += "not locked\nnot locked\n";
    for (int i = 103; i <= 200; ++i) text += "locked\n";
    return text;
}

// Progress is on disk as soon as the scenario exists, but settings appear only after the start
// sequence has run, hence the check for no file before the step. The settings are compared as one
// string, so key order and number format count too.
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
              R"({"appOpenNum":1,"calmMotion":false,"enableMusic":true,"enablePromo":true,"enableSounds":true,"musicVolume":1,"showPopupAt":0,"soundsVolume":1,"voicesVolume":1})");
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
    game.progress.levels[5].awake = true;  // the carousel wakes character 5 in memory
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

// The first scenario is destroyed before the second opens the same folder, so the setting can only
// come back through the file. Each run is stepped past the start sequence, which counts the
// opening: 1, then 2.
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
    // Expected values follow the field order of SavedData, and those left out take its defaults.
    // Each field falls back alone: "no" is no boolean, so sounds return to true while music keeps
    // its false, and the strings "5" and "7" are still read as numbers. A file gives at most one
    // warning, even the last one with several bad values.
    const Case cases[] = {
        {"this is not json", {true, true, true, 0, 0}, true},
        {"[1, 2]", {true, true, true, 0, 0}, true},
        {R"({"enableSounds":"no","enableMusic":false,"enablePromo":true,"showPopupAt":"5","appOpenNum":"7"})",
         {true, false, true, 5, 7}, true},
        {R"({"enableSounds":false,"enableMusic":true,"enablePromo":false,"showPopupAt":3,"appOpenNum":"x"})",
         {false, true, false, 3, 0}, true},
        {R"({"enableSounds":false,"enableMusic":false,"enablePromo":false,"showPopupAt":2,"appOpenNum":9})",
         {false, false, false, 2, 9}, false},
        // The keys added later: missing is no fault; there and wrong, they are told like the others.
        {R"({"enableSounds":true,"enableMusic":true,"enablePromo":true,"showPopupAt":0,"appOpenNum":1,"calmMotion":true,)"
         R"("musicVolume":0.5,"soundsVolume":0,"voicesVolume":1})",
         {true, true, true, 0, 1, true, 0.5, 0, 1}, false},
        {R"({"enableSounds":true,"enableMusic":true,"enablePromo":true,"showPopupAt":0,"appOpenNum":1,"calmMotion":"yes",)"
         R"("musicVolume":2,"voicesVolume":"loud"})",
         {true, true, true, 0, 1, false, 1, 1, 1}, true},
    };
    for (const auto& c : cases) {
        TempDir data;
        data.write("savedData.txt", c.text);
        // Not started, so appOpenNum is compared as it was read, before the start sequence adds
        // one.
        Scenario scenario(testing_support::unstarted(), data.path());
        core::load(scenario.game());
        const core::SavedData& saved = scenario.game().savedData;
        EXPECT_EQ(saved.enableSounds, c.expected.enableSounds) << c.text;
        EXPECT_EQ(saved.enableMusic, c.expected.enableMusic) << c.text;
        EXPECT_EQ(saved.enablePromo, c.expected.enablePromo) << c.text;
        EXPECT_EQ(saved.showPopupAt, c.expected.showPopupAt) << c.text;
        EXPECT_EQ(saved.appOpenNum, c.expected.appOpenNum) << c.text;
        EXPECT_EQ(saved.calmMotion, c.expected.calmMotion) << c.text;
        EXPECT_EQ(saved.musicVolume, c.expected.musicVolume) << c.text;
        EXPECT_EQ(saved.soundsVolume, c.expected.soundsVolume) << c.text;
        EXPECT_EQ(saved.voicesVolume, c.expected.voicesVolume) << c.text;
        EXPECT_EQ(countContaining(scenario.warnings(), "savedData.txt"), c.logs ? 1 : 0) << c.text;
    }
}

TEST(SaveFiles, ShortOrDamagedProgressIsFilledFromTheDefaults) {
    TempDir data;
    std::string text = "completed\nbanana\ncompleted\n";
    for (int i = 4; i <= 100; ++i) text += "not completed\n";
    text += "not locked\nnot locked\nsideways\n";  // 103 lines in all
    data.write("levelData.txt", text);
    Scenario scenario(testing_support::unstarted(), data.path());
    core::load(scenario.game());
    const core::Progress& progress = scenario.game().progress;
    EXPECT_TRUE(progress.levels[1].completed);
    EXPECT_FALSE(progress.levels[2].completed);
    EXPECT_TRUE(progress.levels[3].completed);
    EXPECT_TRUE(progress.levels[1].awake);
    EXPECT_TRUE(progress.levels[2].awake);
    EXPECT_FALSE(progress.levels[3].awake);
    EXPECT_FALSE(progress.levels[100].awake);
    ASSERT_EQ(scenario.warnings().size(), 1u) << testing::PrintToString(scenario.warnings());
    EXPECT_EQ(countContaining(scenario.warnings(), "levelData.txt: line 2, \"banana\" (and 2 more) cannot be read"), 1)
        << scenario.warnings().front();
}

// Each way a save file can be there and yet not readable: it must be left exactly as it is for the
// whole run, the game must play on defaults, and the user must hear of it once.
struct UnreadableFile {
    const char* what;
    std::function<void(const fs::path&)> make;
    // Looks at the kind, link target or size of the entry and does not open it, because opening a
    // pipe for reading would wait for a writer.
    std::function<bool(const fs::path&)> untouched;
};

std::vector<UnreadableFile> unreadableFiles() {
    // Twice the 1 MiB limit. The lambdas below capture it by value because they outlive this
    // function.
    const std::string big(2 * 1024 * 1024, ' ');
    return {
        {"a link loop",
         [](const fs::path& file) {
             // The two links name each other. Their targets are bare file names, which resolve
             // against the folder the link lies in, so following either one never reaches a file.
             fs::create_symlink(file.filename().string() + ".loop", file);
             fs::create_symlink(file.filename(), file.string() + ".loop");
         },
         [](const fs::path& file) { return fs::is_symlink(file) && fs::read_symlink(file) == file.filename().string() + ".loop"; }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); },
         [](const fs::path& file) { return fs::is_directory(file); }},
        {"a pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0644); },
         [](const fs::path& file) { return fs::is_fifo(file); }},
        {"a link to a pipe",
         [](const fs::path& file) {
             ::mkfifo((file.string() + ".pipe").c_str(), 0644);
             fs::create_symlink(file.filename().string() + ".pipe", file);
         },
         [](const fs::path& file) { return fs::is_symlink(file) && fs::is_fifo(file.string() + ".pipe"); }},
        {"a file over 1 MiB", [big](const fs::path& file) { std::ofstream(file) << big; },
         [big](const fs::path& file) { return fs::is_regular_file(file) && fs::file_size(file) == big.size(); }},
    };
}

// Each fault is tried on both files, and the other file must still be written. The settings are
// saved twice here, by the start sequence and by the test, yet only the one warning from loading
// may appear. An appOpenNum of 1 shows that counting began from the default 0.
TEST(SaveFiles, AFileThatIsThereButUnreadableIsNeverWrittenOver) {
    for (const auto& fault : unreadableFiles()) {
        for (const std::string name : {"savedData.txt", "levelData.txt"}) {
            const std::string other = name == "savedData.txt" ? "levelData.txt" : "savedData.txt";
            TempDir data;
            fault.make(data.path() / name);
            Scenario scenario(ScenarioOptions{}, data.path());
            scenario.stepMs(1200);  // the start sequence saves the settings
            scenario.game().levelRun.level = 1;
            core::saveLevelData(scenario.game());
            scenario.game().savedData.enableMusic = false;
            core::save(scenario.game());

            EXPECT_TRUE(fault.untouched(data.path() / name)) << fault.what << " as " << name;
            EXPECT_TRUE(fs::is_regular_file(data.path() / other)) << fault.what << " as " << name;
            EXPECT_EQ(countContaining(scenario.warnings(), name), 1) << fault.what << " as " << name;
            EXPECT_EQ(countContaining(scenario.warnings(), "cannot be read"), 1) << fault.what << " as " << name;
            EXPECT_EQ(scenario.warnings().size(), 1u) << fault.what << " as " << name;
            EXPECT_TRUE(scenario.game().progress.levels[1].completed);  // play goes on in memory
            EXPECT_EQ(scenario.game().savedData.appOpenNum, 1);
        }
    }
}

// Covers LF, CRLF and lone CR ends, with and without a byte order mark. The log must stay empty:
// none of these forms counts as damage.
TEST(SaveFiles, ProgressAndSettingsReadAlikeWhateverTheLineEnds) {
    const std::string bom = "\xEF\xBB\xBF";
    auto withEnds = [](std::string text, const std::string& end) {
        std::string out;
        for (char c : text) out += c == '\n' ? end : std::string(1, c);
        return out;
    };
    for (const std::string& text : {bom + completedLevelOne(), withEnds(completedLevelOne(), "\r\n"),
                                    withEnds(completedLevelOne(), "\r"), bom + withEnds(completedLevelOne(), "\r")}) {
        TempDir data;
        data.write("levelData.txt", text);
        data.write("savedData.txt", bom + "{\"enableSounds\":false,\"enableMusic\":true,\"enablePromo\":false,"
                                          "\"showPopupAt\":4,\"appOpenNum\":3}\r\n");
        Scenario scenario(testing_support::unstarted(), data.path());
        core::load(scenario.game());
        const core::Progress& progress = scenario.game().progress;
        EXPECT_TRUE(progress.levels[1].completed) << testing::PrintToString(text.substr(0, 20));
        EXPECT_FALSE(progress.levels[2].completed);
        EXPECT_TRUE(progress.levels[2].awake);
        EXPECT_FALSE(progress.levels[100].awake);
        EXPECT_FALSE(scenario.game().savedData.enableSounds);
        EXPECT_EQ(scenario.game().savedData.appOpenNum, 3);
        EXPECT_TRUE(scenario.logLines().empty()) << scenario.logLines().front();
    }
}

TEST(SaveFiles, LinesPastTheListAreToldAndDropped) {
    TempDir data;
    data.write("levelData.txt", completedLevelOne() + "completed\nextra\n");
    Scenario scenario(testing_support::unstarted(), data.path());
    core::load(scenario.game());
    EXPECT_TRUE(scenario.game().progress.levels[1].completed);
    EXPECT_EQ(countContaining(scenario.warnings(), "lines 201 to 202, past the last entry"), 1)
        << testing::PrintToString(scenario.warnings());
}

TEST(SaveFiles, LinkedSaveFilesStayLinks) {
    TempDir data;
    TempDir elsewhere;
    elsewhere.write("progress", completedLevelOne());
    fs::create_symlink(elsewhere.path() / "progress", data.path() / "levelData.txt");
    // The target of this link does not exist yet, so the first settings save has to create it
    // through the link. The progress link above points at a file that is already there.
    fs::create_symlink(elsewhere.path() / "settings", data.path() / "savedData.txt");
    Scenario scenario(ScenarioOptions{}, data.path());
    scenario.stepMs(1200);
    scenario.game().levelRun.level = 2;
    core::saveLevelData(scenario.game());
    EXPECT_TRUE(fs::is_symlink(data.path() / "levelData.txt"));
    EXPECT_TRUE(fs::is_symlink(data.path() / "savedData.txt"));
    auto lines = progressLines(scenario);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[0], "completed");
    EXPECT_EQ(lines[1], "completed");
    EXPECT_NE(elsewhere.read("settings").find("\"appOpenNum\":1"), std::string::npos);
}

TEST(SaveFiles, TemporariesLeftByAKilledSaveGoAtTheNextStart) {
    TempDir data;
    data.write("levelData.txt", completedLevelOne());
    // This leftover says level 1 is not completed. The last check shows that it was removed and
    // not taken in place of the real file, while a file with an unrelated name stays.
    data.write("levelData.txt.tmp-Ab12Cd", "not completed\n");
    data.write("savedData.txt.tmp-zz99ZZ", "{");
    data.write("drawing.png", "mine");
    Scenario scenario(testing_support::unstarted(), data.path());
    core::load(scenario.game());
    EXPECT_FALSE(data.exists("levelData.txt.tmp-Ab12Cd"));
    EXPECT_FALSE(data.exists("savedData.txt.tmp-zz99ZZ"));
    EXPECT_TRUE(data.exists("drawing.png"));
    EXPECT_TRUE(scenario.game().progress.levels[1].completed);
}

// Both saves carry a change, music off and level 5 won, so a write that got through would show in
// the comparison. The limit ends with its block, before the files are read again. No temporary
// file may stay behind in the folder either.
TEST(SaveFiles, AWriteThatFailsHalfWayLeavesTheOldFiles) {
    Scenario scenario;
    scenario.stepMs(1200);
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
    EXPECT_TRUE(scenario.logged("the previous file is kept"));
    for (const auto& entry : std::filesystem::directory_iterator(scenario.dataDir())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "left " << entry.path();
    }
}

TEST(SaveFiles, AFailedSaveIsToldOnceWithItsReason) {
    Scenario scenario;
    scenario.stepMs(1200);
    {
        FileSizeLimit limit(16);
        // Three rounds fail six saves in all but give two warnings, one for the settings and one
        // for the progress, each with the reason. The log still records every failed try, three of
        // them for levelData.txt.
        for (int attempt = 0; attempt < 3; ++attempt) {
            core::save(scenario.game());
            scenario.game().levelRun.level = 5;
            core::saveLevelData(scenario.game());
        }
    }
    const auto& warnings = scenario.warnings();
    ASSERT_EQ(warnings.size(), 2u) << testing::PrintToString(warnings);
    EXPECT_EQ(countContaining(warnings, "progress cannot be saved"), 1);
    EXPECT_EQ(countContaining(warnings, "settings cannot be saved"), 1);
    EXPECT_EQ(countContaining(warnings, "too large"), 2);
    EXPECT_EQ(countContaining(scenario.logLines(), "cannot write levelData.txt"), 3);
}

// The folder holds no progress file yet, so core::load tries to create one and fails under the
// limit. The message must then leave out the words about a kept previous file, which would be
// untrue here.
TEST(SaveFiles, AFailedFirstSaveDoesNotClaimAnOldFileIsKept) {
    Scenario scenario(testing_support::unstarted());
    {
        FileSizeLimit limit(16);
        core::load(scenario.game());  // the progress file is made at once, and cannot be
    }
    EXPECT_FALSE(fs::exists(scenario.dataDir() / "levelData.txt"));
    EXPECT_TRUE(scenario.logged("cannot write levelData.txt"));
    EXPECT_FALSE(scenario.logged("previous file is kept")) << testing::PrintToString(scenario.logLines());
    EXPECT_EQ(countContaining(scenario.warnings(), "progress cannot be saved"), 1);
}

}  // namespace
