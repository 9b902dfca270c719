#include "level/instructions.h"
#include "level/level_run.h"
#include "engine/forget.h"

namespace level {

namespace {

void removeAll(std::vector<engine::Ref<engine::DisplayObject>>& objects) {
    for (auto& object : objects) engine::removeAndForget(object);
    objects.clear();
}

void removeCards(core::CardGameState& cards) {
    while (!cards.cards.empty()) {
        core::Card& card = *cards.cards.back();
        engine::removeAndForget(card.textGroup);
        engine::removeAndForget(card.xImage);
        engine::removeAndForget(card.object);
        cards.cards.pop_back();
    }
}

void clearEquationRow(core::Game& game) {
    auto& options = game.options;
    options.choiceOne = options.choiceTwo = options.answer = core::EquationNumber::blank();
    auto& texts = game.texts;
    for (const auto& text : {texts.choiceOneText, texts.choiceTwoText, texts.answerText}) {
        if (text) text->setText("_");
    }
    for (const auto& line : {texts.questionText, texts.questionTextTwo}) {
        if (!line) continue;
        line->setText("");
        line->alpha = 0;
    }
}

}  // namespace

void resetGameItems(core::Game& game) {
    auto& cards = game.cardGame;
    auto& run = game.levelRun;
    removeCards(cards);
    cards.chosen.clear();
    cards.cardImages.clear();
    cards.cardPairs.clear();
    cards.floaters.clear();
    if (game.options.gameplayMode == core::GameplayMode::traditionalMatching) engine::removeAndForget(cards.peekButton);
    run.goodJobTimer.reset();
    cards.showAgainTimer.reset();
    cards.automaticPeekTimer.reset();
    // curGame already names the next game: the pictures of a question at an odd place stay up for the
    // question after it, which asks about them again.
    if (game.options.question == "How many" && run.curGame % 2 == 0) {
        engine::removeAndForget(cards.howManyBackground);
        removeAll(cards.howManyImages);
        engine::removeAndForget(cards.howManyGroup);
    }
    removeAll(cards.dots);
    engine::removeAndForget(game.layers.cardGroup);
    clearEquationRow(game);
    cards.currentCountingNumber = 1;
    cards.timeToComplete = 0;
    cards.cardFloat.reset();
    run.countTime.reset();
    run.instructionsTimer.reset();
    detachInstructionsTouch(game);
    cards.matchingKeys.reset();
    cards.gameKeyListeners.clear();
}

}  // namespace level
