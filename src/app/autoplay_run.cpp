/*
 * Lets the bot play, either a single level or the whole course through the menus. The single level
 * has its own loop, which steps one frame at a time and looks at the bot, the stop request and the
 * time limit before each step. The course is led from inside the frames instead: a frame listener
 * makes a bot when a level starts and drops it when the level closes or the bot is stuck. The same
 * object therefore serves the headless loop and the on-screen demo, which differ in who turns the
 * frames and where the lines go.
 */
#include "app/autoplay_run.h"

#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/stop_request.h"
#include "autoplay/bot.h"
#include "autoplay/menu_player.h"
#include "engine/headless.h"

namespace app {

namespace {

std::unique_ptr<autoplay::Bot> newBot(core::Game& game, const AppOptions& options, std::uint32_t seed) {
    // With no --mistakes the chance is 0.
    return std::make_unique<autoplay::Bot>(game, autoplay::knownStrategies(),
                                           autoplay::BotOptions{.mistakes = options.mistakes.value_or(0), .seed = seed,
                                                                .byKeys = options.botByKeys});
}

std::string summary(const core::Game& game, const autoplay::Bot& bot, const std::string& report) {
    std::ostringstream line;
    line << "autoplay: " << report << ": " << bot.picks() << " picks (" << bot.wrongPicks() << " wrong), "
         << bot.balloonsPopped() << " of " << bot.balloonsWanted() << " balloons it went for popped, " << std::fixed
         << std::setprecision(1) << game.rt.now() / 1000 << " s of game time";
    // Only a bot that picks wrong meets the help and the problems that come back.
    const auto& seen = bot.practiceSeen();
    if (seen.helpedGames() > 0 || seen.returnedProblems() > 0) {
        line << "; help in " << seen.helpedGames() << " games, " << seen.returnedProblems() << " problems came back";
    }
    return line.str();
}

int playOneLevel(core::Game& game, const AppOptions& options, std::uint32_t seed, std::optional<double> limitMs) {
    auto bot = newBot(game, options, seed);
    engine::HeadlessDriver driver(game.rt);
    while (bot->status() == autoplay::BotStatus::playing) {
        if (stopRequested(game)) return 0;
        // The loop condition looks at the bot first, so a level that ends in the very frame that
        // reaches the limit still counts as finished. A limit of 0 returns 1 before a single frame
        // is stepped.
        if (limitMs && game.rt.now() >= *limitMs) {
            std::cerr << "hayloft: autoplay: " << autoplay::whereInLevel(game) << ": not finished within --run-ms\n";
            return 1;
        }
        driver.stepFrames(1);
    }
    if (bot->status() == autoplay::BotStatus::stuck) {
        std::cerr << "hayloft: autoplay stuck: " << bot->report() << '\n';
        return 1;
    }
    std::cout << summary(game, *bot, bot->report()) << '\n';
    return 0;
}

}  // namespace

// The menus' player and one level player per level. A level's end is its won close (the after-level
// sequence may start the next level without the carousel taking input) or its bot giving up.
class AutoplayDemo {
public:
    using Tell = std::function<void(const std::string&)>;

    // Every player draws from the run's seed, so that the seed a trace names replays the whole run.
    AutoplayDemo(core::Game& game, const AppOptions& options, std::uint32_t seed, Tell tell)
        : game_(game), options_(options), seed_(seed), tell_(std::move(tell)), menus_(game, seed, {}, options.botByKeys) {
        // The listener holds this object's address, which is why copying is deleted below; that
        // also leaves the class without a move.
        watcher_ = game.rt.own(game.rt.addFrameListener([this] { watch(); }));
    }
    AutoplayDemo(const AutoplayDemo&) = delete;
    AutoplayDemo& operator=(const AutoplayDemo&) = delete;

    bool stuck() const { return stuck_; }
    const std::string& stuckReport() const { return stuckReport_; }
    bool allDone() const { return menus_.allDone(); }
    int levelsFinished() const { return levelsFinished_; }

private:
    void watch() {
        const auto& run = game_.levelRun;
        bool inLevel = game_.screenState.currentState == core::Screen::game;
        // The close is tested before the stuck state: once it has dropped the bot, the next test
        // is skipped, so one level is never told as both. The summary reads the bot and must come
        // before the reset.
        if (bot_ && run.endOfGame && !closeSeen_) {
            closeSeen_ = true;
            ++levelsFinished_;
            tell_(summary(game_, *bot_, "level " + std::to_string(run.level) + " finished"));
            bot_.reset();
        }
        if (bot_ && bot_->status() == autoplay::BotStatus::stuck) {
            stuckReport_ = bot_->report();
            tell_("hayloft: autoplay stuck: " + stuckReport_);
            // Keeps the last step from giving the same level a fresh bot in this very frame.
            stuck_ = true;
            bot_.reset();
        }
        // After a win endOfGame holds this back until it is false again, so the finished level
        // gets no second bot. The next level gets one then, even if the screen was the game's all
        // along.
        if (!bot_ && inLevel && !run.endOfGame && !stuck_) {
            bot_ = newBot(game_, options_, seed_);
            closeSeen_ = false;
        }
        if (!inLevel) stuck_ = false;  // a stuck level left by hand: the next one is played again
    }

    // Held by reference, so the game must outlive this object; the options are a copy.
    core::Game& game_;
    AppOptions options_;
    std::uint32_t seed_;
    Tell tell_;
    autoplay::MenuPlayer menus_;
    std::unique_ptr<autoplay::Bot> bot_;
    bool closeSeen_ = false;
    bool stuck_ = false;
    std::string stuckReport_;
    int levelsFinished_ = 0;
    // Declared last and so destroyed first, before the members that watch() uses.
    engine::OwnedFrameListener watcher_;
};

int playHeadless(core::Game& game, const AppOptions& options, std::uint32_t seed, std::optional<double> limitMs) {
    game.botPlays = true;
    if (options.level) return playOneLevel(game, options, seed, limitMs);
    AutoplayDemo player(game, options, seed, [](const std::string& line) {
        // Lets the level summaries through and drops the stuck line, which courseResult writes to
        // standard error at the end.
        if (line.rfind("autoplay:", 0) == 0) std::cout << line << '\n';
    });
    engine::HeadlessDriver driver(game.rt);
    // Running out of time is no failure here: unless a level is stuck, courseResult returns 0.
    while (!courseOver(player) && !(limitMs && game.rt.now() >= *limitMs)) {
        if (stopRequested(game)) return 0;
        driver.stepFrames(1);
    }
    return courseResult(player);
}

bool courseOver(const AutoplayDemo& demo) { return demo.stuck() || demo.allDone(); }

int courseResult(const AutoplayDemo& demo) {
    if (demo.stuck()) {
        std::cerr << "hayloft: autoplay stuck: " << demo.stuckReport() << '\n';
        return 1;
    }
    std::cout << "autoplay: " << demo.levelsFinished() << " levels finished through the menus\n";
    return 0;
}

std::shared_ptr<AutoplayDemo> startDemo(core::Game& game, const AppOptions& options, std::uint32_t seed) {
    game.botPlays = true;
    return std::make_shared<AutoplayDemo>(game, options, seed, [](const std::string& line) { std::cerr << line << '\n'; });
}

}  // namespace app
