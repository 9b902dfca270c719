#include "level/instructions.h"
#include "level/level_run.h"

namespace level {

namespace {

template <class Handle>
void cancel(core::Game& game, std::optional<Handle>& handle) {
    if (handle) game.rt.cancel(*handle);
    handle.reset();
}

void removeFrameListener(core::Game& game, std::optional<engine::FrameListenerHandle>& listener) {
    if (listener) game.rt.removeFrameListener(*listener);
    listener.reset();
}

template <class T>
void remove(engine::Ref<T>& object) {
    if (object) object->removeSelf();
    object.reset();
}

void removeAll(std::vector<engine::Ref<engine::DisplayObject>>& objects) {
    for (auto& object : objects) remove(object);
    objects.clear();
}

void removeCards(core::CardGameState& cards) {
    while (!cards.cards.empty()) {
        core::Card& card = *cards.cards.back();
        remove(card.textGroup);
        remove(card.xImage);
        remove(card.object);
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
    if (game.options.gameplayMode == core::GameplayMode::traditionalMatching) remove(cards.peekButton);
    cancel(game, run.goodJobTimer);
    cancel(game, cards.showAgainTimer);
    cancel(game, cards.automaticPeekTimer);
    // curGame already names the next game: the pictures of a question at an odd place stay up for the
    // question after it, which asks about them again.
    if (game.options.question == "How many" && run.curGame % 2 == 0) {
        remove(cards.howManyBackground);
        removeAll(cards.howManyImages);
        remove(cards.howManyGroup);
    }
    removeAll(cards.dots);
    remove(game.layers.cardGroup);
    clearEquationRow(game);
    cards.currentCountingNumber = 1;
    cards.timeToComplete = 0;
    removeFrameListener(game, cards.cardFloat);
    removeFrameListener(game, run.countTime);
    cancel(game, run.instructionsTimer);
    detachInstructionsTouch(game);
    if (cards.matchingKeys) game.rt.events().removeListener(*cards.matchingKeys);
    cards.matchingKeys.reset();
    for (auto handle : cards.gameKeyListeners) game.rt.events().removeListener(handle);
    cards.gameKeyListeners.clear();
}

}  // namespace level
