#include "level/problem_sentence.h"

#include <algorithm>

#include "content/game_record.h"
#include "content/sounds.h"

namespace level {

namespace {

// The words that join an equation's places, by its sign.
struct SignWords {
    const char* sign;
    const char* join;
};

SignWords signWords(core::Sign sign) {
    if (sign == core::Sign::plus) return {"plus", "makes"};
    return {"takeAway", "leaves"};
}

// A place of the row: its number once shown; a blank asks for the answer as "what" and stands for an
// unknown part as "something".
engine::SoundRef placeWord(const core::Game& game, const core::EquationNumber& place, bool isAnswer) {
    if (place.value) return content::numberWord(game, *place.value);
    return game.sounds.word(isAnswer ? "what" : "something");
}

std::vector<engine::SoundRef> equationSentence(const core::Game& game) {
    const auto& row = game.options.equationRow();
    auto words = signWords(row.equationSign);
    return {placeWord(game, row.choiceOne, false), game.sounds.word(words.sign), placeWord(game, row.choiceTwo, false),
            game.sounds.word(words.join), placeWord(game, row.answer, true)};
}

engine::SoundRef rowItemWord(const core::Game& game, int value) {
    if (game.options.gameOptions->cards.category == content::CardCategory::numbers) return content::numberWord(game, value);
    return game.sounds.word(game.vocabulary.sequenceImageList[value].image);
}

// The row up to its blank; a blank inside the row is said as "what" and the row goes on after it.
std::vector<engine::SoundRef> sequenceSentence(const core::Game& game) {
    const auto& state = game.kindState.sequence();
    std::vector<engine::SoundRef> words;
    bool blankIsLast = state.location == static_cast<int>(state.pattern.size());
    for (int place = 1; place <= static_cast<int>(state.pattern.size()); ++place) {
        if (place == state.location && blankIsLast) break;
        bool blank = place == state.location;
        words.push_back(blank ? game.sounds.word("what") : rowItemWord(game, state.pattern[static_cast<std::size_t>(place - 1)]));
    }
    if (blankIsLast && !game.sounds.whatComesNextSound.empty()) words.push_back(game.sounds.whatComesNextSound[1]);
    return words;
}

// A card still in play: not fallen away (its cross shows from the wrong pick on) and not faded out.
bool inPlay(const core::Card& card) {
    return card.object && card.object->alpha != 0 && !(card.xImage && card.xImage->alpha != 0);
}

// Questions that compare the cards name none of them: the cards say themselves, left to right, as the child
// sees them, and a card that fell away is no longer said.
std::vector<engine::SoundRef> cardsSentence(const core::Game& game) {
    std::vector<core::CardRef> cards;
    for (const auto& card : game.cardGame.cards)
        if (inPlay(*card) && card->sound) cards.push_back(card);
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->object->x < b->object->x; });
    std::vector<engine::SoundRef> words;
    for (const auto& card : cards) words.push_back(card->sound);
    return words;
}

bool comparesCards(core::Ask ask) {
    return ask == core::Ask::most || ask == core::Ask::least || ask == core::Ask::first || ask == core::Ask::last;
}

}  // namespace

std::vector<engine::SoundRef> problemSentence(const core::Game& game) {
    switch (game.options.gameplayMode()) {
        case core::GameplayMode::equation: return equationSentence(game);
        case core::GameplayMode::sequence: return sequenceSentence(game);
        case core::GameplayMode::question:
            if (comparesCards(game.options.question().ask())) return cardsSentence(game);
            return {};
        default: return {};
    }
}

}  // namespace level
