#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session.h"
#include "core/game.h"
#include "engine/headless.h"
#include "engine/picture_file.h"
#include "engine/runtime.h"
#include "support/temp_dir.h"

namespace testing_support {

// What became of a tap: the object whose touch listener took the press, found through the engine's own
// hit test and delivery.
struct TapResult {
    engine::Ref<engine::DisplayObject> taker;  // empty when no object took the press
    bool screenWide = false;                   // a screen-wide listener took it instead
    std::string missed;                        // why nothing was tapped (no such object shown)

    // Passes when this very object took the press; otherwise says who did.
    ::testing::AssertionResult takenBy(const engine::Ref<engine::DisplayObject>& object) const;
    ::testing::AssertionResult takenByAnObject() const;
};

// "What played since the last look": each look returns the audio journal entries after the one before.
class JournalCursor {
public:
    // Starts at the end of the journal: only what comes later counts.
    explicit JournalCursor(const engine::Audio& audio) : audio_(audio), seen_(audio.journal().size()) {}
    std::vector<engine::AudioJournalEntry> sinceLastLook();
    // The sounds started (on a channel or by the short-sound player) since the last look.
    std::vector<std::string> soundsSinceLastLook();

private:
    const engine::Audio& audio_;
    std::size_t seen_;
};

// The entries of one action (and, when given, one channel).
std::vector<engine::AudioJournalEntry> only(const std::vector<engine::AudioJournalEntry>& entries,
                                            engine::AudioJournalEntry::Action action,
                                            std::optional<int> channel = std::nullopt);

struct ScenarioOptions {
    app::DeviceProfile profile;
    int pixelWidth = 1024;
    int pixelHeight = 576;
    std::uint32_t seed = 7;
    std::int64_t wallClockStart = 1'700'000'000;
    // Where exports go; none: the data folder, so that no test writes in the user's own documents.
    engine::DocumentsLookup documentsLookup;
    bool start = true;  // run the start sequence at once
    // Changes the settings record as a build with settings of its own would have them; applied right after
    // the launch, before the menus are built from it.
    std::function<void(core::SettingsRecord&)> settings;
    // What the desktop answers when asked for its motion setting; none: there is no desktop to ask.
    std::function<bool()> desktopCalmMotion;
};

// One frame of the virtual clock.
inline constexpr double frame = engine::Runtime::frameMs;

// Reference pictures are drawn at one pixel per canvas unit, so they stay small.
inline ScenarioOptions referenceScreen(ScenarioOptions options = {}) {
    options.pixelWidth = 512;
    options.pixelHeight = 384;
    return options;
}

// A scenario whose start sequence the test runs itself, or never.
inline ScenarioOptions unstarted(ScenarioOptions options = {}) {
    options.start = false;
    return options;
}

// One whole game on the headless runtime with its own data folder: step time, touch, press keys, read
// the audio journal and the log, save pictures.
class Scenario {
public:
    explicit Scenario(ScenarioOptions options = {});
    // A game on an existing data folder (a restart).
    Scenario(ScenarioOptions options, const std::filesystem::path& dataDir);
    // Fails the test when any game callback threw during the run.
    ~Scenario();

    core::Game& game() { return *game_; }
    engine::Runtime& rt() { return *runtime_; }
    engine::HeadlessDriver& driver() { return *driver_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void start();
    void stepMs(double ms) { driver_->stepMs(ms); }
    void stepFrames(int frames) { driver_->stepFrames(frames); }
    // Steps frame by frame until the condition holds (checked before each frame, so one that holds now
    // costs no time); after timeoutMs of game time a test failure naming what and the game time. Returns
    // whether it held.
    bool stepUntil(const std::function<bool()>& condition, double timeoutMs, const std::string& what = "the condition");

    // Press, one frame, release, one frame, through the engine's input queue.
    TapResult tap(double x, double y);
    // Taps the centre of the topmost shown object of this name.
    TapResult tapNamed(const std::string& name);
    TapResult tapObject(const engine::Ref<engine::DisplayObject>& object);
    // The n-th shown object of this name in drawing order, from 0 at the bottom; empty when there are fewer.
    engine::Ref<engine::DisplayObject> shown(const std::string& name, std::size_t n = 0) const;
    std::size_t shownCount(const std::string& name) const;
    void pressKey(const std::string& name, int nativeCode = 0) { driver_->pressKey(name, nativeCode); }
    // Types text as a keyboard does into a field that reads typing; one frame.
    void typeText(const std::string& text) { driver_->typeText(text); }

    const std::vector<engine::AudioJournalEntry>& journal() const { return runtime_->audio().journal(); }
    // Journal entries of one action (and, when given, one channel).
    std::vector<engine::AudioJournalEntry> journalOf(engine::AudioJournalEntry::Action action,
                                                     std::optional<int> channel = std::nullopt) const {
        return only(journal(), action, channel);
    }
    JournalCursor journalCursor() const { return JournalCursor(runtime_->audio()); }
    const std::vector<std::string>& logLines() const { return *log_; }
    bool logged(const std::string& fragment) const;
    // What the game told the user directly (the messages that reach standard error without --verbose).
    const std::vector<std::string>& warnings() const { return *warnings_; }
    // How many of those hold this text.
    int warned(const std::string& fragment) const;
    bool screenshot(const std::filesystem::path& file) { return runtime_->saveScreenshot(file); }
    // The screen as it is now; nothing when it cannot be drawn.
    std::optional<engine::Picture> picture();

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
