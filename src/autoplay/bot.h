#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "autoplay/child_input.h"
#include "autoplay/practice_seen.h"
#include "autoplay/strategy.h"
#include "autoplay/stuck_watch.h"
#include "core/game.h"

namespace autoplay {

struct BotOptions {
    double mistakes = 0;  // the chance that a pick goes to a wrong card
    std::uint32_t seed = 1;
    KeySender keys;  // when empty, the desktop controller's keys
    bool byKeys = false;  // keys alone, as on a remote build, whatever the build
};

enum class BotStatus { playing, finished, stuck };

// A player for demonstrations and play-testing. It watches the running game's state (the cards, the
// current game, the input gate, the screen) and plays one level the way a child would: a pause to think
// before each pick, then a touch on the card (or, by keys, the arrow keys to bring the hand to it and a pick
// key), now and then a wrong card, and, where it touches, a few of the celebration's balloons popped. On a
// remote build, or when told to, it presses keys only. It never calls
// the game's own operations. Its random draws are its own, so the game's draws are the same with or
// without it.
class Bot {
public:
    static constexpr int minThinkMs = 300, maxThinkMs = 1500;
    static constexpr int minBalloonMs = 100, maxBalloonMs = 400;
    static constexpr double keyIntervalMs = 150;

    Bot(core::Game& game, StrategyTable strategies, BotOptions options);
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    BotStatus status() const { return status_; }
    // Where and why it stuck, or how the level ended.
    const std::string& report() const { return report_; }
    int picks() const { return picks_; }
    int wrongPicks() const { return wrongPicks_; }
    int balloonsPopped() const { return balloonsPopped_; }
    int balloonsWanted() const { return balloonsWanted_; }
    const PracticeSeen& practiceSeen() const { return practiceSeen_; }

private:
    enum class Phase { waiting, thinking, navigating };

    void tick();
    void finishInput();
    void stop(BotStatus status, std::string report);
    void watchLevel();
    void playCards();
    core::CardRef chooseCard(const Strategy& strategy);
    void pickByTouch(const core::CardRef& card);
    void navigate();
    void playBalloons();
    void pressKey(const std::string& name);
    void tap(engine::Point point, int touchId);
    int draw(int low, int high) { return random_.range(low, high); }

    core::Game& game_;
    StrategyTable strategies_;
    BotOptions options_;
    KeySender keys_;
    bool byKeys_;
    engine::Random random_;
    StuckWatch watch_;
    engine::OwnedFrameListener listener_;
    BotStatus status_ = BotStatus::playing;
    std::string report_;
    bool levelSeen_ = false;

    Phase phase_ = Phase::waiting;
    double actAt_ = 0;
    core::CardRef target_;

    // Input to finish on the next frame: a touch to lift, a key to let go.
    std::optional<std::pair<engine::Point, int>> liftTouch_;
    std::optional<std::string> releaseKey_;

    const engine::DisplayObject* balloonSky_ = nullptr;  // the first balloon of the sky being played
    int balloonsWanted_ = 0;
    int balloonsPopped_ = 0;  // of the latest sky
    double nextBalloonAt_ = 0;

    int picks_ = 0;
    int wrongPicks_ = 0;
    PracticeSeen practiceSeen_;
};

}  // namespace autoplay
