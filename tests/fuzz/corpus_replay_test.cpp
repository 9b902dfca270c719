/*
 * Runs stored inputs through the fuzz targets' checks as ordinary tests. A test builds the bench
 * its checks need, then replay walks the target's folders, reads each file whole and expects the
 * check to report nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../fuzz/checks/fuzz_checks.h"

namespace {

namespace fs = std::filesystem;

using Check = std::function<std::string(std::string_view)>;

// Binary mode keeps the bytes as stored, with no newline translation. A file that cannot be opened
// comes back as empty text, not as an error.
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every committed seed of a fuzz target, and every input it once failed on, holds the target's checks in
// the ordinary build: a fault a fuzzer found stays found.
void replay(const std::string& target, const Check& check) {
    int inputs = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        fs::path dir = fs::path(HAYLOFT_FUZZ_DIR) / folder / target;
        // A target without one of the two folders is fine; only finding no input in either fails,
        // at the count below.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
            ++inputs;
            EXPECT_EQ(check(readWhole(entry.path())), "") << entry.path();
        }
    }
    EXPECT_GT(inputs, 0) << "no seed for " << target;
}

TEST(FuzzCorpus, SaveFilesLoadToAStateThatSurvivesASave) {
    // One bench serves both replays, so its state carries over from file to file.
    fuzz_checks::SaveFileBench bench;
    replay("settings_file", [&](std::string_view bytes) { return bench.settingsFile(bytes); });
    replay("progress_file", [&](std::string_view bytes) { return bench.progressFile(bytes); });
}

TEST(FuzzCorpus, ContentFilesLoadOrNameTheirFault) {
    fuzz_checks::ContentBench bench;
    replay("content_records", [&](std::string_view bytes) { return bench.records(bytes); });
}

TEST(FuzzCorpus, InputScriptsReadBackAsTheSameEvents) {
    replay("input_script", fuzz_checks::inputScript);
}

}  // namespace
