#include <gtest/gtest.h>

#include <random>

#include "core/save_data.h"
#include "engine/files.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::ScenarioOptions;
using testing_support::TempDir;

// Level 1 and 2 done, characters 1 to 3 awake: the progress file as the game writes it, one line each.
std::vector<std::string> twoLevelsDone() {
    std::vector<std::string> lines{"completed", "completed"};
    lines.resize(100, "not completed");
    lines.insert(lines.end(), 3, "not locked");
    lines.resize(200, "locked");
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const auto& line : lines) text += line + end;
    return text;
}

std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

std::string randomBytes(std::size_t count) {
    std::mt19937 draw(26);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(draw() & 0xFF);
    return bytes;
}

// The copies kept beside a file, by name.
std::vector<std::string> keptCopies(const TempDir& data, const std::string& file) {
    return engine::Files({}, data.path()).documentsStartingWith(file + ".unreadable-");
}

// How a progress file may look after an editor, a copy or a broken disk had it, and what the game makes of
// it: what is plainly meant is read without a word; what is not counts as not done, is told once, and the
// file as found is kept beside it before the first save writes over it.
TEST(LenientReading, ProgressIsReadForWhatItPlainlyMeansAndTheRestIsToldAndKept) {
    std::vector<std::string> capitalised = twoLevelsDone();
    for (auto& line : capitalised) line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    std::vector<std::string> spaced = twoLevelsDone();
    for (auto& line : spaced) line = "  " + line + " \t";
    std::vector<std::string> longFirstLine = twoLevelsDone();
    longFirstLine[0] = std::string(900 * 1024, 'x');
    struct Case {
        const char* what;
        std::string text;
        bool levelOneDone;  // levels 2 and character 3 follow from the file in every case but the random one
        const char* told;   // what the one warning names; empty: read without a word
    };
    const Case cases[] = {
        {"capital letters", joined(capitalised), true, ""},
        {"spaces and tabs around the words", joined(spaced, "\r\n"), true, ""},
        {"UTF-16, little-endian", utf16(joined(twoLevelsDone()), false), true, ""},
        {"UTF-16, big-endian", utf16(joined(twoLevelsDone()), true), true, ""},
        {"blank lines at the end", joined(twoLevelsDone()) + "\n\n", true, ""},
        {"a first line of 900 kB", joined(longFirstLine), false, "levelData.txt: line 1, \"xxxx"},
        {"random bytes", randomBytes(3000), false, "levelData.txt: line 1, "},
    };
    for (const Case& c : cases) {
        TempDir data;
        data.write("levelData.txt", c.text);
        Scenario scenario(testing_support::unstarted(), data.path());
        core::load(scenario.game());
        const core::Progress& progress = scenario.game().progress;
        EXPECT_EQ(progress.levels[1].completed, c.levelOneDone) << c.what;
        if (std::string(c.what) != "random bytes") {
            EXPECT_TRUE(progress.levels[2].completed) << c.what;  // never shifted by a line
            EXPECT_TRUE(progress.levels[3].awake) << c.what;
            EXPECT_FALSE(progress.levels[4].awake) << c.what;
        }
        const bool undecodable = *c.told != '\0';
        EXPECT_EQ(scenario.warnings().size(), undecodable ? 1u : 0u) << c.what << testing::PrintToString(scenario.warnings());
        if (undecodable) {
            EXPECT_EQ(scenario.warned(c.told), 1) << c.what << testing::PrintToString(scenario.warnings());
        }

        scenario.game().levelRun.level = 5;
        core::saveLevelData(scenario.game());
        EXPECT_EQ(data.read("levelData.txt").find("Completed"), std::string::npos) << c.what;  // written as always
        auto copies = keptCopies(data, "levelData.txt");
        ASSERT_EQ(copies.size(), undecodable ? 1u : 0u) << c.what;
        if (undecodable) {
            EXPECT_EQ(data.read(copies[0]), c.text) << c.what;
            EXPECT_EQ(scenario.warned("kept as " + (data.path() / copies[0]).string()), 1) << c.what;
        }
    }
}

// The settings as an editor may leave them: a NUL, bytes after the record, bad UTF-8, a comment. The
// switches the parent set must survive them all; a field that is not a value is told and kept.
TEST(LenientReading, SettingsSurviveStrayBytesAndCommentsAndAWrongFieldIsToldAndKept) {
    const std::string record = R"({"enableSounds":true,"enableMusic":false,"enablePromo":true,"showPopupAt":0,"appOpenNum":4})";
    struct Case {
        const char* what;
        std::string text;
        bool musicOn;
        const char* told;
    };
    const Case cases[] = {
        {"a NUL after it", record + std::string(1, '\0') + "\n", false, ""},
        {"junk after it", record + " trailing words }{", false, ""},
        {"bad UTF-8 after it", record + "\n\xC3\x28\xFF\n", false, ""},
        {"a comment before it", "// music off for the baby's nap\n" + record, false, ""},
        {"UTF-16", utf16(record, false), false, ""},
        {"a field that is not true or false", R"({"enableSounds":true,"enableMusic":"maybe","enablePromo":true,"showPopupAt":0,"appOpenNum":4})",
         true, "savedData.txt: line 1, enableMusic \"maybe\", not true or false cannot be read; it counts as the default"},
        {"no record at all", "music=off\n", true, "savedData.txt: line 1, \"music=off\", not a settings record"},
    };
    for (const Case& c : cases) {
        TempDir data;
        data.write("savedData.txt", c.text);
        Scenario scenario(ScenarioOptions{}, data.path());
        EXPECT_EQ(scenario.game().savedData.enableMusic, c.musicOn) << c.what;
        const bool undecodable = *c.told != '\0';
        EXPECT_EQ(scenario.warned("savedData.txt"), undecodable ? 1 : 0) << c.what << testing::PrintToString(scenario.warnings());
        if (undecodable) {
            EXPECT_EQ(scenario.warned(c.told), 1) << c.what << testing::PrintToString(scenario.warnings());
        }
        scenario.stepMs(1200);  // the start sequence saves the settings
        auto copies = keptCopies(data, "savedData.txt");
        ASSERT_EQ(copies.size(), undecodable ? 1u : 0u) << c.what;
        if (undecodable) {
            EXPECT_EQ(data.read(copies[0]), c.text) << c.what;
        }
        EXPECT_EQ(data.read("savedData.txt").front(), '{') << c.what;
    }
}

// Each start on a damaged file keeps one copy, named by the runtime's clock; only the newest three stay.
TEST(LenientReading, AtMostTheThreeNewestOriginalsAreKept) {
    TempDir data;
    std::vector<std::string> originals;
    for (int start = 0; start < 5; ++start) {
        originals.push_back("banana " + std::to_string(start) + "\n");
        data.write("levelData.txt", originals.back());
        ScenarioOptions options = testing_support::unstarted();
        options.wallClockStart = 1'798'848'000 + 3600 * start;  // 2027-01-02 00:00:00 UTC, then an hour a start
        Scenario scenario(options, data.path());
        core::load(scenario.game());
        scenario.game().levelRun.level = 1;
        core::saveLevelData(scenario.game());
    }
    auto copies = keptCopies(data, "levelData.txt");
    ASSERT_EQ(copies, (std::vector<std::string>{"levelData.txt.unreadable-20270102-020000",
                                                "levelData.txt.unreadable-20270102-030000",
                                                "levelData.txt.unreadable-20270102-040000"}));
    EXPECT_EQ(data.read(copies[0]), originals[2]);
    EXPECT_EQ(data.read(copies[2]), originals[4]);
}

}  // namespace
