/*
 * Supplies strategies for games where one card among several answers a question. They share
 * pickable() as the pool for mistakes and search that same pool through firstWhere(), each with
 * its own test. A null result tells the bot to wait.
 */
#include "autoplay/choice_strategies.h"

#include "games/choices/choice_tap.h"
#include "games/question/add_question.h"

namespace autoplay {

namespace {

// The order matters: the object is checked before it is asked for its listener or alpha.
bool takesPicks(const core::CardRef& card) {
    return card && card->object && card->object->touchListener() && card->object->alpha != 0;
}

std::vector<core::CardRef> pickable(const core::Game& game) {
    std::vector<core::CardRef> cards;
    for (const auto& card : game.cardGame.cards)
        if (takesPicks(card)) cards.push_back(card);
    return cards;
}

core::CardRef firstWhere(const core::Game& game, const std::function<bool(const core::CardRef&)>& test) {
    for (const auto& card : pickable(game))
        if (test(card)) return card;
    return nullptr;
}

core::CardRef rightChoice(const core::Game& game) {
    auto equation = games::currentEquation(game);
    return firstWhere(game, [&](const core::CardRef& card) {
        return games::judgeChoice(equation, card->id, games::cardsInPlay(game, card)) == games::Verdict::right;
    });
}

}  // namespace

Strategy equationStrategy() { return {rightChoice, pickable}; }

Strategy questionStrategy() {
    return {[](const core::Game& game) {
                // Two-answer questions are judged as equations are; the others compare each card
                // with the current question.
                if (game.options.question().numAnswers == 2) return rightChoice(game);
                // An answered question has no right card left. The empty CardRef, unlike nullptr,
                // keeps the lambda to one return type.
                if (game.cardGame.correctAnswer) return core::CardRef();
                return firstWhere(game, [&](const core::CardRef& card) { return games::answersCurrentQuestion(game, *card); });
            },
            pickable};
}

Strategy sequenceStrategy() {
    return {[](const core::Game& game) {
                if (game.cardGame.correctAnswer) return core::CardRef();
                return firstWhere(game, [&](const core::CardRef& card) { return card->id == game.kindState.sequence().sequenceAnswer; });
            },
            pickable};
}

}  // namespace autoplay
