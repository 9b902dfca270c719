/*
 * Gives the bot its table of strategies by game, the list of cards now visible, and the words for
 * a game in its reports. The bot looks up the current game in the table before playing cards, and
 * stops as stuck when the game is not there.
 */
#include "autoplay/strategy.h"

#include "autoplay/card_strategies.h"
#include "autoplay/choice_strategies.h"

namespace autoplay {

// Each call makes new strategies, so a new table starts with an empty memory for traditional
// matching.
StrategyTable knownStrategies() {
    return {{core::GameplayMode::showMeMatching, showMeMatchingStrategy()},
            {core::GameplayMode::traditionalMatching, traditionalMatchingStrategy()},
            {core::GameplayMode::counting, countingStrategy()},
            {core::GameplayMode::equation, equationStrategy()},
            {core::GameplayMode::question, questionStrategy()},
            {core::GameplayMode::sequence, sequenceStrategy()}};
}

// Callers rely on the cards returned having a picture. A card partly off the screen stays in as
// long as its centre is on it, the edges included.
std::vector<core::CardRef> cardsOnScreen(const core::Game& game) {
    std::vector<core::CardRef> shown;
    const auto& screen = game.screen;
    for (const auto& card : game.cardGame.cards) {
        if (!card || !card->object || !card->object->isShownOnScreen()) continue;
        engine::Point centre = card->object->contentBounds().center();
        if (centre.x < screen.screenOriginX || centre.x > screen.screenEdgeX || centre.y < screen.screenOriginY ||
            centre.y > screen.screenEdgeY)
            continue;
        shown.push_back(card);
    }
    return shown;
}

std::string kindName(core::GameplayMode mode) {
    switch (mode) {
        case core::GameplayMode::showMeMatching: return "show-me matching";
        case core::GameplayMode::traditionalMatching: return "traditional matching";
        case core::GameplayMode::equation: return "equation";
        case core::GameplayMode::counting: return "counting";
        case core::GameplayMode::question: return "question";
        case core::GameplayMode::sequence: return "sequence";
    }
    return "unknown";
}

}  // namespace autoplay
