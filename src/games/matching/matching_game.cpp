/*
 * Runs a board of picture pairs from the deal to the win. A pick goes through MatchingTap, which
 * queues the card's id in the board's chosen list, takes its tap away and starts an animation;
 * once that has settled, CheckForMatch counts it and judges the two oldest ids. A match hops,
 * bursts and adds to the found pairs, and the last one ends the game; a mismatch goes back to
 * rest. Picks and settled animations have separate counters, turnedNum2 and turnedNum, so a new
 * pair can be begun while the one before is still moving.
 */
#include "games/matching/matching_game.h"

#include <algorithm>

#include "content/channels.h"
#include "content/records.h"
#include "games/card_game.h"
#include "games/cards/card_float.h"
#include "games/cards/card_turn.h"
#include "games/cards/peek_button.h"
#include "games/cards/pick_light.h"
#include "games/help/step_in.h"
#include "games/matching/deal.h"
#include "games/pick_report.h"
#include "level/cursor.h"
#include "level/good_job.h"
#include "engine/forget.h"
#include "games/cards/card_motion.h"
#include "core/look.h"
#include "level/instructions.h"
#include "level/sound_player.h"

namespace games {

namespace {

constexpr double settledScale = 1.15;
constexpr double putDownMs = 100;
constexpr double showMeCursorMs = 150;
constexpr double traditionalCursorMs = 150;  // after the card starts to float
constexpr double wrongPairTurnMs = 50;
constexpr double settleBackMs = 100;
constexpr double cursorAfterJudgementMs = 100;
constexpr double hintsResumeMs = 350;
constexpr double peekButtonWidth = 53;
constexpr double peekButtonHeight = 59;
constexpr double peekButtonInset = 43;
constexpr double peekButtonDrop = 36;
constexpr double peekButtonTilt = -15;

void showCursorAfter(core::Game& game, double ms) {
    if (game.keysInUse()) afterOnCards(game, ms, [&game] { level::showCursor(game); });
}

void scaleTo(core::Game& game, const core::CardRef& card, double scale, double ms, engine::Easing easing,
             std::function<void()> done = {}) {
    if (!card->object) return;
    game.rt.tweenTo(card->object, {.values = {.xScale = scale, .yScale = scale}, .time = ms, .easing = easing,
                                   .onComplete = std::move(done)});
}

// The listener sits on the card's own object, so it holds the card weakly: a strong reference
// would make card and object keep each other alive. The pick happens as the touch begins; the
// later phases return true and do nothing.
void attachMatchingTap(core::Game& game, const core::CardRef& card) {
    if (!card || !card->object) return;
    std::weak_ptr<core::Card> weak = card;
    card->object->setTouchListener([&game, weak](const engine::TouchEvent& event) {
        if (event.phase != engine::TouchPhase::began) return true;
        if (auto picked = weak.lock()) MatchingTap(game, picked);
        return true;
    });
}

void makePeekButton(core::Game& game) {
    auto& button = game.cardGame.peekButton;
    button = game.rt.newImage(game.rt.stage(), "Images/UI/peekButton.png", peekButtonWidth, peekButtonHeight);
    button->name = "peekButton";
    button->x = game.screen.screenEdgeX - peekButtonInset;
    button->y = game.screen.screenOriginY + peekButtonDrop;
    button->rotation = peekButtonTilt;
    button->alpha = 0;
    button->setTouchListener([&game](const engine::TouchEvent& event) { return peek(game, event); });
    if (!game.isRemote())
        game.rt.tweenTo(button, {.values = {.alpha = 1}, .time = core::fadeMs, .easing = engine::Easing::outExpo});
}

// The first card of the pair lies down again when the second is picked.
void putDown(core::Game& game, int id) {
    stopFloating(game, id);
    auto card = cardInSlot(game, id);
    if (!card || !card->object) return;
    game.rt.tweenTo(card->object, {.values = {.y = card->initY, .rotation = 0.0}, .time = putDownMs,
                                   .easing = engine::Easing::outExpo});
}

void playWord(core::Game& game, const core::CardRef& card) {
    level::playReservedChannel(game, card->sound, content::takeCardChannel(game.tunables));
}

// Traditional mode: the card turns over, says its word, pops and settles; a first card then floats.
void turnPicked(core::Game& game, const core::CardRef& card, bool first) {
    level::playReservedChannel(game, game.sounds.flipSound, content::channel::cardFlip);
    turnCard(game, card, CardSide::face, false, [&game, card, first] {
        playWord(game, card);
        if (!card->object) return;
        game.rt.tweenFrom(card->object, {.values = {.xScale = popScale, .yScale = popScale}, .time = popMs,
                                         .easing = engine::Easing::inExpo, .onComplete = [&game, card, first] {
            // The second pick may have come while this card was turning, so being first is tested
            // afresh. If A is picked and then B before A's pop ends, turnedNum2 is 2 and B's id is
            // at the back of chosen, so A settles without floating.
            const auto& board = game.kindState.matching();
            bool stillFirst = first && board.turnedNum2 == 1 && !board.chosen.empty() && board.chosen.back() == card->id;
            scaleTo(game, card, settledScale, popMs, engine::Easing::outExpo, [&game] { CheckForMatch(game); });
            if (!stillFirst) return;
            afterOnCards(game, floatDelayMs, [&game, card] { startFloating(game, card->id); });
            showCursorAfter(game, floatDelayMs + traditionalCursorMs);
        }});
    });
}

// Every face is up already: the card says its word, pops and settles, and is judged after the wrong-pair
// time of the last wrong pair.
void popShownCard(core::Game& game, const core::CardRef& card, bool first) {
    lightCard(game, card);
    playWord(game, card);
    scaleTo(game, card, popScale, popMs, engine::Easing::inExpo, [&game, card] {
        scaleTo(game, card, settledScale, popMs, engine::Easing::outExpo);
        afterOnCards(game, game.tunables.showCardsDelay, [&game] { CheckForMatch(game); });
    });
    card->face = true;
    if (first) {
        afterOnCards(game, floatDelayMs, [&game, card] { startFloating(game, card->id); });
        showCursorAfter(game, showMeCursorMs);
    }
    level::playReservedChannel(game, game.sounds.flipSound, content::channel::cardFlip);
}

void wrongPair(core::Game& game, const core::CardRef& a, const core::CardRef& b) {
    // With every face up a wrong pair is a wrong pick; with the faces down it is how the child finds them.
    if (game.options.gameplayMode() == core::GameplayMode::showMeMatching) wrongPickSeen(game);
    auto& tunables = game.tunables;
    // Pair numbers start at 1 and the table at 0: for cards of pairs 2 and 5 the larger, 5, picks
    // entry 4. The value is stored before the branches because the face-down one waits by it, and
    // popShownCard uses it for later picks.
    tunables.showCardsDelay = tunables.showCardsDelayNum[static_cast<std::size_t>(std::max(a->pair, b->pair) - 1)];
    if (!game.kindState.matching().showAllCards) {
        stopCardFloat(game);
        afterOnCards(game, tunables.showCardsDelay, [&game, a, b] {
            for (const auto& card : {a, b}) {
                if (!card->object) continue;
                // The card is narrowed almost to a line before showBack runs, so the change of
                // side happens while its picture can hardly be seen.
                game.rt.tweenTo(card->object, {.values = {.xScale = 0.01, .yScale = 1.0}, .time = wrongPairTurnMs,
                                               .easing = engine::Easing::outExpo,
                                               .onComplete = [&game, card] { showBack(game, card); }});
            }
        });
        showCursorAfter(game, tunables.showCardsDelay + cursorAfterJudgementMs);
    } else {
        // Shown by a peek, the pair stays a face for the peek's closing to turn back with the others; in
        // show-me every face stays up, and the pair is only put down.
        bool peeked = game.options.gameplayMode() == core::GameplayMode::traditionalMatching;
        for (const auto& card : {a, b}) {
            // MatchingTap took the listener off at the pick; without a new one the card could not
            // be chosen again, by touch or by key.
            attachMatchingTap(game, card);
            card->face = peeked;
            scaleTo(game, card, 1, settleBackMs, engine::Easing::outExpo);
        }
        showCursorAfter(game, cursorAfterJudgementMs);
    }
    stopFloating(game, a->id);
    stopFloating(game, b->id);
}

void won(core::Game& game) {
    stopIdleClock(game);
    game.cardGame.automaticPeekTimer.reset();
    level::playReservedChannel(game, game.sounds.shortClapSound, content::channel::gameWonClap);
    fadeOutQuestionLines(game);
    level::goodJobSequence(game);
}

// Runs once for a found pair, from the landing of its first card, so correctNum goes up by one and
// not by two.
void pairLanded(core::Game& game, const core::CardRef& a, const core::CardRef& b) {
    auto& board = game.kindState.matching();
    level::playReservedChannel(game, game.sounds.explodeSound, content::channel::burst);
    for (const auto& card : {a, b}) {
        if (!card->object) continue;
        starBurst(game, *card->object);
        card->object->alpha = 0;
    }
    board.correctNum += 1;
    if (board.correctNum == board.totalPairs) {
        won(game);
        return;
    }
    showCursorAfter(game, cursorAfterJudgementMs);
}

}  // namespace

// Counters and flags are cleared before the deal, so nothing from the board before can count
// towards the new one. The record's question options must be set, since they are read without a
// test.
void AddMatchCards(core::Game& game) {
    auto& board = game.kindState.matching();
    auto& state = game.cardGame;
    const auto& question = *game.options.questionOptions;
    if (question.line1.empty()) {
        showQuestionLines(game, game.texts.questionText->text(), game.texts.questionTextTwo->text());
    } else {
        showQuestionLines(game, deviceWording(game, question.line1), question.line2);
    }
    board.correctNum = 0;
    board.showAllCards = false;
    board.flipped = 0;
    state.timeToComplete = 0;
    board.turnedNum = 0;
    board.turnedNum2 = 0;
    state.attachTap = [&game](const core::CardRef& card) { attachMatchingTap(game, card); };
    dealMatchingBoard(game);
    bool traditional = game.options.gameplayMode() == core::GameplayMode::traditionalMatching;
    if (traditional) makePeekButton(game);
    board.automaticPeek = true;
    slideInCards(game);
    // With showAllCards set, MatchingTap sends picks to popShownCard; in the traditional game it
    // starts false, so a pick turns the card over first.
    if (!traditional) {
        flipAll(game);
        board.showAllCards = true;
    }
    armInput(
        game,
        [&game] {
            for (const auto& card : game.cardGame.cards) attachMatchingTap(game, card);
        },
        [&game](const input::GameKey& key) { matchingKey(game, key); });
}

// A key ends in the same MatchingTap as a touch, so both ways of picking follow one set of rules.
void matchingKey(core::Game& game, const input::GameKey& key) {
    if (!key.pressed || !game.screenState.buttonsActive || !isPickKey(key.keyName)) return;
    const auto& card = game.cursorState.targetCard;
    // Only a card that takes a touch takes a key: a picked or found card is never picked twice.
    if (!isDealtCard(game, card) || !card->object || !card->object->touchListener()) return;
    MatchingTap(game, card);
}

// Opens or completes a pair. turnedNum2 goes 0, 1, 2, 1, 2 as picks come in, so a quick third pick
// opens a new pair although the first is not judged yet: chosen then holds A, B, C. The report is
// made before the counters and the list change, and the animation starts last, when the state it
// reads is in place.
void MatchingTap(core::Game& game, const core::CardRef& card) {
    auto& board = game.kindState.matching();
    if (!card || !card->object) return;
    auto& state = game.cardGame;
    if (game.keysInUse()) level::hideCursorForPick(game);
    bool first = board.turnedNum2 != 1;
    // A pair is judged at its second card: that pick is the one the log keeps.
    if (auto one = first || board.chosen.empty() ? nullptr : cardInSlot(game, board.chosen.back()))
        reportPick(game, matchingProblem(*one), *card, one->pair == card->pair);
    board.turnedNum2 = first ? 1 : 2;
    level::silenceInstruction(game);
    finishSlide(game);
    board.chosen.push_back(card->id);
    card->object->toFront();
    auto hinted = cardInSlot(game, board.flipped);
    if (hinted && isPicked(game, *hinted)) {
        // The hint card stays up now that it is picked; its turn-back is over for good.
        state.showAgainTimer.reset();
        board.flipped = 0;
    }
    board.automaticPeek = false;
    state.timeToComplete = 0;
    state.automaticPeekTimer.reset();
    card->object->setTouchListener(nullptr);
    // The partner is the id just before the one pushed above: with chosen A, B it is A. A first
    // pick puts nothing down, so in A, B, C the card B is left to its own judgement.
    if (!first && board.chosen.size() >= 2) putDown(game, board.chosen[board.chosen.size() - 2]);
    if (board.showAllCards) {
        popShownCard(game, card, first);
    } else {
        turnPicked(game, card, first);
    }
}

// Counts settled animations, not picks. With A and B picked quickly, A's settle makes turnedNum 1
// while chosen has two ids, so nothing is judged; B's settle makes it 2 and the pair is compared.
// With fewer than two ids waiting there is nothing to compare, and a count that has reached 2 goes
// back to 0 so that it cannot run past the test for 2.
void CheckForMatch(core::Game& game) {
    auto& board = game.kindState.matching();
    auto& state = game.cardGame;
    board.turnedNum += 1;
    if (board.chosen.size() < 2) {
        if (board.turnedNum >= 2) board.turnedNum = 0;
        return;
    }
    if (board.turnedNum == 2) {
        board.turnedNum = 0;
        auto a = cardInSlot(game, board.chosen[0]);
        auto b = cardInSlot(game, board.chosen[1]);
        // Only the judged pair leaves the list. A third id picked meanwhile moves to the front and
        // becomes the first card of the next pair.
        board.chosen.erase(board.chosen.begin(), board.chosen.begin() + 2);
        if (a->pair == b->pair) {
            a->removing = b->removing = true;
            afterOnCards(game, 0, [&game, a, b] {
                stopCardFloat(game);
                cardWinHop(game, a, b);
            });
        } else {
            wrongPair(game, a, b);
        }
    }
    // Hints come back a little after a judgement, not at once. The handle is owned, so resetting
    // it, as MatchingTap and won do, calls the wait off.
    state.automaticPeekTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, hintsResumeMs, [&game] {
        auto& cards = game.cardGame;
        cards.automaticPeekTimer.reset();
        bool traditional = game.options.gameplayMode() == core::GameplayMode::traditionalMatching;
        // Hints stay off while a pick waits for its partner or a peek holds the faces up. In
        // show-me the faces are up for the whole game, so showAllCards counts here for the
        // traditional mode alone.
        if (!game.kindState.matching().chosen.empty() || (traditional && game.kindState.matching().showAllCards)) return;
        game.kindState.matching().automaticPeek = true;
        cards.timeToComplete = 0;
    }));
}

// Both cards go up and come down, but just one of them, a, reports the landing; otherwise the pair
// would be counted and its burst played twice.
void cardWinHop(core::Game& game, const core::CardRef& a, const core::CardRef& b) {
    level::playReservedChannel(game, game.sounds.cardHopSound, content::channel::hop);
    for (const auto& card : {a, b}) {
        if (!card->object) continue;
        bool lead = card == a;
        game.rt.tweenTo(card->object, {.values = {.y = card->object->y - hopUp}, .time = hopMs,
                                       .easing = engine::Easing::outExpo, .onComplete = [&game, card, a, b, lead] {
            if (!card->object) return;
            game.rt.tweenTo(card->object, {.values = {.y = card->object->y + hopDown}, .time = hopMs,
                                           .easing = engine::Easing::inExpo, .onComplete = [&game, a, b, lead] {
                if (lead) pairLanded(game, a, b);
            }});
        }});
    }
}

}  // namespace games
