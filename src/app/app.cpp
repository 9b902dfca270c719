#include "app/app.h"

#include <fstream>
#include <iostream>
#include <variant>

#include "content/content_check.h"
#include "content/course_summary.h"
#include "app/autoplay_run.h"
#include "app/command_line.h"
#include "app/level_start.h"
#include "app/children_report.h"
#include "app/output_paths.h"
#include "app/script_player.h"
#include "app/trace_writer.h"
#include "app/session.h"
#include "app/stop_request.h"
#include "engine/files.h"
#include "engine/folder_lock.h"
#include "engine/headless.h"
#include "engine/platform.h"
#include "engine/stop_signals.h"
#include "engine/window.h"
#include "engine/window_size.h"

namespace app {

namespace {

constexpr double defaultHeadlessRunMs = 3000;

DeviceProfile profileOf(const AppOptions& options) {
    return {options.store, options.model, options.platform.value_or("Linux"), options.simulator};
}

engine::RuntimeConfig runtimeConfig(const AppOptions& options, const std::filesystem::path& documents) {
    engine::RuntimeConfig config;
    config.resourceDir = defaultResourceDir();
    config.documentsDir = documents;
    config.pixelWidth = options.windowWidth;
    config.pixelHeight = options.windowHeight;
    if (options.headless) {
        // The offscreen pictures are the canvas's size: this bounds them to a quarter of a gigabyte.
        constexpr int headlessCanvasLimit = 8192;
        const engine::WindowSize asked{options.windowWidth, options.windowHeight};
        const engine::WindowSize drawn = engine::shrunkToFit(asked, headlessCanvasLimit, headlessCanvasLimit);
        if (!(drawn == asked)) {
            std::cerr << "hayloft: a headless canvas is at most " << headlessCanvasLimit << " pixels a side; "
                      << asked.width << "x" << asked.height << " is drawn at " << drawn.width << "x" << drawn.height << '\n';
            config.pixelWidth = drawn.width;
            config.pixelHeight = drawn.height;
        }
    }
    config.device = deviceInfoFor(profileOf(options));
    config.randomSeed = options.seed.value_or(engine::entropySeed());
    // The game reseeds from the wall clock (the sky, the promotion, the shuffles): a headless run keeps a
    // clock of its own, started from its seed, so that the seed its trace names replays every draw.
    constexpr std::int64_t replayClockStart = 1'700'000'000;
    if (options.headless) config.wallClockStart = replayClockStart + config.randomSeed;
    // A headless run is a test's or a tool's: what it exports stays in its own data folder.
    if (!options.headless) config.documentsLookup = engine::DocumentsLookup::ofThisUser();
    // What the user must know (progress that cannot be read or kept) reaches standard error in every run.
    config.warningSink = [](const std::string& line) { std::cerr << "hayloft: " << line << '\n'; };
    // On a device the log writes nothing; the simulator (and --verbose) show it.
    if (options.simulator || options.verbose) {
        config.logSink = [](const std::string& line) { std::cerr << line << '\n'; };
    }
    return config;
}

int contentFailure(const std::vector<std::string>& problems) {
    std::cerr << "hayloft: the game's content cannot be read:\n";
    for (const auto& problem : problems) std::cerr << "  " << problem << '\n';
    return 1;
}

// With verbose, the course table comes first: each level's kinds, numbers and forms.
int checkContentFiles(bool verbose) {
    engine::Files resources(defaultResourceDir(), {});
    std::vector<std::string> problems;
    auto records = content::loadRecords(resources, problems, content::ContentSource::json);
    if (records) {
        problems = content::checkRecords(*records, resources);
        auto undecodable = content::checkShippedPicturesAndFonts(resources);
        problems.insert(problems.end(), undecodable.begin(), undecodable.end());
        if (verbose)
            for (const auto& line : content::courseTable(*records)) std::cout << line << '\n';
    }
    for (const auto& problem : problems) std::cout << problem << '\n';
    if (!problems.empty()) return 1;
    std::cout << "content check: everything holds\n";
    return 0;
}

int saveLastFrame(engine::Runtime& runtime, const AppOptions& options) {
    std::string failure;
    if (options.screenshot && !runtime.saveScreenshot(*options.screenshot, &failure)) {
        std::cerr << "hayloft: cannot write the screenshot " << *options.screenshot << " (" << failure << ")\n";
        return 1;
    }
    return 0;
}

bool launchWithOptions(core::Game& game, const AppOptions& options, std::vector<std::string>& problems) {
    game.childAsked = options.child;
    if (!launch(game, profileOf(options), problems)) return false;
    if (options.level) startLevelAfterTitle(game, *options.level);
    return true;
}

// The input script and the trace file of a run, made ready before anything starts, so that a bad
// script or an unwritable trace stops the run at once.
struct RunTools {
    std::vector<ScriptEvent> script;
    std::unique_ptr<std::ofstream> traceFile;
    std::unique_ptr<std::ofstream> frameLogFile;
};

// Writes the clock at each frame to the frame log.
std::function<void()> frameLogWriter(std::ofstream& out) {
    return [&out] { out << engine::monotonicMicroseconds() << '\n'; };
}

// The script player and the trace writer while the game runs.
struct RunWatch {
    std::optional<TraceWriter> trace;
    std::optional<ScriptPlayer> player;
};

// A script is a few kilobytes; this bounds what a wrong file (a device, a log) can cost.
constexpr std::uintmax_t inputScriptLimitBytes = 64 * 1024 * 1024;

std::unique_ptr<std::ofstream> openOutput(const std::optional<std::string>& file, const char* what) {
    if (!file) return nullptr;
    auto out = std::make_unique<std::ofstream>(*file, std::ios::binary | std::ios::trunc);
    if (!*out) {
        std::cerr << "hayloft: cannot write the " << what << " " << *file << '\n';
        return nullptr;
    }
    return out;
}

// Nothing on failure, after a message; exit code 2 for a bad script, 1 for a file that cannot be used.
std::optional<RunTools> prepareTools(const AppOptions& options, int& exitCode) {
    RunTools tools;
    if (options.inputScript) {
        engine::FileRead found = engine::readRegularFile(*options.inputScript, inputScriptLimitBytes);
        if (found.outcome != engine::FileRead::Outcome::read) {
            std::cerr << "hayloft: cannot read the input script " << *options.inputScript << " ("
                      << (found.outcome == engine::FileRead::Outcome::missing ? "no such file" : found.reason)
                      << "; a script is a regular file of at most 64 MiB)\n";
            exitCode = 2;
            return std::nullopt;
        }
        auto parsed = parseInputScript(found.text);
        if (auto* error = std::get_if<ScriptError>(&parsed)) {
            std::cerr << "hayloft: " << *options.inputScript << " line " << error->line << ": " << error->message << '\n';
            exitCode = 2;
            return std::nullopt;
        }
        tools.script = std::move(std::get<std::vector<ScriptEvent>>(parsed));
    }
    tools.traceFile = openOutput(options.trace, "trace");
    tools.frameLogFile = openOutput(options.frameLog, "frame log");
    if ((options.trace && !tools.traceFile) || (options.frameLog && !tools.frameLogFile)) {
        exitCode = 1;
        return std::nullopt;
    }
    return tools;
}

// Closes the trace and the frame log; 1, after a message, when what was written did not all reach them.
int closeOutputs(RunTools& tools, const AppOptions& options) {
    int result = 0;
    auto close = [&result](std::unique_ptr<std::ofstream>& out, const std::optional<std::string>& file, const char* what) {
        if (!out) return;
        out->close();
        if (out->fail()) {
            std::cerr << "hayloft: the " << what << " " << *file << " could not be written in full (a full disk?)\n";
            result = 1;
        }
    };
    close(tools.traceFile, options.trace, "trace");
    close(tools.frameLogFile, options.frameLog, "frame log");
    return result;
}

// Launches the game with its trace watching from the first call and its script playing from the first
// frame; false, with the reasons in problems, when the content cannot be read.
bool launchWatched(core::Game& game, const AppOptions& options, RunTools& tools, std::uint32_t seed, RunWatch& watch,
                   std::vector<std::string>& problems) {
    if (tools.traceFile) watch.trace.emplace(game, *tools.traceFile, seed);
    if (!launchWithOptions(game, options, problems)) return false;
    if (!tools.script.empty()) {
        ScriptPlayer::ProblemObserver toTrace;
        if (watch.trace) toTrace = [&watch](int line, const std::string& problem) { watch.trace->scriptProblem(line, problem); };
        watch.player.emplace(game.rt, std::move(tools.script), std::move(toTrace));
    }
    return true;
}

// Steps the game; a game that cannot be set up ends the run.
int stepHeadless(engine::Runtime& runtime, core::Game& game, double ms) {
    engine::HeadlessDriver driver(runtime);
    const double end = runtime.now() + ms;
    while (runtime.now() < end && !stopRequested(game)) {
        driver.stepFrames(1);
        if (!game.levelRun.setUpFailure.empty()) {
            std::cerr << "hayloft: " << game.levelRun.setUpFailure << '\n';
            return 1;
        }
    }
    return 0;
}

// A bot's run proves the course can be played and kept: the levels it finished must be on disk.
int progressKept(const core::Game& game) {
    const core::SaveFileGuard& progress = game.saveFiles.progress;
    if (!progress.failing && !progress.keepAsFound) return 0;
    std::cerr << "hayloft: autoplay: the progress of the levels played could not be saved\n";
    return 1;
}

int runHeadless(const AppOptions& options, engine::RuntimeConfig config, RunTools& tools) {
    std::uint32_t seed = config.randomSeed;
    engine::Runtime runtime(std::move(config));
    core::Game game(runtime);
    RunWatch watch;
    if (std::vector<std::string> problems; !launchWatched(game, options, tools, seed, watch, problems)) {
        return contentFailure(problems);
    }
    if (tools.frameLogFile) runtime.addFrameListener(frameLogWriter(*tools.frameLogFile));
    if (options.autoplay) {
        int result = playHeadless(game, options, seed, options.runMs);
        if (result == 0) result = progressKept(game);
        int saved = saveLastFrame(runtime, options);
        return result != 0 ? result : saved;
    }
    if (int failed = stepHeadless(runtime, game, options.runMs.value_or(defaultHeadlessRunMs))) {
        saveLastFrame(runtime, options);
        return failed;
    }
    return saveLastFrame(runtime, options);
}

int runWindowed(const AppOptions& options, engine::RuntimeConfig config, RunTools& tools) {
    engine::Log windowLog;
    windowLog.setSink([](const std::string& line) { std::cerr << "hayloft: " << line << '\n'; });
    engine::WindowOptions windowOptions;
    if (options.windowSizeGiven) {
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
    }
    windowOptions.fullscreen = options.fullscreen;
    auto window = engine::Window::open(windowOptions, windowLog);
    if (!window) return 1;
    if (tools.frameLogFile) window->setPresentObserver(frameLogWriter(*tools.frameLogFile));
    window->showBlank();
    config.pixelWidth = window->pixelWidth();
    config.pixelHeight = window->pixelHeight();
    config.withSoundDevice = true;
    // Only a window has a desktop whose motion setting a first start should follow.
    config.device.prefersCalmMotion = engine::desktopPrefersCalmMotion;
    // The journal and the opened links grow all run long: a window run keeps them only for its trace.
    config.recordJournal = options.trace.has_value();
    std::uint32_t seed = config.randomSeed;
    engine::Runtime runtime(std::move(config));
    window->attach(runtime);
    core::Game game(runtime);
    RunWatch watch;
    if (std::vector<std::string> problems; !launchWatched(game, options, tools, seed, watch, problems)) {
        return contentFailure(problems);
    }
    auto demo = options.autoplay ? startDemo(game, options, seed) : nullptr;
    if (demo && options.fast) {
        window->setFlatOut();
        window->setStopCondition([&demo] { return courseOver(*demo); });
    }
    window->run(runtime, options.runMs);
    int saved = saveLastFrame(runtime, options);
    if (demo && options.fast) {
        int result = courseResult(*demo);
        return result != 0 ? result : saved;
    }
    return saved;
}

}  // namespace

int runApp(const std::vector<std::string>& args) {
    auto parsed = parseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::cerr << "hayloft: " << error->message << '\n';
        return 2;
    }
    const AppOptions& options = std::get<AppOptions>(parsed);
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    if (options.version) {
        std::cout << versionText();
        return 0;
    }
    if (options.checkContent) return checkContentFiles(options.verbose);
    std::filesystem::path documents = options.dataDir ? std::filesystem::path(*options.dataDir) : defaultDocumentsDir();
    if (options.listChildren) return printChildren(defaultResourceDir(), documents, std::cout, std::cerr);
    if (options.report) return printReport(defaultResourceDir(), documents, options.reportChild, std::cout, std::cerr);
    if (auto clash = outputClash(options, documents)) {
        std::cerr << "hayloft: " << *clash << '\n';
        return 2;
    }
    int toolsFailure = 0;
    auto tools = prepareTools(options, toolsFailure);
    if (!tools) return toolsFailure;
    std::error_code error;
    if (documents.empty() || (!std::filesystem::create_directories(documents, error) && error)) {
        std::cerr << "hayloft: cannot use the data folder " << documents << '\n';
        return 1;
    }
    // Two copies on one folder would each write over what the other saved.
    engine::FolderLock lock(documents);
    if (lock.status() == engine::FolderLock::Status::heldByAnother) {
        std::cerr << "hayloft: another copy of the game is running on the data folder " << documents
                  << "; close it first\n";
        return 1;
    }
    if (lock.status() == engine::FolderLock::Status::failed) {
        std::cerr << "hayloft: " << lock.reason() << "; a second copy of the game could write over this one's progress\n";
    }
    // A headless run has no event queue to hear a request to stop; it asks between frames.
    std::optional<engine::StopSignals> stopSignals;
    if (options.headless) stopSignals.emplace();
    engine::PlatformSession platform;
    engine::RuntimeConfig config = runtimeConfig(options, documents);
    if (lock.status() == engine::FolderLock::Status::held) config.folderLock = &lock;
    int result = options.headless ? runHeadless(options, std::move(config), *tools) : runWindowed(options, std::move(config), *tools);
    int outputs = closeOutputs(*tools, options);
    return result != 0 ? result : outputs;
}

}  // namespace app
