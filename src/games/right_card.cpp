/*
 * Finds the card a right pick would take by testing the board's cards against the current game's
 * state; it keeps nothing between calls. The mode picks the test: matching boards look for a
 * partner, equations and two-answer questions ask judgeChoice, and the rest compare a card with
 * the answer of their own kind of game. Outside matching, a card must pass stillInPlay before it
 * is tested.
 */
#include "games/right_card.h"

#include <algorithm>

#include "games/choices/choice_tap.h"
#include "games/question/add_question.h"

namespace games {

namespace {

bool usesChoiceTap(const core::Game& game) {
    auto mode = game.options.gameplayMode();
    return mode == core::GameplayMode::equation ||
           (mode == core::GameplayMode::question && game.options.question().numAnswers == 2);
}

bool isRight(const core::Game& game, const core::CardRef& card) {
    switch (game.options.gameplayMode()) {
        case core::GameplayMode::counting: return card->id == game.kindState.counting().currentCountingNumber;
        case core::GameplayMode::sequence: return card->id == game.kindState.sequence().sequenceAnswer;
        case core::GameplayMode::question: return answersCurrentQuestion(game, *card);
        default: return false;
    }
}

// A matching board has a right card only while a pair waits for its second card: the first card's partner.
core::CardRef partnerOfFirstPick(const core::Game& game) {
    const auto& board = game.kindState.matching();
    const auto& cards = game.cardGame.cards;
    if (board.chosen.size() != 1 || board.turnedNum2 != 1) return nullptr;
    int first = board.chosen.front();
    // Ids count from 1 in board order: a chosen id of 3 reads cards[2].
    if (first < 1 || first > static_cast<int>(cards.size())) return nullptr;
    int pair = cards[static_cast<std::size_t>(first - 1)]->pair;
    for (const auto& card : cards)
        if (card->pair == pair && card->id != first && !card->removing && card->object && card->object->alpha != 0) return card;
    return nullptr;
}

}  // namespace

bool stillInPlay(const core::Game& game, const core::Card& card) {
    if (!card.object || card.object->alpha == 0 || (card.xImage && card.xImage->alpha != 0)) return false;
    // Spent ids count only in the modes that judge a tap against a blank; elsewhere the list is
    // ignored.
    const auto& spent = game.choices.spentIds;
    return !usesChoiceTap(game) || std::find(spent.begin(), spent.end(), card.id) == spent.end();
}

core::CardRef rightCardNow(const core::Game& game) {
    if (game.cardGame.correctAnswer) return nullptr;
    auto mode = game.options.gameplayMode();
    if (mode == core::GameplayMode::showMeMatching || mode == core::GameplayMode::traditionalMatching)
        return partnerOfFirstPick(game);
    bool choices = usesChoiceTap(game);
    // With no open blank there is nothing to judge a card against, so the search ends before the
    // loop.
    if (choices && currentEquation(game).openBlank() == 0) return nullptr;
    for (const auto& card : game.cardGame.cards) {
        if (!stillInPlay(game, *card)) continue;
        bool right = choices ? judgeChoice(currentEquation(game), card->id, cardsInPlay(game, card)) == Verdict::right
                             : isRight(game, card);
        if (right) return card;
    }
    return nullptr;
}

}  // namespace games
