/*
 * Carries out the steps of a card round through the shared game state. The question lines are
 * placed off screen, slide in with the card group, and input is armed on timers tied to that
 * group. finishSlide relies on the target and the slide handle that slideInCards stored. Separate
 * steps fade the lines, burst stars from a card and drop the idle clock.
 */
#include "games/card_game.h"

#include <array>
#include <algorithm>

#include "content/channels.h"
#include "content/records.h"
#include "core/input_gate.h"
#include "effects/particles.h"
#include "games/cards/card_motion.h"
#include "level/slide_in.h"
#include "core/look.h"

namespace games {

namespace {

constexpr double remoteGateDelayMs = 700;
constexpr int starCount = 10;
constexpr double starSize = 32;

const std::array<std::string, 8> nonPickKeys{"back", "left", "right", "up", "down", "buttonY", "mediaPlayPause", "menu"};

void replaceAll(std::string& line, const std::string& from, const std::string& to) {
    // The search resumes past the inserted text, so a replacement is never itself replaced.
    for (auto at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
        line.replace(at, from.size(), to);
}

void fadeIn(core::Game& game, const engine::Ref<engine::DisplayObject>& object) {
    if (object) game.rt.tweenTo(object, {.values = {.alpha = 1}, .time = core::fadeMs, .easing = engine::Easing::outExpo});
}

}  // namespace

// Works by exclusion: a name missing from nonPickKeys counts as a pick, so a new key that must not
// pick has to be added there.
bool isPickKey(const std::string& keyName) {
    return std::find(nonPickKeys.begin(), nonPickKeys.end(), keyName) == nonPickKeys.end();
}

std::string deviceWording(const core::Game& game, std::string line) {
    if (!game.keysInUse()) return line;
    replaceAll(line, "Touch", "Pick");
    replaceAll(line, "touch", "pick");
    return line;
}

void showQuestionLines(core::Game& game, const std::string& first, const std::string& second) {
    auto& texts = game.texts;
    for (const auto& [line, words] : {std::pair{texts.questionText, first}, std::pair{texts.questionTextTwo, second}}) {
        if (!line) continue;
        line->x = core::offScreenX;
        line->setText(words);
        line->anchorX = line->anchorY = 0.5;
        // Needed after a won round, since fadeOutQuestionLines leaves the lines at alpha 0.
        line->alpha = 1;
    }
}

void slideInCards(core::Game& game) {
    auto& state = game.cardGame;
    auto& group = game.layers.cardGroup;
    group->x = core::offScreenX;
    state.cardGroupTargetX = game.screen.halfW + game.options.cardOptions->offsetX;
    // The completion callback clears cardTrans, so a held handle means the group is still moving;
    // finishSlide tests just that.
    state.cardTrans = game.rt.own(level::slideInTo(game, group, state.cardGroupTargetX, [&game] { game.cardGame.cardTrans.reset(); }));
    for (const auto& line : {game.texts.questionText, game.texts.questionTextTwo}) {
        // These slides are not kept, so finishSlide moves the group and leaves the lines sliding.
        if (line) level::slideInTo(game, line, game.screen.halfW);
    }
    if (!game.isRemote()) fadeIn(game, game.layers.backButton);
}

void finishSlide(core::Game& game) {
    auto& state = game.cardGame;
    if (!state.cardTrans) return;
    state.cardTrans.reset();
    if (game.layers.cardGroup) game.layers.cardGroup->x = state.cardGroupTargetX;
}

void armInput(core::Game& game, std::function<void()> attachCards, std::function<void(const input::GameKey&)> onKey) {
    auto group = game.layers.cardGroup;
    auto openInput = [&game, group, onKey] {
        core::makeButtonsActive(game);
        if (auto keys = game.rt.own(input::listenForGameKeys(game, onKey, engine::Ref<engine::DisplayObject>(group))))
            game.cardGame.gameKeyListeners.push_back(std::move(keys));
    };
    // Counted from this call, a remote device gets its cards at 550 ms and its keys at 550 + 700 =
    // 1250 ms. Both timers are set for the group captured here, not one the layers may hold later.
    game.rt.afterFor(group, armDelayMs, [&game, group, attachCards, openInput] {
        attachCards();
        if (!game.isRemote()) return openInput();
        game.rt.afterFor(group, remoteGateDelayMs, openInput);
    });
}

void fadeOutQuestionLines(core::Game& game) {
    for (const auto& line : {game.texts.questionText, game.texts.questionTextTwo}) {
        if (line) game.rt.tweenTo(line, {.values = {.alpha = 0}, .time = core::fadeMs, .easing = engine::Easing::outExpo});
    }
}

void starBurst(core::Game& game, const engine::DisplayObject& card) {
    // The card's own origin in content coordinates, so the burst lands on the card even while its
    // group is shifted.
    auto at = card.localToContent({0, 0});
    effects::newEmitter(game, {.image = "Images/starParticle.png",
                               .width = starSize,
                               .height = starSize,
                               .count = starCount,
                               .x = at.x,
                               .y = at.y,
                               .red = 252,
                               .green = 234,
                               .blue = 27});
}

void stopIdleClock(core::Game& game) {
    auto& clock = game.levelRun.countTime;
    clock.reset();
}

}  // namespace games
