#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game.h"
#include "support/scenario.h"

namespace menu_tests {

inline testing_support::ScenarioOptions storeProfile(core::Store store) {
    testing_support::ScenarioOptions options;
    options.profile.store = store;
    return options;
}

// Settings of a build that has pages to promote and to rate (the shipped settings name none).
inline testing_support::ScenarioOptions withStorePages(testing_support::ScenarioOptions options) {
    options.settings = [](core::SettingsRecord& settings) {
        settings.rateURL = "https://store.invalid/rate";
        settings.promoLinks = {{core::Store::googlePlay, "https://store.invalid/more/google-play"},
                               {core::Store::amazon, "https://store.invalid/more/amazon"},
                               {core::Store::iTunes, "https://store.invalid/more/app-store?id=7"}};
        settings.bramblebyURL = "https://store.invalid/brambleby";
    };
    return options;
}

// A started game on the title screen, input open.
class Menus {
public:
    explicit Menus(testing_support::ScenarioOptions options = storeProfile(core::Store::desktop)) : scenario_(options) { settle(); }
    Menus(testing_support::ScenarioOptions options, const std::filesystem::path& dataDir) : scenario_(options, dataDir) {
        settle();
    }

    core::Game& game() { return scenario_.game(); }
    testing_support::Scenario& scenario() { return scenario_; }
    double now() { return scenario_.rt().now(); }
    core::Carousel& carousel() { return game().menus.carousel; }
    core::Screen state() { return game().screenState.currentState; }
    bool open() { return game().screenState.buttonsActive; }

    // The condition is tested before the first step, so one that already holds costs no time, and
    // again after the last frame, so a wait may overrun maxMs by part of a frame.
    bool stepUntil(const std::function<bool()>& condition, double maxMs = 10000) {
        const double end = now() + maxMs;
        while (!condition()) {
            if (now() >= end) return false;
            scenario_.stepFrames(1);
        }
        return true;
    }

    // Play on the title screen, then wait until the carousel takes input.
    void toCarousel() {
        ASSERT_TRUE(scenario_.tapNamed("play").missed.empty());
        // Both checks matter, since input is open on the title too. A failed assert leaves only
        // this helper; the calling test runs on.
        ASSERT_TRUE(stepUntil([this] { return open() && state() == core::Screen::select; })) << "the carousel never armed";
    }

    void touch(engine::TouchPhase phase, double x, double y) { scenario_.driver().touch(phase, x, y); }
    // A drag along the band from the centre by dx, one move a frame, then the release.
    void drag(double dx) {
        const double x = game().screen.halfW, y = game().screen.halfH;
        touch(engine::TouchPhase::began, x, y);
        scenario_.stepFrames(1);
        // With dx 40 the moves land 10, 20, 30 and 40 from the centre.
        for (int step = 1; step <= 4; ++step) {
            touch(engine::TouchPhase::moved, x + dx * step / 4, y);
            scenario_.stepFrames(1);
        }
        touch(engine::TouchPhase::ended, x + dx, y);
        scenario_.stepFrames(1);
    }
    void tapCentre() { scenario_.tap(game().screen.halfW, game().screen.halfH); }

private:
    void settle() {
        scenario_.stepMs(4000);
    }
    testing_support::Scenario scenario_;
};

}  // namespace menu_tests
