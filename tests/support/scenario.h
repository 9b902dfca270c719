#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "app/session.h"
#include "engine/headless.h"
#include "engine/runtime.h"
#include "support/temp_dir.h"

namespace testing_support {

struct ScenarioOptions {
    app::DeviceProfile profile;
    int pixelWidth = 1024;
    int pixelHeight = 576;
    std::uint32_t seed = 7;
    std::int64_t wallClockStart = 1'700'000'000;
    bool start = true;  // run the start sequence at once
};

// One whole game on the headless runtime with its own data folder: step time, touch, press keys, read
// the audio journal and the log, save pictures.
class Scenario {
public:
    explicit Scenario(ScenarioOptions options = {});
    // A game on an existing data folder (a restart).
    Scenario(ScenarioOptions options, const std::filesystem::path& dataDir);

    core::Game& game() { return *game_; }
    engine::Runtime& rt() { return *runtime_; }
    engine::HeadlessDriver& driver() { return *driver_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void start();
    void stepMs(double ms) { driver_->stepMs(ms); }
    void stepFrames(int frames) { driver_->stepFrames(frames); }
    void tap(double x, double y) { driver_->tap(x, y); }
    bool tapNamed(const std::string& name) { return driver_->tapNamed(name); }
    void pressKey(const std::string& name, int nativeCode = 0) { driver_->pressKey(name, nativeCode); }

    const std::vector<engine::AudioJournalEntry>& journal() const { return runtime_->audio().journal(); }
    // Journal entries of one action (and, when given, one channel).
    std::vector<engine::AudioJournalEntry> journalOf(engine::AudioJournalEntry::Action action,
                                                     std::optional<int> channel = std::nullopt) const;
    const std::vector<std::string>& logLines() const { return *log_; }
    bool logged(const std::string& fragment) const;
    // What the game told the user directly (the messages that reach standard error without --verbose).
    const std::vector<std::string>& warnings() const { return *warnings_; }
    bool screenshot(const std::filesystem::path& file) { return runtime_->saveScreenshot(file); }

private:
    void build(const std::filesystem::path& dataDir);

    ScenarioOptions options_;
    std::unique_ptr<TempDir> ownDir_;
    std::filesystem::path dataDir_;
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> warnings_ = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<core::Game> game_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

}  // namespace testing_support
