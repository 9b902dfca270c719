#include "support/monkey.h"

#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/input_script.h"
#include "autoplay/stuck_watch.h"
#include "core/progress_file.h"
#include "core/save_data.h"
#include "input/desktop_keys.h"
#include "support/scenario.h"

namespace testing_support {

namespace {

// Past this many display objects the scene is taken to be leaking: a busy level holds a few hundred.
constexpr std::size_t objectLimit = 4000;
// Listeners, frame listeners and timers a level start may hold beyond the first level start's.
constexpr std::size_t leakSlack = 40;
// The message in gate spells this limit out as 10 s, so the two have to change together.
constexpr double shutGateLimitMs = 10'000;
constexpr double canvasWidth = 512;
constexpr double canvasHeight = 384;

std::size_t objectCount(const engine::Group& stage) {
    std::size_t count = 0;
    engine::forEachInDrawOrder(stage, [&](const engine::DisplayObject&) {
        ++count;
        return true;
    });
    return count;
}

// What holds the game's machinery at one level start.
struct Machinery {
    std::size_t listeners = 0, frameListeners = 0, timers = 0;
};

Machinery machineryOf(engine::Runtime& rt) {
    return {rt.events().listenerCount(), rt.frameListenerCount(), rt.timers().count()};
}

// Lists the counts that outgrew the first level start's by more than leakSlack; an empty result
// means none did. With 100 listeners at first, 140 later still passes and 141 is reported.
std::string growth(const Machinery& first, const Machinery& now) {
    auto grew = [](std::size_t a, std::size_t b) { return b > a + leakSlack; };
    std::ostringstream out;
    if (grew(first.listeners, now.listeners)) out << "listeners " << first.listeners << " -> " << now.listeners << "; ";
    if (grew(first.frameListeners, now.frameListeners))
        out << "frame listeners " << first.frameListeners << " -> " << now.frameListeners << "; ";
    if (grew(first.timers, now.timers)) out << "timers " << first.timers << " -> " << now.timers << "; ";
    return out.str();
}

// Why a save file does not hold a state the game can read back, or nothing when it does (or is not there).
std::optional<std::string> saveFileFault(const std::filesystem::path& folder) {
    engine::Files files({}, folder);
    if (auto settings = files.readDocument(core::settingsFileName)) {
        auto record = nlohmann::json::parse(*settings, nullptr, false);
        if (!record.is_object()) return std::string(core::settingsFileName) + " is not a JSON object: " + *settings;
        for (const char* flag : {"enableSounds", "enableMusic", "enablePromo"})
            if (!record.contains(flag) || !record[flag].is_boolean()) return std::string(core::settingsFileName) + ": " + flag;
        for (const char* number : {"showPopupAt", "appOpenNum"})
            if (!record.contains(number) || !record[number].is_number()) return std::string(core::settingsFileName) + ": " + number;
    }
    if (auto lines = files.readDocumentLines(core::progressFileName)) {
        if (lines->size() != static_cast<std::size_t>(core::progressLineCount))
            return std::string(core::progressFileName) + " has " + std::to_string(lines->size()) + " lines";
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const std::string& value = (*lines)[i];
            if (!core::isProgressWord(static_cast<int>(i + 1), value))
                return std::string(core::progressFileName) + " line " + std::to_string(i + 1) + ": " + value;
        }
    }
    return std::nullopt;
}

// The monkey's hand: one finger and one hand on the keys, each doing one thing at a time, decided at a
// frame from what is on screen then and delivered in the next, as an input script's event of that time is.
class Hand {
public:
    Hand(engine::Runtime& rt, std::uint32_t seed, const std::filesystem::path& scriptFile)
        : rt_(rt), random_(seed), script_(scriptFile, std::ios::trunc) {
        script_ << "# monkey seed " << seed << ": every event lands on the frame of its time\n";
    }

    // Called from a frame listener: queues what the coming frame delivers.
    void act() {
        // The order of the checks keeps gestures apart: a running gesture or pause comes first,
        // then the pending release, then the pending key up, and only with none left does a new
        // gesture start. Both endings set busyUntil_ and return, so the pause runs before the next
        // gesture.
        const double at = rt_.now() + engine::Runtime::frameMs;
        if (at < busyUntil_) return continueGesture(at);
        if (releaseAt_) {
            emit(at, app::ScriptAction::release, position_);
            releaseAt_.reset();
            busyUntil_ = at + pause();
            return;
        }
        if (keyUpAt_) {
            emitKey(at, app::ScriptAction::keyUp, heldKey_);
            keyUpAt_.reset();
            busyUntil_ = at + pause();
            return;
        }
        startGesture(at);
    }

    std::size_t events() const { return events_; }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // A child's pauses: mostly short, now and then long.
    double pause() { return std::min(8000.0, 50 + std::exponential_distribution<double>(1.0 / 600)(random_)); }

    // Half the touches aim at something that listens for them (a button, a card, a character).
    engine::Point target() {
        if (whole(0, 1) == 0) {
            std::vector<engine::Point> listening;
            engine::forEachInDrawOrder(rt_.stage(), [&](const engine::DisplayObject& object) {
                if (object.touchListener() && object.isShownOnScreen()) listening.push_back(object.contentBounds().center());
                return true;
            });
            // With nothing listening on screen, the aimed half falls through to a random point as
            // well, and whole is not asked for a range that ends at -1.
            if (!listening.empty()) return listening[static_cast<std::size_t>(whole(0, static_cast<int>(listening.size()) - 1))];
        }
        return {uniform(0, canvasWidth), uniform(0, canvasHeight)};
    }

    void startGesture(double at) {
        // One draw from 0 to 99 splits the gestures: 35 in 100 are taps, 15 drags, 10 long holds,
        // 32 short keys and 8 held keys. A draw of 49 is still a drag, 50 a hold.
        const int kind = whole(0, 99);
        if (kind < 35) {  // a tap: down for a frame or a few
            press(at, target(), at + whole(1, 6) * engine::Runtime::frameMs);
        } else if (kind < 50) {  // a drag
            press(at, target(), at + uniform(100, 900));
            // Set after press, which zeroes dragStep_; the other way round the drag would stay in
            // place.
            dragStep_ = {uniform(-12, 12), uniform(-12, 12)};
        } else if (kind < 60) {  // a long hold, sometimes past the parents' 3 s
            press(at, target(), at + uniform(800, 5000));
        } else if (kind < 92) {  // a key
            holdKey(at, at + engine::Runtime::frameMs);
        } else {  // a key held down
            holdKey(at, at + uniform(200, 3000));
        }
    }

    // Starts a touch and books its end, which act delivers once the frame time reaches until. The
    // zeroed step keeps an earlier drag from moving this touch.
    void press(double at, engine::Point where, double until) {
        position_ = where;
        dragStep_ = {0, 0};
        emit(at, app::ScriptAction::press, position_);
        releaseAt_ = until;
        busyUntil_ = until;
    }

    void holdKey(double at, double until) {
        const auto& keys = monkeyKeyNames();
        heldKey_ = keys[static_cast<std::size_t>(whole(0, static_cast<int>(keys.size()) - 1))];
        emitKey(at, app::ScriptAction::keyDown, heldKey_);
        keyUpAt_ = until;
        busyUntil_ = until;
    }

    void continueGesture(double at) {
        // dragStep_ outlives its drag, so releaseAt_ is tested too: in the pause after a release,
        // the opening wait or a held key, no finger is down and no move may be sent.
        if (!releaseAt_ || (dragStep_.x == 0 && dragStep_.y == 0)) return;
        // The point is not clamped, so a drag may leave the canvas: 10 frames at a step of -12 go
        // 120 to the left.
        position_ = {position_.x + dragStep_.x, position_.y + dragStep_.y};
        emit(at, app::ScriptAction::move, position_);
    }

    // Hands one touch to both the runtime and the script, so the replay file lists what the game
    // was given.
    void emit(double at, app::ScriptAction action, engine::Point where) {
        app::ScriptEvent event{at, action, where.x, where.y};
        auto phase = action == app::ScriptAction::press  ? engine::TouchPhase::began
                     : action == app::ScriptAction::move ? engine::TouchPhase::moved
                                                         : engine::TouchPhase::ended;
        rt_.events().queueTouch(phase, where.x, where.y);
        write(event);
    }

    void emitKey(double at, app::ScriptAction action, const std::string& name) {
        app::ScriptEvent event{at, action};
        event.name = name;
        rt_.events().queueKey(engine::KeyEvent{name, 0, action == app::ScriptAction::keyDown ? engine::KeyPhase::down : engine::KeyPhase::up});
        write(event);
    }

    void write(const app::ScriptEvent& event) {
        script_ << app::scriptLine(event) << '\n' << std::flush;
        ++events_;
    }

    engine::Runtime& rt_;
    std::mt19937 random_;
    std::ofstream script_;
    double busyUntil_ = 2000;  // the logo first
    // At most one of the two is set, as a gesture only starts when both are empty.
    std::optional<double> releaseAt_, keyUpAt_;
    engine::Point position_{}, dragStep_{};
    std::string heldKey_;
    std::size_t events_ = 0;
};

// The invariants, looked at every frame (and the costlier ones every second).
class Watch {
public:
    explicit Watch(Scenario& scenario) : scenario_(scenario) {}

    // Returns the first fault found and skips the checks after it. levelStart needs a call in each
    // frame to catch the switch of screens; the costlier checks run when the frame number divides
    // by 60.
    std::optional<std::string> frame() {
        core::Game& game = scenario_.game();
        engine::Runtime& rt = scenario_.rt();
        if (rt.callbackFailureCount() > 0) return "a game callback threw: " + rt.callbackFailures().front();
        if (auto fault = gate(game)) return fault;
        if (auto fault = levelStart(game)) return fault;
        if (rt.frameNumber() % 60 == 0) return everySecond();
        return std::nullopt;
    }

    int levelStarts() const { return levelStarts_; }
    std::size_t peakObjects() const { return peakObjects_; }

private:
    // Times how long input stays shut with nothing moving and no alert waiting; a single frame
    // that breaks this resets the clock. Shut from 12,000 ms on, the gate is reported at the first
    // frame at or after 22,000 ms.
    std::optional<std::string> gate(const core::Game& game) {
        bool shut = !game.screenState.buttonsActive && !autoplay::somethingMoves(game) && !game.rt.pendingAlert();
        if (!shut) {
            shutSince_ = notShut;
            return std::nullopt;
        }
        if (shutSince_ == notShut) shutSince_ = game.rt.now();
        if (game.rt.now() - shutSince_ < shutGateLimitMs) return std::nullopt;
        return "the input gate has stayed shut for 10 s of game time with nothing moving (" + autoplay::whereInLevel(game) + ")";
    }

    // Counts entries to the game screen, not the frames spent on it. The first start only stores
    // the baseline, and each later one is held against it, not against its predecessor, so a slow
    // leak adds up: 10 more timers a start are reported at start 6, with 50 over the first.
    std::optional<std::string> levelStart(const core::Game& game) {
        bool inLevel = game.screenState.currentState == core::Screen::game;
        bool started = inLevel && !wasInLevel_;
        wasInLevel_ = inLevel;
        if (!started) return std::nullopt;
        ++levelStarts_;
        Machinery now = machineryOf(scenario_.rt());
        if (levelStarts_ == 1) {
            firstStart_ = now;
            return std::nullopt;
        }
        if (auto grown = growth(firstStart_, now); !grown.empty()) {
            return "level start " + std::to_string(levelStarts_) + " holds more than the first: " + grown;
        }
        return std::nullopt;
    }

    std::optional<std::string> everySecond() {
        std::size_t objects = objectCount(scenario_.rt().stage());
        // A maximum over these samples, so a crowd that comes and goes between two of them is not
        // in it.
        peakObjects_ = std::max(peakObjects_, objects);
        if (objects > objectLimit) return std::to_string(objects) + " display objects";
        return saveFileFault(scenario_.dataDir());
    }

    Scenario& scenario_;
    static constexpr double notShut = -1;
    double shutSince_ = notShut;
    bool wasInLevel_ = false;
    int levelStarts_ = 0;
    Machinery firstStart_;
    std::size_t peakObjects_ = 0;
};

}  // namespace

const std::vector<std::string>& monkeyKeyNames() {
    // Every key a script may press: the desktop keyboard's keys, the simulator's, a game controller's
    // buttons. What the monkey did must replay as a script, so it presses nothing a script cannot.
    return input::knownKeyNames();
}

// Store names may hold spaces, hence the quotes. The fraction of untilMs is cut and a second
// added, so that the replay runs past the failure: 12345.6 gives --run-ms 13345.
std::string monkeyReplayCommand(const MonkeyOptions& options, double untilMs) {
    std::ostringstream command;
    command << "hayloft --headless --store \"" << options.store << "\" --seed " << options.seed << " --input "
            << options.scriptFile.string() << " --run-ms " << static_cast<long long>(untilMs) + 1000;
    return command.str();
}

MonkeyReport runMonkey(const MonkeyOptions& options) {
    ScenarioOptions scenarioOptions;
    scenarioOptions.profile.store = options.store;
    scenarioOptions.pixelWidth = 1280;  // the binary's headless screen
    scenarioOptions.pixelHeight = 720;
    scenarioOptions.seed = options.seed;
    Scenario scenario(scenarioOptions);
    Hand hand(scenario.rt(), options.seed, options.scriptFile);
    Watch watch(scenario);
    // The listener captures hand by reference, so it is taken off below before hand goes away.
    auto listener = scenario.rt().addFrameListener([&] { hand.act(); });
    MonkeyReport report;
    while (scenario.rt().now() < options.gameMs) {
        scenario.stepFrames(1);
        if (auto fault = watch.frame()) {
            report.failure = *fault;
            report.failedAtMs = scenario.rt().now();
            break;
        }
    }
    // Reached after a fault as well as at full time, so the counts below are filled in both cases.
    scenario.rt().removeFrameListener(listener);
    report.playedMs = scenario.rt().now();
    report.levelStarts = watch.levelStarts();
    report.inputEvents = hand.events();
    report.peakObjects = watch.peakObjects();
    return report;
}

}  // namespace testing_support
