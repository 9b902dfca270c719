/*
 * Plays a level by queueing touches or keys from a frame listener. Each tick first ends the press
 * of the tick before, then checks whether the level is over or stuck, then may tap a balloon, and
 * last may act on a card. The press in progress, held in liftTouch_ or releaseKey_, is shared, so
 * a balloon tapped in a tick holds the card play back until the next. A pick passes from waiting
 * to thinking and, by keys, on to navigating. Once stop() has set a final status, later ticks do
 * nothing.
 */
#include "autoplay/bot.h"

#include <algorithm>
#include <cmath>

#include "autoplay/hand_path.h"

namespace autoplay {

namespace {

constexpr int cardTouchId = 0;
constexpr int balloonTouchId = 1;

// The borders are strict: a point exactly on an edge is out of view.
bool inView(const core::Game& game, engine::Point point) {
    const auto& screen = game.screen;
    return point.x > screen.screenOriginX && point.x < screen.screenEdgeX && point.y > screen.screenOriginY &&
           point.y < screen.screenEdgeY;
}

}  // namespace

Bot::Bot(core::Game& game, StrategyTable strategies, BotOptions options)
    : game_(game), strategies_(std::move(strategies)), options_(options),
      keys_(options_.keys ? options_.keys : controllerKeys(game)), byKeys_(options.byKeys || game.isRemote()),
      random_(options.seed),
      watch_(game.rt.now()) {
    // The listener captures this, which is why its handle is a member and the bot cannot be
    // copied.
    listener_ = game_.rt.own(game_.rt.addFrameListener([this] { tick(); }));
}

void Bot::tick() {
    if (status_ != BotStatus::playing) return;
    finishInput();
    practiceSeen_.watch(game_);
    watchLevel();
    // watchLevel() may just have stopped the bot; without this second look it could still queue a
    // press for a level that has ended.
    if (status_ != BotStatus::playing) return;
    playBalloons();
    playCards();
}

void Bot::stop(BotStatus status, std::string report) {
    status_ = status;
    report_ = std::move(report);
}

void Bot::finishInput() {
    // The release repeats the point and id of its press, so it ends that same touch.
    if (liftTouch_) releaseAt(game_, liftTouch_->first, liftTouch_->second);
    if (releaseKey_) keys_(*releaseKey_, false);
    liftTouch_.reset();
    releaseKey_.reset();
}

void Bot::watchLevel() {
    const auto& run = game_.levelRun;
    bool inLevel = game_.screenState.currentState == core::Screen::game;
    if (inLevel) levelSeen_ = true;
    // A won level's close begins (and its progress is saved) while its screen is still up.
    if (levelSeen_ && run.endOfGame && run.levelCompleted) {
        stop(BotStatus::finished, "level " + std::to_string(run.level) + " finished");
        return;
    }
    // Another screen means the level has closed only after it was once seen open; before that the
    // bot is still waiting for it.
    if (levelSeen_ && !inLevel) {
        if (run.levelCompleted) {
            stop(BotStatus::finished, "level " + std::to_string(run.level) + " finished");
        } else {
            stop(BotStatus::stuck, whereInLevel(game_) + ": the level closed without being won");
        }
        return;
    }
    if (!run.setUpFailure.empty()) return stop(BotStatus::stuck, run.setUpFailure);
    if (auto stuck = watch_.check(game_)) stop(BotStatus::stuck, *stuck);
}

void Bot::tap(engine::Point point, int touchId) {
    pressAt(game_, point, touchId);
    liftTouch_ = {point, touchId};
}

void Bot::pressKey(const std::string& name) {
    keys_(name, true);
    releaseKey_ = name;
}

core::CardRef Bot::chooseCard(const Strategy& strategy) {
    core::CardRef right = strategy.rightCard(game_);
    // With mistakes at 0.1, a draw of 0.05 goes on to look for a wrong card and a draw of 0.1 or
    // more keeps the right one.
    if (random_.unit() >= options_.mistakes) return right;
    std::vector<core::CardRef> candidates = strategy.pickableCards ? strategy.pickableCards(game_) : cardsOnScreen(game_);
    // The right card is taken out so that a mistake is a real one; when nothing else is left, the
    // right card is picked after all.
    std::erase_if(candidates, [&](const core::CardRef& card) { return card == right || !card || !card->object; });
    if (candidates.empty()) return right;
    // The draw counts from 1: a draw of 1 takes candidates[0], and 3 takes candidates[2].
    return candidates[static_cast<std::size_t>(draw(1, static_cast<int>(candidates.size())) - 1)];
}

void Bot::playCards() {
    if (liftTouch_ || releaseKey_) return;  // one press at a time
    bool open = game_.screenState.currentState == core::Screen::game && game_.screenState.buttonsActive;
    // A closed gate or an empty board drops a pick that was being thought over or steered to;
    // thinking starts afresh afterwards.
    if (!open || game_.cardGame.cards.empty()) {
        phase_ = Phase::waiting;
        return;
    }
    auto strategy = strategies_.find(game_.options.gameplayMode());
    if (strategy == strategies_.end()) {
        return stop(BotStatus::stuck, whereInLevel(game_) + ": the bot has not been taught the " +
                                          kindName(game_.options.gameplayMode()) + " game");
    }
    double now = game_.rt.now();
    switch (phase_) {
        case Phase::waiting:
            // No right card means there is nothing to do yet, as while a matching pair is being
            // judged, so the pause to think does not start.
            if (!strategy->second.rightCard(game_)) return;
            phase_ = Phase::thinking;
            actAt_ = now + draw(minThinkMs, maxThinkMs);
            return;
        case Phase::thinking: {
            if (now < actAt_) return;
            // The card is chosen after the pause, not before it, so the choice fits the board as
            // it is now.
            target_ = chooseCard(strategy->second);
            if (!target_ || !target_->object) {
                phase_ = Phase::waiting;
                return;
            }
            ++picks_;
            // Nothing has been pressed since the choice, so asking the strategy again shows
            // whether a mistake was made.
            if (target_ != strategy->second.rightCard(game_)) ++wrongPicks_;
            if (!byKeys_) {
                pickByTouch(target_);
                return;
            }
            phase_ = Phase::navigating;
            // The first key needs no wait; the interval applies between the keys that follow.
            actAt_ = now;
            navigate();
            return;
        }
        case Phase::navigating:
            if (now >= actAt_) navigate();
            return;
    }
}

void Bot::pickByTouch(const core::CardRef& card) {
    tap(canvasCentre(*card->object), cardTouchId);
    phase_ = Phase::waiting;
}

// Presses at most one key a call. The path is worked out again each time from where the hand is,
// so a hand that did not move as expected is still steered to the target.
void Bot::navigate() {
    const core::CardRef& current = game_.cursorState.targetCard;
    if (!target_ || !target_->object) {
        phase_ = Phase::waiting;
        return;
    }
    if (!current) {
        // The hand is not on the board yet (a game's start places it a moment after its cards).
        actAt_ = game_.rt.now() + keyIntervalMs;
        return;
    }
    if (current == target_) {
        pressKey(pickKeyName());
        phase_ = Phase::waiting;
        return;
    }
    auto path = handPath(game_, target_);
    if (path && !path->empty()) {
        pressKey(keyName(path->front()));
        actAt_ = game_.rt.now() + keyIntervalMs;
        return;
    }
    stop(BotStatus::stuck, whereInLevel(game_) + ": the hand cannot be brought to the card the bot wants");
}

void Bot::playBalloons() {
    const auto& balloons = game_.celebration.balloons;
    // A remote has nothing to pop them with: they float away by themselves.
    if (balloons.empty() || byKeys_) {
        balloonSky_ = nullptr;
        return;
    }
    double now = game_.rt.now();
    // A new sky is known by the address of its first balloon, and gets its own quota and first
    // pause.
    if (balloonSky_ != balloons.front().object.get()) {
        balloonSky_ = balloons.front().object.get();
        // The quota runs from none to all: with five balloons a draw of 0.5 gives 2.5, rounded to
        // 3, and 0.05 gives 0.25, rounded to 0.
        balloonsWanted_ = static_cast<int>(std::lround(random_.unit() * static_cast<double>(balloons.size())));
        nextBalloonAt_ = now + draw(minBalloonMs, maxBalloonMs);
    }
    balloonsPopped_ = static_cast<int>(std::count_if(balloons.begin(), balloons.end(), [](const auto& b) { return b.popped; }));
    if (balloonsPopped_ >= balloonsWanted_ || now < nextBalloonAt_ || liftTouch_) return;
    // The balloon nearest the top goes first: it is the next to float away.
    const core::Balloon* chosen = nullptr;
    for (const auto& balloon : balloons) {
        // Balloons still below the screen or already past its edge are passed over, as a touch
        // there would be off the view.
        if (balloon.popped || !balloon.object || !inView(game_, canvasCentre(*balloon.object))) continue;
        if (!chosen || balloon.object->y < chosen->object->y) chosen = &balloon;
    }
    if (!chosen) return;
    tap(canvasCentre(*chosen->object), balloonTouchId);
    nextBalloonAt_ = now + draw(minBalloonMs, maxBalloonMs);
}

}  // namespace autoplay
