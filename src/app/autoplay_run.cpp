#include "app/autoplay_run.h"

#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "autoplay/bot.h"
#include "engine/headless.h"
#include "engine/platform.h"

namespace app {

namespace {

std::unique_ptr<autoplay::Bot> newBot(core::Game& game, const AppOptions& options) {
    return std::make_unique<autoplay::Bot>(game, autoplay::knownStrategies(),
                                           autoplay::BotOptions{.mistakes = options.mistakes.value_or(0),
                                                                .seed = options.seed.value_or(engine::entropySeed())});
}

std::string summary(const core::Game& game, const autoplay::Bot& bot) {
    std::ostringstream line;
    line << "autoplay: " << bot.report() << ": " << bot.picks() << " picks (" << bot.wrongPicks() << " wrong), "
         << bot.balloonsPopped() << " of " << bot.balloonsWanted() << " balloons it went for popped, " << std::fixed
         << std::setprecision(1) << game.rt.now() / 1000 << " s of game time";
    return line.str();
}

}  // namespace

int playHeadless(core::Game& game, const AppOptions& options, std::optional<double> limitMs) {
    auto bot = newBot(game, options);
    engine::HeadlessDriver driver(game.rt);
    while (bot->status() == autoplay::BotStatus::playing) {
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
    std::cout << summary(game, *bot) << '\n';
    return 0;
}

class AutoplayDemo {
public:
    AutoplayDemo(core::Game& game, const AppOptions& options) : game_(game), options_(options), bot_(newBot(game, options)) {
        watcher_ = game.rt.addFrameListener([this] { watch(); });
    }
    ~AutoplayDemo() { game_.rt.removeFrameListener(watcher_); }
    AutoplayDemo(const AutoplayDemo&) = delete;
    AutoplayDemo& operator=(const AutoplayDemo&) = delete;

private:
    // Each level gets a fresh player once the last one has told how its level ended.
    void watch() {
        if (bot_->status() == autoplay::BotStatus::playing) return;
        if (!told_) {
            bool stuck = bot_->status() == autoplay::BotStatus::stuck;
            std::cerr << (stuck ? "hayloft: autoplay stuck: " + bot_->report() : summary(game_, *bot_)) << '\n';
            told_ = true;
        }
        if (game_.screenState.currentState == core::Screen::game) return;  // a stuck level is left by hand
        bot_ = newBot(game_, options_);
        told_ = false;
    }

    core::Game& game_;
    AppOptions options_;
    std::unique_ptr<autoplay::Bot> bot_;
    bool told_ = false;
    engine::FrameListenerHandle watcher_;
};

std::shared_ptr<AutoplayDemo> startDemo(core::Game& game, const AppOptions& options) {
    return std::make_shared<AutoplayDemo>(game, options);
}

}  // namespace app
