/*
 * Deals a grid of cards numbered in equal steps from a start value and has them picked in
 * ascending order. Touches and remote keys meet in CheckCounting, which compares the card with the
 * expected number kept in the counting state. A right pick moves that number on and leaves the
 * card enlarged; the last one starts the closing hop, the bursts and the good-job sequence. A
 * wrong pick marks the card and, unless help is on, sends the count back to the start.
 * AddCountingGame has to run first, as it sets the expected number and arms input.
 */
#include "games/counting/counting_game.h"

#include <algorithm>
#include <string>

#include "content/channels.h"
#include "content/records.h"
#include "level/shuffle.h"
#include "games/cards/picture_card.h"
#include "core/input_gate.h"
#include "games/card_game.h"
#include "games/pick_report.h"
#include "games/cards/card_float.h"
#include "games/cards/number_card.h"
#include "games/cards/pick_light.h"
#include "games/help/step_in.h"
#include "games/cards/wrong_mark.h"
#include "level/cursor.h"
#include "practice/help.h"
#include "level/good_job.h"
#include "games/cards/card_motion.h"
#include "level/instructions.h"
#include "level/sound_player.h"

namespace games {

namespace {

// Has to stay above 1: restartCount() finds the counted cards by their scale being greater than 1.
constexpr double countedScale = 1.15;
constexpr double reopenMs = 150;
constexpr double completionDelayMs = 100;
constexpr double hintFadeMs = 100;
constexpr double wrongCursorMs = 100;
constexpr double reattachMs = 200;

// The record's gameplayMatch is cast straight to this type, so the numbers have to match the
// content. A value outside the list ends up as number cards, as 1 does.
enum class Category { numbers = 1, groups = 2, dots = 3, all = 4 };

// The highest number on the board, which ends the count. Start 2, a grid of 5 by 2 and skip 2 give
// 2 + 9 * 2 = 20.
int lastNumber(const core::Game& game) {
    const auto& options = game.options.counting();
    return options.startNumber + (options.row * options.column - 1) * options.countingOptions->skip;
}

// A move of the card and the same move of its digits, which stand over it at their own offset.
void moveCard(core::Game& game, const core::CardRef& card, engine::TweenValues values, double ms, engine::Easing easing,
              std::function<void()> done = {}) {
    // The digits get a copy of the values with their own offset added to y: a card sent to y 100
    // with an offset of -5 has its digits sent to 95. The done callback hangs on the card's tween
    // alone, so it does not run for a card without an object.
    if (card->textGroup) {
        auto digits = values;
        if (digits.y) *digits.y += card->textOffset.y;
        game.rt.tweenTo(card->textGroup, {.values = digits, .time = ms, .easing = easing});
    }
    if (card->object) game.rt.tweenTo(card->object, {.values = values, .time = ms, .easing = easing, .onComplete = std::move(done)});
}

void scaleCard(core::Game& game, const core::CardRef& card, double scale, double ms, engine::Easing easing,
               std::function<void()> done = {}) {
    moveCard(game, card, {.xScale = scale, .yScale = scale}, ms, easing, std::move(done));
}

void attachCountingTap(core::Game& game, const core::CardRef& card) {
    // The listener is stored in the card's own object, so a strong reference here would make a
    // cycle and keep the card alive.
    std::weak_ptr<core::Card> weak = card;
    card->object->setTouchListener([&game, weak](const engine::TouchEvent& event) {
        if (event.phase != engine::TouchPhase::began) return true;
        if (auto picked = weak.lock()) CheckCounting(game, picked);
        return true;
    });
}

// Covers the counted cards too, since rightPick() took their listeners away and they must be
// pickable again after a restart. The old listener is cleared before the new one is set.
void attachAll(core::Game& game) {
    for (const auto& card : game.cardGame.cards) {
        if (!card->object) continue;
        card->object->setTouchListener(nullptr);
        attachCountingTap(game, card);
    }
}

// The card of one number: its number card, its dot pattern, or one of the three pictures of that many
// things; "all" mixes number cards and pictures, never dots.
core::CardRef makeCard(core::Game& game, engine::Group& grid, int number) {
    const auto& v = game.vocabulary;
    auto category = static_cast<Category>(game.options.counting().gameplayMatch);
    // The picture and the spoken word come from different sets, matched by the number.
    if (category == Category::dots) return pictureCard(game, grid, v.fifthImageSet[number], game.sounds.word(v.firstImageSet[number]));
    if (category == Category::groups || category == Category::all) {
        // For groups the die gives 1 to 3 and so always one of the three pictures. For "all" it
        // gives 1 to 6: 1 to 3 pick a picture, 4 to 6 fall through to the number card, an even
        // chance of each kind.
        int die = game.rt.random().range(1, category == Category::groups ? 3 : 6);
        const core::OneBasedList<std::string>* groups[] = {&v.fourthImageSet, &v.secondImageSet, &v.thirdImageSet};
        if (die <= 3) {
            const auto& picture = (*groups[die - 1])[number];
            return pictureCard(game, grid, picture, game.sounds.word(picture));
        }
    }
    return dynamicNumberCard(game, grid, std::to_string(number), game.tunables.scaleCards);
}

void layOutBoard(core::Game& game, const std::vector<int>& numbers) {
    const auto& options = game.options.counting();
    auto& cards = game.cardGame.cards;
    auto grid = game.rt.newGroup(*game.layers.cardGroup);
    double scale = game.tunables.scaleCards;
    auto next = numbers.begin();
    // Here options.column counts the lines of the grid and options.row the cards in a line: row 5
    // and column 2 make two lines of five, filled line by line. The inner loop also stops when the
    // numbers run out.
    for (int j = 1; j <= options.column; ++j) {
        for (int k = 1; k <= options.row && next != numbers.end(); ++k, ++next) {
            auto card = makeCard(game, *grid, *next);
            card->id = *next;
            card->object->name = "card";
            card->object->x = k * (pictureCardWidth * scale + options.spacing);
            card->object->y = j * (pictureCardHeight * scale + options.spacing);
            card->frame = 0;
            // The resting height, to which restartCount() returns a card and from which
            // completeBoard() measures the hop.
            card->initY = card->object->y;
            dynamicNumberOffsets(*card);
            cards.push_back(card);
        }
    }
    auto& group = *game.layers.cardGroup;
    group.anchorX = group.anchorY = 0.5;
    group.pinAnchorToContent();
}

// On a touch device the hand only shows where to begin: it goes at the first right pick.
void dismissHint(core::Game& game) {
    auto& cursor = game.cursorState;
    // The pending steps go first, so that none of them brings the hand back while it fades.
    cursor.cursorTimer.reset();
    cursor.cursorTransition.reset();
    cursor.cursorFade.reset();
    if (cursor.cursor) cursor.cursorFade = game.rt.own(game.rt.tweenTo(cursor.cursor, {.values = {.alpha = 0}, .time = hintFadeMs}));
}

// Runs in stages on timers: all cards hop up for hopMs, come down for hopMs, then burst and are
// removed at 2 * hopMs. The timers have to keep in step with the tween times.
void completeBoard(core::Game& game) {
    auto& state = game.cardGame;
    for (const auto& card : state.cards) {
        if (card->object) card->object->setTouchListener(nullptr);
    }
    // Floating ends before the hop begins, so that two motions do not steer the same card at once.
    state.floaters.clear();
    stopCardFloat(game);
    for (const auto& card : state.cards)
        moveCard(game, card, {.y = card->initY - hopUp, .rotation = 0.0}, hopMs, engine::Easing::outExpo);
    level::playReservedChannel(game, game.sounds.cardHopSound, content::channel::hop);
    afterOnCards(game, hopMs, [&game] {
        for (const auto& card : game.cardGame.cards) {
            for (const auto& part : {engine::Ref<engine::DisplayObject>(card->object), engine::Ref<engine::DisplayObject>(card->textGroup)}) {
                // The way down is measured from where each part now stands, so the digits keep
                // their offset from the card.
                if (part) game.rt.tweenTo(part, {.values = {.y = part->y + hopDown}, .time = hopMs, .easing = engine::Easing::inExpo});
            }
        }
    });
    afterOnCards(game, 2 * hopMs, [&game] {
        auto& cards = game.cardGame.cards;
        while (!cards.empty()) {
            auto card = cards.back();
            if (card->textGroup) card->textGroup->removeSelf();
            if (card->object) {
                // The burst takes its place from the object, so it comes before the removal.
                starBurst(game, *card->object);
                card->object->removeSelf();
            }
            cards.pop_back();
        }
        level::playReservedChannel(game, game.sounds.shortClapSound, content::channel::gameWonClap);
        fadeOutQuestionLines(game);
        afterOnCards(game, 0, [&game] { level::goodJobSequence(game); });
        level::playReservedChannel(game, game.sounds.explodeSound, content::channel::burst);
    });
}

void counted(core::Game& game, const core::CardRef& card) {
    level::silenceInstruction(game);
    level::playReservedChannel(game, card->sound, content::takeCardChannel(game.tunables));
    // After the last card input is not reopened: the board goes on to its closing hop instead.
    if (card->id != lastNumber(game)) {
        afterOnCards(game, floatDelayMs, [&game, card] { startFloating(game, card->id); });
        afterOnCards(game, reopenMs, [&game] {
            if (game.keysInUse()) {
                level::showCursor(game);
            } else {
                core::makeButtonsActive(game);
            }
        });
    } else {
        afterOnCards(game, completionDelayMs, [&game] { completeBoard(game); });
    }
    // Moves on at once, before the delayed reopening, so the next pick is judged against the new
    // number: with skip 5, 10 follows 5.
    game.kindState.counting().currentCountingNumber += game.options.counting().countingOptions->skip;
    scaleCard(game, card, countedScale, popMs, engine::Easing::outExpo);
    card->frame = 0;
}

// The card loses its listener at once so that it cannot be touched again while it pops. counted()
// follows as the end of the pop's tween, so the number is spoken and the count moves on only when
// the card has reached full size.
void rightPick(core::Game& game, const core::CardRef& card) {
    card->object->setTouchListener(nullptr);
    lightCard(game, card);
    scaleCard(game, card, popScale, popMs, engine::Easing::inExpo, [&game, card] { counted(game, card); });
    level::playReservedChannel(game, game.sounds.flipSound, content::channel::cardFlip);
    level::silenceInstruction(game);
    if (!game.keysInUse()) dismissHint(game);
}

// The count starts again from the first number: the counted cards go back to the board.
void restartCount(core::Game& game) {
    auto& state = game.cardGame;
    state.floaters.clear();
    for (const auto& card : state.cards) {
        // Only counted cards are above scale 1; the others are at rest already and are left alone.
        if (card->object && card->object->xScale > 1)
            moveCard(game, card, {.y = card->initY, .xScale = 1.0, .yScale = 1.0, .rotation = 0.0}, popMs,
                     engine::Easing::outExpo);
    }
    game.kindState.counting().currentCountingNumber = game.options.counting().startNumber;
    stopCardFloat(game);
}

// Once the game helps, the cards already counted stay counted, so that a child who errs often still
// reaches the end of the row.
void wrongPick(core::Game& game, const core::CardRef& card) {
    // Read before wrongPickSeen(), so whatever that call changes about helping applies from the
    // next wrong pick on, and this one is treated by the state it was made in.
    bool helping = practice::helpIsOn(game);
    wrongPickSeen(game);
    if (!helping) restartCount(game);
    level::playReservedChannel(game, game.sounds.wrongSound, content::takeWrongChannel(game.tunables));
    markWrongOnBoard(game, card);
    // Kept in the cursor state so that dismissHint() can cancel it if a right pick comes first.
    game.cursorState.cursorTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, wrongCursorMs, [&game] {
        game.cursorState.cursorTimer.reset();
        level::showCursor(game);
    }));
    afterOnCards(game, reattachMs, [&game] { attachAll(game); });
}

bool isCurrentCard(const core::Game& game, const core::CardRef& card) { return isDealtCard(game, card) && card->object; }

}  // namespace

// Start 3, a grid of 3 by 2 and skip 2 give 3, 5, 7, 9, 11, 13. A shuffle changes only where the
// numbers stand; the picking order still follows the expected number.
std::vector<int> countingNumbers(core::Game& game) {
    const auto& options = game.options.counting();
    std::vector<int> numbers;
    for (int i = 0; i < options.row * options.column; ++i) numbers.push_back(options.startNumber + i * options.countingOptions->skip);
    if (options.choicesOrderRand) level::randomizeTable(game.rt, numbers);
    return numbers;
}

void AddCountingGame(core::Game& game) {
    const auto& question = *game.options.questionOptions;
    if (question.line1.empty()) {
        // Without a first line in the content, the prompt suits the input device and the second
        // line keeps the text already on display.
        showQuestionLines(game, game.keysInUse() ? "Pick the numbers in order." : "Touch the numbers in order.",
                          game.texts.questionTextTwo->text());
    } else {
        showQuestionLines(game, question.line1, question.line2);
    }
    auto numbers = countingNumbers(game);
    game.options.counting().numChoices = static_cast<int>(numbers.size());
    // Set before input is armed, because the first pick is compared with it.
    game.kindState.counting().currentCountingNumber = game.options.counting().startNumber;
    layOutBoard(game, numbers);
    slideInCards(game);
    armInput(game, [&game] { attachAll(game); }, [&game](const input::GameKey& key) { countingKey(game, key); });
}

void countingKey(core::Game& game, const input::GameKey& key) {
    // Acts on the press and not on the release, so one stroke makes one pick.
    if (!key.pressed || !isPickKey(key.keyName)) return;
    CheckCounting(game, game.cursorState.targetCard);
}

void CheckCounting(core::Game& game, const core::CardRef& card) {
    // A pick made while the gate is shut, or on a card no longer on the board, ends here without
    // being reported.
    if (!game.screenState.buttonsActive || !isCurrentCard(game, card)) return;
    if (game.keysInUse()) {
        level::hideCursorForPick(game);
    } else {
        // Shut before the effects start, so a second touch during the animation is turned away by
        // the check above.
        core::makeButtonsInactive(game);
    }
    finishSlide(game);
    bool right = card->id == game.kindState.counting().currentCountingNumber;
    // Reported before the pick takes effect, as a wrong one may set the expected number back to
    // the start.
    reportPick(game, countingProblem(game), *card, right);
    if (right) {
        rightPick(game, card);
    } else {
        wrongPick(game, card);
    }
}

}  // namespace games
