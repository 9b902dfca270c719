/*
 * Carries a choice game from armed input to the win: a pick arrives by touch or key, the card pops
 * and speaks, then hops, or falls if wrong. Steps are chained through tween completions, so each
 * starts where the last one ended. A card's touch listener doubles as the sign that it still takes
 * picks, and its y compared with initY tells whether it still rests in its row. equationWin clears
 * the scene and hands over to the praise.
 */
#include "games/choices/choice_motion.h"

#include <algorithm>

#include "content/channels.h"
#include "core/input_gate.h"
#include "effects/particles.h"
#include "level/cursor.h"
#include "level/good_job.h"
#include "level/instructions.h"
#include "games/cards/card_motion.h"
#include "games/cards/pick_light.h"
#include "games/help/step_in.h"
#include "level/sound_player.h"

namespace games {

namespace {

constexpr double remoteGateMs = 700;
constexpr double settleScale = 1.15;
constexpr double fallMs = 500;
constexpr double fallToY = 800;
constexpr int spinRange = 400;
constexpr double winFadeMs = 700;

void scaleTo(core::Game& game, const engine::Ref<engine::DisplayObject>& object, double scale, engine::Easing easing,
             std::function<void()> done = nullptr) {
    if (!object) return;
    game.rt.tweenTo(object, {.values = {.xScale = scale, .yScale = scale}, .time = popMs, .easing = easing, .onComplete = std::move(done)});
}

void fadeOut(core::Game& game, const engine::Ref<engine::DisplayObject>& object, double ms, bool setAtEnd = false) {
    if (!object) return;
    // Left empty unless setAtEnd is asked for, in which case alpha is also written as exactly 0
    // when the fade completes.
    std::function<void()> done;
    if (setAtEnd) done = [object] { if (object) object->alpha = 0; };
    game.rt.tweenTo(object, {.values = {.alpha = 0}, .time = ms, .easing = engine::Easing::outExpo, .onComplete = done});
}

engine::Ref<engine::DisplayObject> asObject(const engine::Ref<engine::Group>& group) { return group; }

bool showsPictures(const core::Game& game) {
    if (game.options.gameplayMode() == core::GameplayMode::sequence) return true;
    if (game.options.gameplayMode() != core::GameplayMode::question) return false;
    auto ask = game.options.question().ask();
    // howManyAre shows pictures only in even-numbered games; the other three kinds show them in
    // every game.
    return ask == core::Ask::howMany || ask == core::Ask::applesToMake || ask == core::Ask::applesToTakeAway ||
           (ask == core::Ask::howManyAre && game.levelRun.curGame % 2 == 0);
}

}  // namespace

bool isPickKey(const input::GameKey& key) {
    static constexpr const char* ignored[] = {"back", "left", "right", "up", "down", "buttonY", "mediaPlayPause", "menu"};
    // This is a list of exclusions, so a key not named here picks a card. Releases are refused,
    // which gives one pick per press.
    return key.pressed && std::none_of(std::begin(ignored), std::end(ignored), [&](const char* name) { return key.keyName == name; });
}

void armChoiceInput(core::Game& game, PickHandler handler) {
    game.rt.afterFor(game.layers.cardGroup, armDelayMs, [&game, handler] {
        for (const auto& card : game.cardGame.cards) {
            if (!card->object) continue;
            // The listener sits on the card's own picture, so it holds the card weakly; a touch
            // that comes after the card is gone finds nothing to pick.
            std::weak_ptr<core::Card> weak = card;
            card->object->setTouchListener([&game, handler, weak](const engine::TouchEvent& event) {
                auto picked = weak.lock();
                // The touch path passes the pick on without testing buttonsActive, unlike the key
                // path below, so the handler can be called while the gate is closed.
                if (event.phase == engine::TouchPhase::began && picked) handler(game, picked, false);
                return true;
            });
        }
        auto keys = game.rt.own(input::listenForGameKeys(game, [&game, handler](const input::GameKey& key) {
            if (!game.screenState.buttonsActive || !isPickKey(key)) return;
            auto card = game.cursorState.targetCard;
            // A key pick needs the touch listener too, so stopTaking closes a card to both kinds
            // of input at once.
            if (card && card->object && card->object->touchListener()) handler(game, card, true);
        }));
        // The list owns the listener from here on, which keeps the keys heard after this callback
        // returns.
        if (keys) game.cardGame.gameKeyListeners.push_back(std::move(keys));
        if (!game.isRemote()) {
            core::makeButtonsActive(game);
            return;
        }
        game.rt.afterFor(game.layers.cardGroup, remoteGateMs, [&game] { core::makeButtonsActive(game); });
    });
}

void acceptPick(core::Game& game) {
    level::silenceInstruction(game);
    if (game.keysInUse()) level::hideCursorForPick(game);
    core::makeButtonsInactive(game);
    auto& cards = game.cardGame;
    // The slide-in is dropped before x is set; a tween still running would move the group away
    // from its target again.
    cards.cardTrans.reset();
    if (game.layers.cardGroup) game.layers.cardGroup->x = cards.cardGroupTargetX;
}

void stopTaking(core::Card& card) {
    if (card.object) card.object->setTouchListener(nullptr);
}

void stopTakingAll(core::Game& game) {
    for (auto& card : game.cardGame.cards) stopTaking(*card);
}

void hopCard(core::Game& game, const core::CardRef& card, bool sounded, std::function<void()> onLanding) {
    if (!card->object) return;
    if (sounded) level::playReservedChannel(game, game.sounds.cardHopSound, content::channel::hop);
    auto hop = [&game](const engine::Ref<engine::DisplayObject>& object, std::function<void()> landed) {
        if (!object) return;
        // Each part hops from its own y. With the 20 up and 25 down of the header, a card at 300
        // rises to 280 and lands at 305. It therefore no longer matches initY, and
        // fadeRestingCards passes it over.
        double y = object->y;
        game.rt.tweenTo(object, {.values = {.y = y - hopUp},
                                 .time = hopMs,
                                 .easing = engine::Easing::outExpo,
                                 .onComplete = [&game, object, landed] {
                                     if (!object) return;
                                     game.rt.tweenTo(object, {.values = {.y = object->y + hopDown},
                                                              .time = hopMs,
                                                              .easing = engine::Easing::inExpo,
                                                              .onComplete = landed});
                                 }});
    };
    // The digits hop without a callback, so onLanding runs once, from the card's picture, and a
    // card without digits still lands.
    hop(card->textGroup, nullptr);
    hop(card->object, std::move(onLanding));
}

void popCard(core::Game& game, const core::CardRef& card, PopSteps steps) {
    // The card's voice will cut the question off: a part of it not begun by now has no place after the pick.
    level::cancelQuestionAudio(game);
    lightCard(game, card);
    scaleTo(game, card->textGroup, popScale, engine::Easing::inExpo);
    // The picture's tween drives the later steps while the digits just keep pace. A card without a
    // picture does not speak, and none of the steps run.
    scaleTo(game, card->object, popScale, engine::Easing::inExpo, [&game, card, steps] {
        level::silenceInstruction(game);
        level::playReservedChannel(game, card->sound, content::takeCardChannel(game.tunables));
        // Called right after the word starts and before the card settles.
        if (steps.atVoice) steps.atVoice();
        scaleTo(game, card->textGroup, settleScale, engine::Easing::outExpo);
        if (!steps.hop) {
            scaleTo(game, card->object, settleScale, engine::Easing::outExpo);
            return;
        }
        scaleTo(game, card->object, settleScale, engine::Easing::outExpo, [&game, card, steps] {
            // Runs when the settling is complete, just before the hop sound and the rise.
            if (steps.beforeHop) steps.beforeHop();
            hopCard(game, card, true, steps.onLanding);
        });
    });
}

void equationWrong(core::Game& game, const core::CardRef& card) {
    // One spin value is drawn for card, digits and cross, so the three turn together.
    double spin = game.rt.random().range(-spinRange, spinRange);
    if (card->xImage) card->xImage->alpha = 1;
    std::vector<engine::Ref<engine::DisplayObject>> parts{card->object, card->textGroup, card->xImage};
    std::vector<double> restYs;
    // A missing part gets a 0 so that restYs keeps the same indexes as parts; settle skips that
    // entry.
    for (const auto& part : parts) restYs.push_back(part ? part->y : 0);
    // settle brings the card back to this y, so afterwards it counts as at rest again and only its
    // alpha of 0 marks it as gone.
    card->initY = card->object ? card->object->y : card->initY;
    auto settle = [parts, restYs] {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i]) continue;
            parts[i]->alpha = 0;
            parts[i]->rotation = 0;
            parts[i]->y = restYs[i];
        }
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        // The parts fall for the same time, so settle is attached once, to the cross as the last
        // entry. It restores all three, and needs the card to have an xImage to run.
        bool last = i + 1 == parts.size();
        // With calm motion the parts drop straight down. Alpha is held at 1 so that they stay
        // visible until settle hides them.
        game.rt.tweenTo(parts[i], {.values = {.y = fallToY, .rotation = game.savedData.calmMotion ? 0.0 : spin, .alpha = 1},
                                   .time = fallMs,
                                   .easing = engine::Easing::inExpo,
                                   .onComplete = last ? std::function<void()>(settle) : nullptr});
    }
    // Called as the fall starts, not when it ends.
    wrongPickSeen(game);
}

void starBurst(core::Game& game, engine::Point point) {
    effects::newEmitter(game, {.image = "Images/starParticle.png", .width = 32, .height = 32, .count = 10, .x = point.x,
                               .y = point.y, .red = 252, .green = 234, .blue = 27});
}

void fadeRestingCards(core::Game& game) {
    for (const auto& card : game.cardGame.cards) {
        // Exact comparison works because a card nobody moved still holds the very value stored in
        // initY; a hopped or falling card differs.
        if (!card->object || card->object->y != card->initY) continue;
        fadeOut(game, card->object, restFadeMs);
        fadeOut(game, card->textGroup, restFadeMs);
    }
}

void hideCard(core::Card& card) {
    if (card.object) card.object->alpha = 0;
    if (card.textGroup) card.textGroup->alpha = 0;
}

void equationWin(core::Game& game) {
    if (game.keysInUse() && game.cursorState.cursor) {
        game.rt.tweenTo(game.cursorState.cursor, {.values = {.alpha = 0}, .time = 100});
    }
    if (game.options.gameplayMode() == core::GameplayMode::question) {
        level::playReservedChannel(game, game.sounds.shortClapSound, content::channel::gameWonClap);
    }
    fadeOut(game, game.texts.questionText, winFadeMs, true);
    fadeOut(game, game.texts.questionTextTwo, winFadeMs, true);
    auto& run = game.levelRun;
    run.countTime.reset();
    // Fading the group takes the cards in it along, so they need no tweens of their own.
    fadeOut(game, asObject(game.layers.cardGroup), winFadeMs);
    if (game.options.gameplayMode() == core::GameplayMode::equation) {
        fadeOut(game, asObject(game.layers.equationGroup), winFadeMs);
        fadeOut(game, game.choices.pictures.howManyBackground, winFadeMs);
        fadeOut(game, asObject(game.layers.dotsGroup), winFadeMs);
    } else if (showsPictures(game)) {
        for (const auto& picture : game.choices.pictures.howManyImages) fadeOut(game, picture, winFadeMs);
        fadeOut(game, game.choices.pictures.howManyBackground, winFadeMs);
    }
    // Starts at once, while the fades above are still running.
    level::goodJobSequence(game);
}

}  // namespace games
