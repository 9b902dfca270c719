/*
 * Gives the content tests their ground: folders to work in, a game that has not been started, and
 * small game records to feed it. ContentGame ties a log, a runtime and a core::Game together;
 * loadShipped() hands the game the shipped records, and useGames() swaps in a changed copy with a
 * level 1 of the test's own. The record builders at the end fill just what a kind of game needs
 * and leave the other fields at their defaults.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/records.h"
#include "core/game.h"
#include "engine/runtime.h"

namespace content_tests {

// HAYLOFT_RESOURCE_DIR has to be defined when this header is compiled.
inline std::filesystem::path shippedResources() { return HAYLOFT_RESOURCE_DIR; }

// A new empty folder under the system's temporary folder, unique to this process.
inline std::filesystem::path scratchFolder(const std::string& purpose) {
    // One counter for the whole program, whatever the purpose: a first call with "pack" gives a
    // name ending in the process id and -0, the next call one ending in -1. The process id keeps
    // test programs running side by side apart.
    static int counter = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("hayloft-content-" + purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder of that name may be left from an earlier run.
    // Removing the new folder after use is up to the caller.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Copies the shipped content files (the content folder and the settings record) into a resource folder.
inline void copyShippedContent(const std::filesystem::path& resources) {
    // copy_file makes no parent folders, hence this step first. It also refuses to overwrite, so
    // the target should be a fresh folder, such as one from scratchFolder().
    std::filesystem::create_directories(resources / "content");
    for (const auto& entry : std::filesystem::directory_iterator(shippedResources() / "content"))
        std::filesystem::copy_file(entry.path(), resources / "content" / entry.path().filename());
    std::filesystem::copy_file(shippedResources() / content::files::settings, resources / content::files::settings);
}

// A game on the headless runtime with the shipped resources, not started: the content operations are
// run on it one by one.
class ContentGame {
public:
    explicit ContentGame(std::uint32_t seed = 7, std::string platform = "Linux",
                         std::filesystem::path resources = shippedResources())
        : log_(std::make_shared<std::vector<std::string>>()),
          runtime_(std::make_unique<engine::Runtime>(config(seed, std::move(platform), std::move(resources), log_))),
          game_(std::make_unique<core::Game>(*runtime_)) {}

    core::Game& game() { return *game_; }
    engine::Runtime& rt() { return *runtime_; }
    // Every line the game has logged.
    const std::vector<std::string>& log() const { return *log_; }

    // The shipped records, read once for the whole test run; the test fails when they do not load.
    std::shared_ptr<const content::Records> loadShipped() {
        // The static is set by the first call, and later games share the same const records. A
        // problem in loading is therefore reported in the first test that gets here and not again
        // in later ones.
        static const auto shipped = [] {
            engine::Files files(shippedResources(), std::filesystem::temp_directory_path());
            std::vector<std::string> problems;
            auto records = content::loadRecords(files, problems);
            // The message is built only when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            return records;
        }();
        game_->content = shipped;
        return shipped;
    }

    // Level 1 made of these games, with the shipped vocabulary.
    void useGames(std::vector<content::GameRecord> games) {
        // loadShipped() also points the game at the shipped records, so it must run before content
        // is set below.
        auto shipped = loadShipped();
        // A copy, because the shipped records are shared by the tests of this run and must stay
        // unchanged.
        auto records = std::make_shared<content::Records>(*shipped);
        // Level 1 becomes the only level with games, while the other records, such as the level
        // maps, stay as shipped.
        records->gameDetails.clear();
        records->gameDetails["level1"].games = std::move(games);
        game_->content = records;
        game_->vocabulary = records->tables.vocabulary;
        game_->levelRun.level = 1;
    }

private:
    // Static, because it runs while the members are still being initialised; the log comes in as
    // an argument for the same reason.
    static engine::RuntimeConfig config(std::uint32_t seed, std::string platform, std::filesystem::path resources,
                                        std::shared_ptr<std::vector<std::string>> log) {
        engine::RuntimeConfig config;
        config.resourceDir = std::move(resources);
        config.documentsDir = std::filesystem::temp_directory_path();
        config.device.platformName = std::move(platform);
        config.randomSeed = seed;
        // A fixed clock, like the fixed seed, keeps a run from depending on when it is made.
        config.wallClockStart = 1'700'000'000;
        config.logSink = [log](const std::string& line) { log->push_back(line); };
        return config;
    }

    // The order matters: the runtime's configuration needs the log, and the game needs the
    // runtime. Destruction goes the other way, so the game is gone before the runtime it refers
    // to.
    std::shared_ptr<std::vector<std::string>> log_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<core::Game> game_;
};

// Small game records for the decoding tests.
inline content::QuestionPart randomPart() { return content::QuestionPart::of(content::QuestionPart::Form::random); }

// The kind in gameType and the optional block of the same kind are set together, as in the two
// builders below. Parameters cover what the tests vary; the rest is fixed here.
inline content::GameRecord questionGame(content::QuestionKind kind, content::QuestionPart second, int startRange,
                                        int endRange, int numChoices = 3) {
    content::GameRecord game;
    game.gameType = content::GameKind::question;
    game.nextWaypoint = true;
    game.cards.startRange = startRange;
    game.cards.endRange = endRange;
    game.cards.answerRange = 2;
    game.cards.category = content::CardCategory::numbers;
    content::QuestionsOptions questions;
    questions.questionType1 = kind;
    questions.questionType2 = std::move(second);
    questions.numAnswers = 1;
    questions.numChoices = numChoices;
    questions.scattered = true;
    questions.imageCount = content::NumberOrRandom::random();
    questions.skip = content::NumberOrRandom::number(1);
    game.questions = questions;
    return game;
}

inline content::GameRecord equationGame(content::EquationSign sign) {
    content::GameRecord game;
    game.gameType = content::GameKind::equation;
    game.cards.startRange = 1;
    game.cards.endRange = 10;
    game.cards.category = content::CardCategory::numbers;
    content::EquationsOptions equations;
    equations.sign = sign;
    game.equations = equations;
    return game;
}

inline content::GameRecord countingGame(int rows, int columns, int startRange, int endRange, int skip,
                                        content::NumberOrRandom start) {
    content::GameRecord game;
    game.gameType = content::GameKind::counting;
    game.cards.startRange = startRange;
    game.cards.endRange = endRange;
    game.cards.category = content::CardCategory::numbers;
    // Filled by position, in the order the fields are declared: start comes before skip here, the
    // other way round from the parameters.
    game.counting = content::CountingOptions{rows, columns, 10, start, skip};
    return game;
}

}  // namespace content_tests
