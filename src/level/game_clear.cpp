/*
 * Takes a finished game off the screen so that the next one can be built in its place. It has to
 * run before nextGame, which puts a new card group, frame listener and replay timer into the very
 * fields emptied here; goodJobSequenceClose starts the two 700 ms and 900 ms after it is called.
 * Until nextGame runs, the options and the kind state are still those of the ended game, and they
 * decide what is cleared.
 */
#include "level/game_clear.h"

#include "level/instructions.h"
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

// The text objects stay for the next game: the slots go back to "_", the lines to empty and
// transparent.
void clearEquationRow(core::Game& game) {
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
    // Null for a game of another kind, which has no such lists to clear.
    if (auto* board = std::get_if<core::MatchingGameState>(&game.kindState.current)) {
        board->chosen.clear();
        board->cardImages.clear();
        board->cardPairs.clear();
    }
    cards.floaters.clear();
    if (game.options.gameplayMode() == core::GameplayMode::traditionalMatching) engine::removeAndForget(cards.peekButton);
    run.goodJobTimer.reset();
    cards.showAgainTimer.reset();
    cards.automaticPeekTimer.reset();
    // curGame already names the next game: the pictures of a question at an odd place stay up for the
    // question after it, which asks about them again.
    const auto* question = std::get_if<core::QuestionGameOptions>(&game.options.kind);
    if (question && question->ask() == core::Ask::howMany && run.curGame % 2 == 0) {
        auto& pictures = game.choices.pictures;
        engine::removeAndForget(pictures.howManyBackground);
        removeAll(pictures.howManyImages);
        engine::removeAndForget(pictures.howManyGroup);
    }
    removeAll(cards.dots);
    engine::removeAndForget(game.layers.cardGroup);
    clearEquationRow(game);
    cards.timeToComplete = 0;
    cards.cardFloat.reset();
    run.countTime.reset();
    // A replay timer that has not fired yet would attach its listeners again after the detach
    // below, so it is cancelled too.
    run.instructionsTimer.reset();
    detachInstructionsTouch(game);
    cards.matchingKeys.reset();
    cards.gameKeyListeners.clear();
}

}  // namespace level
