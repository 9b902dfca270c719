#include "support/scenario.h"

#include <gtest/gtest.h>

namespace testing_support {

Scenario::Scenario(ScenarioOptions options) : options_(std::move(options)), ownDir_(std::make_unique<TempDir>()) {
    build(ownDir_->path());
}

Scenario::Scenario(ScenarioOptions options, const std::filesystem::path& dataDir) : options_(std::move(options)) {
    build(dataDir);
}

void Scenario::build(const std::filesystem::path& dataDir) {
    dataDir_ = dataDir;
    engine::RuntimeConfig config;
    config.resourceDir = app::defaultResourceDir();
    config.documentsDir = dataDir;
    config.pixelWidth = options_.pixelWidth;
    config.pixelHeight = options_.pixelHeight;
    config.device = app::deviceInfoFor(options_.profile);
    config.device.countryCode = "US";
    config.randomSeed = options_.seed;
    config.wallClockStart = options_.wallClockStart;
    config.logSink = [log = log_](const std::string& line) { log->push_back(line); };
    config.warningSink = [warnings = warnings_](const std::string& line) { warnings->push_back(line); };
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    driver_ = std::make_unique<engine::HeadlessDriver>(*runtime_);
    game_ = std::make_unique<core::Game>(*runtime_);
    if (options_.start) start();
}

void Scenario::start() {
    std::vector<std::string> problems;
    if (app::launch(*game_, options_.profile, problems)) return;
    std::string reasons;
    for (const auto& problem : problems) reasons += "\n  " + problem;
    ADD_FAILURE() << "the game did not start:" << reasons;
}

std::vector<engine::AudioJournalEntry> Scenario::journalOf(engine::AudioJournalEntry::Action action,
                                                           std::optional<int> channel) const {
    std::vector<engine::AudioJournalEntry> entries;
    for (const auto& entry : journal()) {
        if (entry.action == action && (!channel || entry.channel == *channel)) entries.push_back(entry);
    }
    return entries;
}

bool Scenario::logged(const std::string& fragment) const {
    for (const auto& line : *log_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testing_support
