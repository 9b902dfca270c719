#include "app/app.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

#include "content/content_check.h"
#include "content/course_summary.h"
#include "app/autoplay_run.h"
#include "app/command_line.h"
#include "app/level_start.h"
#include "app/script_player.h"
#include "app/trace_writer.h"
#include "app/session.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/platform.h"
#include "engine/window.h"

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
    config.device = deviceInfoFor(profileOf(options));
    config.randomSeed = options.seed.value_or(engine::entropySeed());
    // The game reseeds from the wall clock (the sky, the promotion, the shuffles): a headless run keeps a
    // clock of its own, started from its seed, so that the seed its trace names replays every draw.
    constexpr std::int64_t replayClockStart = 1'700'000'000;
    if (options.headless) config.wallClockStart = replayClockStart + config.randomSeed;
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
        if (verbose)
            for (const auto& line : content::courseTable(*records)) std::cout << line << '\n';
    }
    for (const auto& problem : problems) std::cout << problem << '\n';
    if (!problems.empty()) return 1;
    std::cout << "content check: everything holds\n";
    return 0;
}

int saveLastFrame(engine::Runtime& runtime, const AppOptions& options) {
    if (options.screenshot && !runtime.saveScreenshot(*options.screenshot)) {
        std::cerr << "hayloft: cannot write the screenshot " << *options.screenshot << '\n';
        return 1;
    }
    return 0;
}

bool launchWithOptions(core::Game& game, const AppOptions& options, std::vector<std::string>& problems) {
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

// Nothing on failure, after a message; exit code 2 for a bad script, 1 for a file that cannot be used.
std::optional<RunTools> prepareTools(const AppOptions& options, int& exitCode) {
    RunTools tools;
    if (options.inputScript) {
        std::ifstream in(*options.inputScript, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            std::cerr << "hayloft: cannot read the input script " << *options.inputScript << '\n';
            exitCode = 2;
            return std::nullopt;
        }
        auto parsed = parseInputScript(text.str());
        if (auto* error = std::get_if<ScriptError>(&parsed)) {
            std::cerr << "hayloft: " << *options.inputScript << " line " << error->line << ": " << error->message << '\n';
            exitCode = 2;
            return std::nullopt;
        }
        tools.script = std::move(std::get<std::vector<ScriptEvent>>(parsed));
    }
    if (options.trace) {
        tools.traceFile = std::make_unique<std::ofstream>(*options.trace, std::ios::binary | std::ios::trunc);
        if (!*tools.traceFile) {
            std::cerr << "hayloft: cannot write the trace " << *options.trace << '\n';
            exitCode = 1;
            return std::nullopt;
        }
    }
    if (options.frameLog) {
        tools.frameLogFile = std::make_unique<std::ofstream>(*options.frameLog, std::ios::binary | std::ios::trunc);
        if (!*tools.frameLogFile) {
            std::cerr << "hayloft: cannot write the frame log " << *options.frameLog << '\n';
            exitCode = 1;
            return std::nullopt;
        }
    }
    return tools;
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
int stepHeadless(engine::Runtime& runtime, const core::Game& game, double ms) {
    engine::HeadlessDriver driver(runtime);
    const double end = runtime.now() + ms;
    while (runtime.now() < end) {
        driver.stepFrames(1);
        if (!game.levelRun.setUpFailure.empty()) {
            std::cerr << "hayloft: " << game.levelRun.setUpFailure << '\n';
            return 1;
        }
    }
    return 0;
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
    int toolsFailure = 0;
    auto tools = prepareTools(options, toolsFailure);
    if (!tools) return toolsFailure;
    std::filesystem::path documents = options.dataDir ? std::filesystem::path(*options.dataDir) : defaultDocumentsDir();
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
    engine::PlatformSession platform;
    engine::RuntimeConfig config = runtimeConfig(options, documents);
    return options.headless ? runHeadless(options, std::move(config), *tools) : runWindowed(options, std::move(config), *tools);
}

}  // namespace app
