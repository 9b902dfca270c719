/*
 * Turns a picked card into its effect on an equation with blanks. The pick is judged against the
 * open blank and the cards left; a right one is written into the equation row at once, then plays
 * out through callbacks that end in a closed gap, a floating first number or the fade of the
 * resting cards. Because the number is stored before the animation, a tap made during a hop is
 * judged against the next blank. The spent ids stop a card from being used twice, and the count of
 * fills in flight tells delayed steps whether a right pick has still to land.
 */
#include "games/choices/choice_tap.h"

#include <algorithm>

#include "content/channels.h"
#include "content/records.h"
#include "core/input_gate.h"
#include "games/cards/card_float.h"
#include "games/choices/choice_motion.h"
#include "games/choices/choice_row.h"
#include "games/pick_report.h"
#include "level/cursor.h"
#include "level/sound_player.h"

namespace games {

namespace {

// Runs from the same moment as reopenAfterMs and is shorter, so the first number has begun to
// float when input reopens.
constexpr double floatAfterMs = 100;
constexpr double reopenAfterMs = 150;
constexpr double wrongGapMs = 500;
constexpr double cursorAfterMs = 100;

// The id is also the card's value, so the values dealt have to differ: once one is spent, an equal
// one counts as spent too.
bool isSpent(const core::Game& game, int id) {
    const auto& spent = game.choices.spentIds;
    return std::find(spent.begin(), spent.end(), id) != spent.end();
}

bool twoNumberQuestion(const core::Game& game) { return game.options.gameplayMode() == core::GameplayMode::question; }

void reopenInput(core::Game& game, const core::CardRef& card) {
    if (game.keysInUse()) {
        level::showCursorOn(game, card);
    } else {
        core::makeButtonsActive(game);
    }
}

// Returns a reference, so assigning to it writes into the equation row. Whatever is not 1 or 2
// leads to the answer, 0 included, so call it only while a blank is open.
core::EquationNumber& place(core::Game& game, int open) {
    auto& row = game.options.equationRow();
    return open == 1 ? row.choiceOne : open == 2 ? row.choiceTwo : row.answer;
}

// The floating first number of the two-number question, if one floats.
core::CardRef floatingCard(const core::Game& game) {
    // Only the front floater counts; the result is null when none floats or when no card carries
    // its id.
    const auto& floaters = game.cardGame.floaters;
    if (floaters.empty()) return nullptr;
    for (const auto& card : game.cardGame.cards)
        if (card->id == floaters.front()) return card;
    return nullptr;
}

// Numbers the blanks as place() does; the two mappings have to stay in step.
engine::Ref<engine::Image> blankCardOf(core::Game& game, int open) {
    auto& texts = game.texts;
    return open == 1 ? texts.underlineOneImage : open == 2 ? texts.underlineTwoImage : texts.underlineThreeImage;
}

engine::Point screenPoint(const engine::Ref<engine::DisplayObject>& object) {
    return object ? object->localToContent({0, 0}) : engine::Point{};
}

// The equation game's card takes the place of the blank it fills.
void landInEquation(core::Game& game, const core::CardRef& card, int open) {
    level::playReservedChannel(game, game.sounds.shortClapSound, content::channel::gameWonClap);
    auto blank = blankCardOf(game, open);
    // The blank gives the x, converted from screen to card group coordinates because the card is
    // placed within that group; the y comes from the record's layout instead.
    engine::Point blankAt = screenPoint(blank);
    if (blank) blank->alpha = 0;
    starBurst(game, blankAt);
    const auto& record = *game.options.gameOptions;
    double x = game.layers.cardGroup->contentToLocal(blankAt).x;
    double y = layoutToGroup(game, {0, record.grayBGY - record.cards.offsetY}).y;
    moveCardTo(*card, x, y);
}

// The end of a right pick's hop: the gap closes, or, when the equation is complete, the rest fade.
void afterLanding(core::Game& game, int rowNumber, bool complete) {
    level::playReservedChannel(game, game.sounds.explodeSound, content::channel::burst);
    // Balances the increment in right(). It has to come down before the gap closes and play goes
    // on, or ignored() would go on holding input back.
    game.choices.fillsInFlight -= 1;
    if (complete) {
        fadeRestingCards(game);
        return;
    }
    closeGap(game, rowNumber, cursorAfterMs, floatingCard(game));
}

void fillEquation(core::Game& game, const core::CardRef& card, int open, bool complete) {
    popCard(game, card, {.atVoice = [card] { stopTaking(*card); },
                         .onLanding = [&game, card, open, complete] {
                             landInEquation(game, card, open);
                             afterLanding(game, card->row, complete);
                         }});
}

// The first number does not hop: it stays where it is and floats until the second is found. With
// no landing, afterLanding() never runs for it, so the gap stays and the timer below takes over
// the countdown and the reopening.
void fillFirstNumber(core::Game& game, const core::CardRef& card) {
    game.choices.choiceOneComplete = true;
    popCard(game, card, {.atVoice =
                             [&game, card] {
                                 game.choices.choiceOneComplete = false;
                                 game.rt.afterFor(game.layers.cardGroup, floatAfterMs, [&game, card] { startFloating(game, card->id); });
                                 game.rt.afterFor(game.layers.cardGroup, reopenAfterMs, [&game, card] {
                                     game.choices.fillsInFlight -= 1;
                                     reopenInput(game, nullptr);
                                 });
                             },
                         .hop = false});
}

void vanish(core::Game& game, const core::CardRef& card) {
    if (!card->object) return;
    // The burst needs the card's position on screen, so it comes before the card is hidden.
    starBurst(game, card->object->localToContent({0, 0}));
    hideCard(*card);
}

void fillSecondNumber(core::Game& game, const core::CardRef& card, bool complete) {
    popCard(game, card, {.atVoice = [&game] { stopTakingAll(game); },
                         .beforeHop =
                             [&game] {
                                 // The first number joins the second one's hop. It stops floating
                                 // and is set upright, digits included, so that the float's tilt
                                 // does not carry into the hop; each of the two then vanishes at
                                 // its own landing.
                                 auto first = floatingCard(game);
                                 if (!first) return;
                                 stopFloating(game, first->id);
                                 first->object->rotation = 0;
                                 if (first->textGroup) first->textGroup->rotation = 0;
                                 hopCard(game, first, false, [&game, first] { vanish(game, first); });
                             },
                         .onLanding = [&game, card, complete] {
                             vanish(game, card);
                             afterLanding(game, card->row, complete);
                         }});
}

void right(core::Game& game, const core::CardRef& card) {
    // Read before the number is stored, since storing it changes which blank is open. With blank 1
    // open and 2 still empty, this gives 1 and the reading after the store gives 2, so the
    // equation is not complete.
    int open = currentEquation(game).openBlank();
    place(game, open) = core::EquationNumber::of(card->id);
    game.choices.spentIds.push_back(card->id);
    stopTaking(*card);
    game.choices.fillsInFlight += 1;
    bool complete = currentEquation(game).openBlank() == 0;
    // The win is timed from the pick itself and runs alongside the hop, not after the landing.
    if (complete) game.rt.afterFor(game.layers.cardGroup, game.tunables.timeToShowWin, [&game] { equationWin(game); });
    if (!twoNumberQuestion(game)) return fillEquation(game, card, open, complete);
    if (open == 1) return fillFirstNumber(game, card);
    fillSecondNumber(game, card, complete);
}

void wrong(core::Game& game, const core::CardRef& card) {
    equationWrong(game, card);
    stopTaking(*card);
    game.choices.spentIds.push_back(card->id);
    level::playReservedChannel(game, game.sounds.wrongSound, content::takeWrongChannel(game.tunables));
    // Copied out so that the delayed step needs the row alone and does not hold on to the fallen
    // card.
    int rowNumber = card->row;
    game.rt.afterFor(game.layers.cardGroup, wrongGapMs,
                     [&game, rowNumber] { closeGap(game, rowNumber, cursorAfterMs, floatingCard(game)); });
}

// Nothing happens to the card; input reopens unless a right pick is still landing (which reopens it), with
// the hand back on the card on a remote device, so the child can go on.
void ignored(core::Game& game, const core::CardRef& card) {
    if (currentEquation(game).openBlank() == 0) return;
    game.rt.afterFor(game.layers.cardGroup, reopenAfterMs, [&game, card] {
        // Tested when the timer fires, not when it is set: a right pick may have begun in the 150
        // ms between, and its own steps then reopen input.
        if (game.choices.fillsInFlight == 0 && !game.cardGame.correctAnswer) reopenInput(game, card);
    });
}

}  // namespace

// A copy, not a view: after a blank is filled it has to be fetched again, as right() does.
EquationPlaces currentEquation(const core::Game& game) {
    const auto& o = game.options.equationRow();
    return {.plus = o.equationSign == core::Sign::plus,
            .first = o.choiceOne,
            .second = o.choiceTwo,
            .answer = o.answer,
            .numBlanks = o.numBlanks,
            .firstShownFromStart = !o.choiceOneBlank};
}

std::vector<int> cardsInPlay(const core::Game& game, const core::CardRef& except) {
    std::vector<int> values;
    for (const auto& card : game.cardGame.cards) {
        // The exception is matched by card, not by value, and leaves out the card being judged,
        // which is not spent yet.
        if (card == except || !card->object || isSpent(game, card->id)) continue;
        values.push_back(card->id);
    }
    return values;
}

void ChoiceTap(core::Game& game, const core::CardRef& card, bool byKey) {
    if (byKey && !game.screenState.buttonsActive) return;
    if (!card || !card->object || isSpent(game, card->id)) return;
    // Reached only after the checks above, so a tap on a spent or missing card leaves the input
    // state alone.
    acceptPick(game);
    level::playReservedChannel(game, game.sounds.flipSound, content::channel::cardFlip);
    Verdict verdict = judgeChoice(currentEquation(game), card->id, cardsInPlay(game, card));
    // Reported before the number is stored, so the problem is described with its blank still open;
    // ignored picks are not reported.
    if (verdict != Verdict::ignored) reportPick(game, equationProblem(game), *card, verdict == Verdict::right);
    switch (verdict) {
        case Verdict::right: return right(game, card);
        case Verdict::wrong: return wrong(game, card);
        case Verdict::ignored: return ignored(game, card);
    }
}

}  // namespace games
