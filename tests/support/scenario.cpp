/*
 * Runs a whole headless game for a test: build wires runtime, driver and game together, start
 * launches the game, and the test then steps time, taps and reads back what happened. Taps go
 * through the driver while a temporary touch observer notes who took the press, and TapResult
 * turns that into a test verdict. The runtime's sinks fill the lists that logged and warned
 * search, and callbacks that threw are reported when the scenario is destroyed.
 */
#include "support/scenario.h"

#include <gtest/gtest.h>

#include "engine/scene_query.h"

namespace testing_support {

// ownDir_ is declared before runtime_, game_ and driver_, so it is destroyed after them and
// outlasts the game that uses the folder.
Scenario::Scenario(ScenarioOptions options) : options_(std::move(options)), ownDir_(std::make_unique<TempDir>()) {
    build(ownDir_->path());
}

Scenario::Scenario(ScenarioOptions options, const std::filesystem::path& dataDir) : options_(std::move(options)) {
    build(dataDir);
}

Scenario::~Scenario() {
    std::string failures;
    for (const auto& failure : runtime_->callbackFailures()) failures += "\n  " + failure;
    EXPECT_EQ(runtime_->callbackFailureCount(), 0u) << "game callbacks threw:" << failures;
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
    config.device.prefersCalmMotion = options_.desktopCalmMotion;
    config.randomSeed = options_.seed;
    config.wallClockStart = options_.wallClockStart;
    config.documentsLookup = options_.documentsLookup;
    // The sinks hold their own shared_ptr to the lists, so a line logged late, even while the
    // runtime is being destroyed, still has somewhere to go.
    config.logSink = [log = log_](const std::string& line) { log->push_back(line); };
    config.warningSink = [warnings = warnings_](const std::string& line) { warnings->push_back(line); };
    // The driver and the game are both built on this runtime, so it comes first; declared ahead of
    // them, it is also destroyed after them.
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    driver_ = std::make_unique<engine::HeadlessDriver>(*runtime_);
    game_ = std::make_unique<core::Game>(*runtime_);
    if (options_.start) start();
}

// A failed launch skips the settings hook and records a non-fatal failure, so the test goes on
// running after it.
void Scenario::start() {
    std::vector<std::string> problems;
    if (app::launch(*game_, options_.profile, problems)) {
        if (options_.settings) options_.settings(game_->settings);
        return;
    }
    std::string reasons;
    for (const auto& problem : problems) reasons += "\n  " + problem;
    ADD_FAILURE() << "the game did not start:" << reasons;
}

// The condition is tested before the deadline, so one that comes true on the last step still
// counts, and a timeout of 0 tests it once without stepping.
bool Scenario::stepUntil(const std::function<bool()>& condition, double timeoutMs, const std::string& what) {
    double deadline = runtime_->now() + timeoutMs;
    while (!condition()) {
        if (runtime_->now() >= deadline) {
            ADD_FAILURE() << "waited " << timeoutMs << " ms for " << what << ": still not so at game time "
                          << runtime_->now() << " ms (frame " << runtime_->frameNumber() << ")";
            return false;
        }
        runtime_->step();
    }
    return true;
}

TapResult Scenario::tap(double x, double y) {
    TapResult result;
    engine::Events::TouchObserver watching;  // a trace of the run, say: it still hears the tap
    // watching is captured by reference because it gets its value only after the lambda is made; a
    // captured copy would be empty and the earlier observer would miss the tap.
    watching = runtime_->events().setTouchObserver([&](const engine::TouchDelivery& delivery) {
        if (watching) watching(delivery);
        // Only the press counts: the release goes wherever the press went.
        if (delivery.phase != engine::TouchPhase::began) return;
        result.taker = delivery.taker;
        result.screenWide = delivery.consumed && !delivery.taker.get();
    });
    driver_->tap(x, y);
    // The lambda refers to locals of this call, so it must be replaced before they go out of
    // scope.
    runtime_->events().setTouchObserver(watching);
    return result;
}

TapResult Scenario::tapNamed(const std::string& name) {
    auto found = engine::shownObjectsNamed(runtime_->stage(), name);
    if (found.empty()) return TapResult{{}, false, "no object named \"" + name + "\" is shown"};
    return tapObject(found.back());
}

TapResult Scenario::tapObject(const engine::Ref<engine::DisplayObject>& object) {
    if (!object) return TapResult{{}, false, "the object to tap is gone"};
    auto centre = object->contentBounds().center();
    return tap(centre.x, centre.y);
}

engine::Ref<engine::DisplayObject> Scenario::shown(const std::string& name, std::size_t n) const {
    auto found = engine::shownObjectsNamed(runtime_->stage(), name);
    return n < found.size() ? found[n] : engine::Ref<engine::DisplayObject>();
}

std::size_t Scenario::shownCount(const std::string& name) const {
    return engine::shownObjectsNamed(runtime_->stage(), name).size();
}

std::optional<engine::Picture> Scenario::picture() {
    TempDir folder;
    if (!screenshot(folder.path() / "screen.png")) return std::nullopt;
    return engine::readPng(folder.path() / "screen.png");
}

namespace {

std::string describe(const TapResult& result) {
    if (!result.missed.empty()) return result.missed;
    if (result.screenWide) return "a screen-wide listener took the press";
    if (!result.taker.get()) return "no object took the press";
    return "\"" + result.taker.get()->name + "\" took the press";
}

}  // namespace

::testing::AssertionResult TapResult::takenBy(const engine::Ref<engine::DisplayObject>& object) const {
    // Objects are matched by identity, not by name. The first test keeps an empty taker from
    // matching an empty ref.
    if (taker.get() && taker.get() == object.get()) return ::testing::AssertionSuccess();
    std::string wanted = object.get() ? "\"" + object.get()->name + "\"" : "an empty ref";
    return ::testing::AssertionFailure() << "wanted " << wanted << " to take the press, but " << describe(*this);
}

::testing::AssertionResult TapResult::takenByAnObject() const {
    if (taker.get()) return ::testing::AssertionSuccess() << describe(*this);
    return ::testing::AssertionFailure() << describe(*this);
}

std::vector<engine::AudioJournalEntry> JournalCursor::sinceLastLook() {
    const auto& journal = audio_.journal();
    // With seen_ at 5 and 8 entries in the journal, this copies entries 5 to 7 and seen_ becomes
    // 8. The journal must not shrink between looks, or the start would lie beyond the end.
    std::vector<engine::AudioJournalEntry> fresh(journal.begin() + static_cast<std::ptrdiff_t>(seen_), journal.end());
    seen_ = journal.size();
    return fresh;
}

// Moves the same seen_ as sinceLastLook, so entries of other actions are dropped here and a later
// look will not return them.
std::vector<std::string> JournalCursor::soundsSinceLastLook() {
    using Action = engine::AudioJournalEntry::Action;
    std::vector<std::string> sounds;
    for (const auto& entry : sinceLastLook()) {
        if (entry.action == Action::play || entry.action == Action::playShort) sounds.push_back(entry.sound);
    }
    return sounds;
}

std::vector<engine::AudioJournalEntry> only(const std::vector<engine::AudioJournalEntry>& entries,
                                            engine::AudioJournalEntry::Action action, std::optional<int> channel) {
    std::vector<engine::AudioJournalEntry> kept;
    for (const auto& entry : entries) {
        // The optional is tested for presence, not value, so channel 0 filters like any other.
        if (entry.action == action && (!channel || entry.channel == *channel)) kept.push_back(entry);
    }
    return kept;
}

// Counts lines, not occurrences: a line holding the fragment twice adds 1.
int Scenario::warned(const std::string& fragment) const {
    int count = 0;
    for (const auto& line : *warnings_) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

bool Scenario::logged(const std::string& fragment) const {
    for (const auto& line : *log_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testing_support
