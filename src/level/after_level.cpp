/*
 * Plays the carousel scene after a first completion as a chain of timed steps that fire carousel
 * hooks and schedule one another. The pending step is held in levelRun.endGameTimer. Once the star
 * has settled, the chain either ends there or goes on to wake the next character, and its last
 * step raises levelRun.startNextLevel.
 */
#include "level/after_level.h"

#include <functional>

#include "content/channels.h"
#include "level/sound_player.h"

namespace level {

namespace {

// From the star pop (1600 ms into the close) on.
constexpr double starPopDelayMs = 500;
// Counted from the star pop, the steps fall at 500 ms (settle), 1500 (step to next), 2000 (snoring
// stops), 2250 (wake), 2350 (eyes open) and 3350 (next level).
constexpr double beforeStepMs = 1000;
constexpr double stepMs = 500;
constexpr double snoreFadeMs = 250;
constexpr double wakeJoltMs = 100;
constexpr double beforeNextLevelMs = 1000;

// One handle serves the whole chain, so a step may schedule only one successor: a second call
// would replace the first one's handle.
void then(core::Game& game, double ms, std::function<void()> step) {
    game.levelRun.endGameTimer = game.rt.own(game.rt.after(ms, std::move(step)));
}

void startNextLevel(core::Game& game) { game.levelRun.startNextLevel = true; }

void openEyes(core::Game& game) {
    auto& run = game.levelRun;
    run.endOfGame = false;
    run.endZZZ = false;
    core::callHook(game.hooks.carousel.nextOpensEyes);
    then(game, beforeNextLevelMs, [&game] { startNextLevel(game); });
}

void wake(core::Game& game) {
    level::playReservedChannel(game, game.sounds.completedSound, content::channel::hop);
    core::callHook(game.hooks.carousel.nextWakes);
    then(game, wakeJoltMs, [&game] { openEyes(game); });
}

void stopSnoring(core::Game& game) {
    game.levelRun.endZZZ = true;
    core::callHook(game.hooks.carousel.nextStopsSnoring);
    then(game, snoreFadeMs, [&game] { wake(game); });
}

void stepToNext(core::Game& game) {
    core::callHook(game.hooks.carousel.stepToNext);
    then(game, stepMs, [&game] { stopSnoring(game); });
}

bool nextCharacterSleeps(const core::Game& game) {
    auto next = carouselItemLevel(game, 1);
    // Whether there is a next level is tested first, because its number indexes progress.levels.
    return next && !game.progress.levels[*next].completed && game.levelRun.nextCharLocked;
}

void afterStarPop(core::Game& game) {
    auto& run = game.levelRun;
    core::callHook(game.hooks.carousel.starSettle);
    if (nextCharacterSleeps(game)) {
        then(game, beforeStepMs, [&game] { stepToNext(game); });
        return;
    }
    // The chain stops here, so the flags that openEyes clears on the longer route are cleared now.
    run.endGameTimer.reset();
    run.endOfGame = false;
    run.endZZZ = false;
}

}  // namespace

// An installed itemLevel hook decides alone. Without it the levels count as neighbours: level 1
// with offset -1 gives 0, which is out of range, so none.
std::optional<int> carouselItemLevel(const core::Game& game, int offset) {
    if (game.hooks.carousel.itemLevel) return game.hooks.carousel.itemLevel(offset);
    int level = game.levelRun.level + offset;
    if (level < 1 || level > core::LevelRunState::totalLevels) return std::nullopt;
    return level;
}

void startAfterLevelSequence(core::Game& game) {
    auto& run = game.levelRun;
    const auto& pops = game.sounds.popSounds;
    if (!pops.empty()) level::playReservedChannel(game, pops[1], content::channel::levelStarPop);
    run.levelNotCompleted = false;
    // The hook runs after levelNotCompleted is cleared but before levelCompleted is, so it can
    // still read the latter.
    core::callHook(game.hooks.carousel.starPop);
    run.levelCompleted = false;
    then(game, starPopDelayMs, [&game] { afterStarPop(game); });
}

}  // namespace level
