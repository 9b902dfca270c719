/*
 * Creates the choice cards, lays them out in one or two rows and closes the gap when a card
 * leaves. layOutChoices asks a ChoiceFace for each card, centres the group and records how far
 * that moved the cards, so that layoutToGroup can later turn slot positions into group positions.
 * closeGap relies on that shift, on initY and on the row counters. The original row totals stay
 * fixed while the live counters fall.
 */
#include "games/choices/choice_row.h"

#include <algorithm>

#include "core/input_gate.h"
#include "content/sounds.h"
#include "games/cards/number_card.h"
#include "games/cards/wrong_mark.h"
#include "level/cursor.h"
#include "core/look.h"

namespace games {

namespace {

constexpr double secondRowDrop = 100;
constexpr double gapSlideMs = 100;
constexpr double followMs = 105;
constexpr double gateMs = 150;

engine::SoundRef wordOf(const core::Game& game, int value) { return content::numberWord(game, value); }

core::CardRef groupPicture(core::Game& game, engine::Group& group, int value) {
    const auto& v = game.vocabulary;
    const core::OneBasedList<std::string>* families[] = {&v.fourthImageSet, &v.secondImageSet, &v.thirdImageSet};
    const std::string& picture = (*families[game.rt.random().range(1, 3) - 1])[value];
    // The picture's name also selects the word, so this card speaks its picture and not the
    // number.
    return pictureCard(game, group, picture, game.sounds.word(picture));
}

void placeCard(core::Game& game, core::Card& card, double x, double y, int rowNumber) {
    auto& object = *card.object;
    object.x = x;
    object.y = y;
    card.initY = y;
    card.frame = 0;
    card.row = rowNumber;
    // The digits are placed from the picture's x and y, so both must be set by now.
    dynamicNumberOffsets(card);
    // Made after the card and its digits, so it draws above them; it stays transparent until
    // equationWrong shows it.
    card.xImage = game.rt.newImage(*game.layers.cardGroup, "Images/UI/cardX.png", wrongCrossWidth, wrongCrossHeight);
    card.xImage->x = x;
    card.xImage->y = y;
    card.xImage->alpha = 0;
}

}  // namespace

RowSplit rowSplit(int numChoices) {
    if (numChoices <= 5) return {numChoices, 0};
    // The first row takes the extra card: 7 choices give 4 and 3, while 5 stay in one row.
    int second = numChoices / 2;
    return {numChoices - second, second};
}

double slotX(const core::Game& game, int slot) {
    const auto& slots = game.tunables.rowPosition;
    // Slots count from 1, and one outside the list uses the nearest end instead of failing.
    return slots.at(static_cast<std::size_t>(std::clamp(slot, 1, static_cast<int>(slots.size())) - 1));
}

core::CardRef numberFace(core::Game& game, engine::Group& group, int value) {
    auto card = dynamicNumberCard(game, group, std::to_string(value), game.tunables.scaleCards);
    card->id = value;
    return card;
}

ChoiceFace categoryFace(core::Game& game, content::CardCategory category) {
    using content::CardCategory;
    return [&game, category](engine::Group& group, int value) -> core::CardRef {
        const auto& v = game.vocabulary;
        if (category == CardCategory::dots) return pictureCard(game, group, v.fifthImageSet[value], wordOf(game, value));
        if (category == CardCategory::numbersDots) {
            // The picture list starts at 1, so zero needs a name of its own.
            return pictureCard(game, group, value == 0 ? "dotsCard0" : v.sixthImageSet[value], wordOf(game, value));
        }
        if (category == CardCategory::groups) return groupPicture(game, group, value);
        if (category == CardCategory::both) {
            // Rolls of 1 to 3 out of 6 give a picture; the other half fall through to the number
            // card at the end.
            if (game.rt.random().range(1, 6) <= 3) return groupPicture(game, group, value);
        }
        return numberFace(game, group, value);
    };
}

void layOutChoices(core::Game& game, const std::vector<int>& values, const ChoiceFace& face, bool allowTwoRows) {
    auto& state = game.choices;
    auto& group = *game.layers.cardGroup;
    int count = static_cast<int>(values.size());
    RowSplit split = allowTwoRows ? rowSplit(count) : RowSplit{count, 0};
    state.row = state.totalRow = split.first;
    state.rowTwo = state.totalRowTwo = split.second;
    state.numRows = split.second > 0 ? 2 : 1;
    state.randomNumbers = values;
    for (int i = 0; i < count; ++i) {
        bool first = i < split.first;
        int inRow = first ? split.first : split.second;
        int place = first ? i : i - split.first;
        int value = state.randomNumbers.front();
        auto card = face(group, value);
        card->id = value;
        double y = game.screen.halfH + (first ? 0 : secondRowDrop);
        // Cards take every second slot around slot 5: five cards use 1, 3, 5, 7 and 9, four use 2,
        // 4, 6 and 8. Even and odd counts are both centred this way.
        placeCard(game, *card, slotX(game, 6 - inRow + 2 * place), y, first ? 1 : 2);
        game.cardGame.cards.push_back(card);
        // Values are used up from the front, so randomNumbers is empty once the cards are made.
        state.randomNumbers.erase(state.randomNumbers.begin());
    }
    // The first card's place is noted before centring, since the difference afterwards is the
    // shift that applies to the whole layout.
    engine::Point before = game.cardGame.cards.empty() ? engine::Point{} : engine::Point{game.cardGame.cards.front()->object->x,
                                                                                          game.cardGame.cards.front()->object->y};
    group.centerOnContent();
    // Centring changes the cards' own coordinates. Without this fresh reading atRest would compare
    // against the old y and find cards out of place.
    for (auto& card : game.cardGame.cards) card->initY = card->object->y;
    if (!game.cardGame.cards.empty()) {
        const auto& object = *game.cardGame.cards.front()->object;
        // If the first card went from x 100 to -140, the shift is 240, and layoutToGroup then
        // turns layout x 200 into -40.
        state.layoutShift = {before.x - object.x, before.y - object.y};
    }
    group.x = core::offScreenX;
}

engine::Point layoutToGroup(const core::Game& game, engine::Point layout) {
    return {layout.x - game.choices.layoutShift.x, layout.y - game.choices.layoutShift.y};
}

std::vector<core::CardRef> rowCards(const core::Game& game, int rowNumber) {
    const auto& cards = game.cardGame.cards;
    const auto& state = game.choices;
    // The list holds row one and then row two, with hidden cards keeping their entries, so the
    // bounds use the original totals. With 4 and 3 cards, row two is indexes 4 to 6.
    int from = rowNumber == 1 ? 0 : state.totalRow;
    int to = rowNumber == 1 ? state.totalRow : state.totalRow + state.totalRowTwo;
    std::vector<core::CardRef> row;
    for (int i = from; i < to && i < static_cast<int>(cards.size()); ++i) row.push_back(cards[static_cast<std::size_t>(i)]);
    return row;
}

bool atRest(const core::Card& card) { return card.object && card.object->y == card.initY; }

// Digits and cross move along with the card, but initY does not, so a new y here takes the card
// out of rest.
void moveCardTo(core::Card& card, double x, double y) {
    if (!card.object) return;
    card.object->x = x;
    card.object->y = y;
    if (card.textGroup) {
        card.textGroup->x = x + card.textOffset.x;
        card.textGroup->y = y + card.textOffset.y;
    }
    if (card.xImage) {
        card.xImage->x = x;
        card.xImage->y = y;
    }
}

void closeGap(core::Game& game, int rowNumber, double cursorDelay, const core::CardRef& floating) {
    auto& state = game.choices;
    int& counter = rowNumber == 1 ? state.row : state.rowTwo;
    const int c = counter;
    std::vector<core::CardRef> moving;
    for (const auto& card : rowCards(game, rowNumber)) {
        // A hopped card has left its initY and a fallen one is back there with alpha 0, so both
        // are left out. floating lets the caller keep one card that is not at rest.
        bool staying = atRest(*card) && card->object->alpha != 0;
        if (staying || (floating && card == floating)) moving.push_back(card);
    }
    const auto slide = [&game](const engine::Ref<engine::DisplayObject>& object, double x) {
        if (object) game.rt.tweenTo(object, {.values = {.x = x}, .time = gapSlideMs, .easing = engine::Easing::outExpo});
    };
    for (std::size_t k = 0; k < moving.size(); ++k) {
        auto& card = *moving[k];
        // c still counts the leaving card, so 7 - c equals the 6 - inRow of the first layout for
        // one card fewer: from five, the remaining four go to slots 2, 4, 6 and 8.
        double x = layoutToGroup(game, {slotX(game, 7 - c + 2 * static_cast<int>(k)), 0}).x;
        slide(card.object, x);
        if (card.textGroup) slide(card.textGroup, x + card.textOffset.x);
        slide(card.xImage, x);
    }
    // Lowered only after the slots are worked out from the old count.
    counter -= 1;
    if (!moving.empty()) {
        core::CardRef last = moving.back();
        // Waits 105 ms so that the 100 ms slide is over and the last card's x is final.
        game.rt.afterFor(game.layers.cardGroup, followMs, [&game, last] {
            if (!last->object) return;
            for (auto& card : game.cardGame.cards) {
                // Hidden cards of both rows gather at that x but keep their own y, so their rest
                // position still holds.
                if (card->object && card->object->alpha == 0) moveCardTo(*card, last->object->x, card->object->y);
            }
        });
    }
    if (game.keysInUse()) state.showCursorTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, cursorDelay, [&game] { level::showCursor(game); }));
    // The gate opens after 150 ms, when the slide and the move of the hidden cards are done, so a
    // pick does not meet cards still sliding.
    state.buttonsActiveTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, gateMs, [&game] { core::makeButtonsActive(game); }));
}

}  // namespace games
