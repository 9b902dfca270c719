/*
 * Deals a matching board with the backs of the cards showing. dealMatchingBoard moves on to the
 * next back and calls chooseLayout, which has ChooseCards fill two parallel lists, pictures and
 * pair numbers, and then deals their entries at random into the layout's slots. Cards belong
 * together by pair number and not by picture, since some categories pair two different pictures.
 * Dealing uses the lists up, and both must lose the same index each time to stay in step.
 */
#include "games/matching/deal.h"

#include <algorithm>

#include "content/records.h"
#include "games/cards/card_turn.h"
#include "games/draws.h"

namespace games {

namespace {

constexpr int cardBackCount = 6;
constexpr int heart = 7;

// The number of slots sets the size of the board. It has to be even, because ChooseCards makes two
// entries for each of half that many pairs.
int numCards(const core::Game& game) {
    return static_cast<int>(game.content->tables.matchingLayouts[game.options.matching().layout].size());
}

const std::string& either(core::Game& game, const core::OneBasedList<std::string>& first,
                          const core::OneBasedList<std::string>& second, int n) {
    return game.rt.random().range(1, 2) == 1 ? first[n] : second[n];
}

// The numbers of the pairs: consecutive from the start of the range, or distinct non-zero draws from it.
std::vector<int> chooseNumbers(core::Game& game, int pairs) {
    const auto& options = game.options;
    std::vector<int> numbers;
    if (!options.matching().orderRandom) {
        for (int i = 0; i < pairs; ++i) numbers.push_back(options.startRange + i);
        return numbers;
    }
    // The picture lists count from 1, so 0 would have no picture.
    auto usable = [&](int n) { return n != 0 && std::find(numbers.begin(), numbers.end(), n) == numbers.end(); };
    // The cap ends the loop when the range holds too few different numbers, which would otherwise
    // keep it drawing for ever.
    for (int draws = 0; static_cast<int>(numbers.size()) < pairs && draws < drawCap; ++draws) {
        int n = game.rt.random().range(options.startRange, options.endRange);
        if (usable(n)) numbers.push_back(n);
    }
    if (static_cast<int>(numbers.size()) < pairs)
        game.rt.print("matching: the range " + std::to_string(options.startRange) + "-" +
                      std::to_string(options.endRange) + " cannot deal " + std::to_string(pairs) +
                      " pairs; dealing the next numbers up");
    // The fill begins again at the start of the range, so numbers the draws missed come before
    // those past its end. For 4 pairs from 1 to 3, the draws can give 1, 2 and 3, and this adds 4.
    for (int n = options.startRange; static_cast<int>(numbers.size()) < pairs; ++n)
        if (usable(n)) numbers.push_back(n);
    return numbers;
}

}  // namespace

// Both pictures are looked up at the same n, counted from 1. Categories 1, 4, 6 and 9 and the
// default give the same picture twice.
std::vector<std::string> pairPictures(core::Game& game, int category, int n) {
    const auto& v = game.vocabulary;
    auto& random = game.rt.random();
    const core::OneBasedList<std::string>* groups[] = {&v.secondImageSet, &v.thirdImageSet, &v.fourthImageSet};
    switch (category) {
        case 1: return {v.firstImageSet[n], v.firstImageSet[n]};
        case 2: return {v.firstImageSet[n], (*groups[random.range(0, 2)])[n]};
        case 3: {
            int first = random.range(0, 2);
            // Adding 1 or 2 and wrapping at 3 cannot land on the first set again: from 2 it gives
            // 0 or 1.
            int other = (first + random.range(1, 2)) % 3;
            return {(*groups[first])[n], (*groups[other])[n]};
        }
        case 4: return {v.fifthImageSet[n], v.fifthImageSet[n]};
        case 5: return {v.firstImageSet[n], v.fifthImageSet[n]};
        case 6: return {v.firstShapeSet[n], v.firstShapeSet[n]};
        // The heart's first item is a lollipop, too close to a plain heart to pair with it.
        case 7: return {v.firstShapeSet[n], n == heart ? v.thirdShapeSet[n] : either(game, v.secondShapeSet, v.thirdShapeSet, n)};
        case 8: return {v.secondShapeSet[n], v.thirdShapeSet[n]};
        case 9: return {v.firstColorSet[n], v.firstColorSet[n]};
        case 10: return {v.firstColorSet[n], either(game, v.secondColorSet, v.thirdColorSet, n)};
        case 11: return {v.secondColorSet[n], v.thirdColorSet[n]};
        case 12: return {v.firstColorSet[n], v.fourthColorSet[n]};
        case 13: return {v.fourthColorSet[n], either(game, v.secondColorSet, v.thirdColorSet, n)};
        default: return {v.pictureSet[n], v.pictureSet[n]};
    }
}

engine::SoundRef matchingWord(const core::Game& game, const std::string& picture) {
    const auto& dots = game.vocabulary.fifthImageSet;
    auto dot = std::find(dots.begin(), dots.end(), picture);
    // The offset counts from 0 and the lists from 1: the third dot picture has offset 2 and takes
    // the word of firstImageSet[3].
    if (dot != dots.end()) return game.sounds.word(game.vocabulary.firstImageSet[static_cast<int>(dot - dots.begin()) + 1]);
    return game.sounds.word(picture);
}

void ChooseCards(core::Game& game) {
    auto& board = game.kindState.matching();
    board.numCards = numCards(game);
    board.totalPairs = board.numCards / 2;
    auto numbers = chooseNumbers(game, board.totalPairs);
    for (int pair = 1; pair <= board.totalPairs; ++pair) {
        for (const auto& picture : pairPictures(game, game.options.matching().gameplayMatch, numbers[static_cast<std::size_t>(pair - 1)])) {
            // Entries are added without clearing the lists first. chooseLayout removes one for
            // each card it deals, which leaves them empty for the next board.
            board.cardImages.push_back(picture);
            board.cardPairs.push_back(pair);
        }
    }
}

void chooseLayout(core::Game& game) {
    auto& board = game.kindState.matching();
    ChooseCards(game);
    auto& state = game.cardGame;
    const auto& slots = game.content->tables.matchingLayouts[game.options.matching().layout];
    state.cards.assign(static_cast<std::size_t>(board.numCards), nullptr);
    for (int s = board.numCards; s >= 1; --s) {
        // The draw counts from 1, so 1 is taken off to index the vectors. Erasing the entry below
        // keeps it from being dealt twice.
        auto k = static_cast<std::size_t>(game.rt.random().range(1, static_cast<int>(board.cardImages.size())) - 1);
        auto card = std::make_shared<core::Card>();
        card->name = board.cardImages[k];
        card->pair = board.cardPairs[k];
        card->id = s;
        card->sound = matchingWord(game, card->name);
        board.cardImages.erase(board.cardImages.begin() + static_cast<std::ptrdiff_t>(k));
        board.cardPairs.erase(board.cardPairs.begin() + static_cast<std::ptrdiff_t>(k));
        card->object = game.rt.newImage(*game.layers.cardGroup, backImage(game), matchingCardWidth, matchingCardHeight);
        const auto& slot = slots[static_cast<std::size_t>(s - 1)];
        card->object->x = slot.x;
        card->object->y = slot.y;
        card->object->name = "card";
        card->initY = slot.y;
        state.cards[static_cast<std::size_t>(s - 1)] = card;
    }
}

void dealMatchingBoard(core::Game& game) {
    auto& state = game.cardGame;
    // The backs go round from 1 to 6: 5 gives 6, and 6 gives 1. This comes before chooseLayout,
    // where the cards get their back image.
    state.currentBack = state.currentBack % cardBackCount + 1;
    chooseLayout(game);
    auto& group = *game.layers.cardGroup;
    group.xScale = group.yScale = game.tunables.scaleCards;
    // Centred through the group's anchor, pinned, so each card keeps its layout place (and its row's exact
    // y) and stays still while a neighbour moves.
    group.anchorX = group.anchorY = 0.5;
    group.pinAnchorToContent();
}

}  // namespace games
