/*
 * Builds number cards from a blank card image and a separate group of digit images.
 * numberCardDigitXs spaces the digits and numberCardTextOffset corrects the whole group;
 * dynamicNumberCard stores that correction on the card. The digits sit over the card only once the
 * card has been placed and dynamicNumberOffsets has run.
 */
#include "games/cards/number_card.h"
#include "content/sounds.h"
#include "core/look.h"

namespace games {

namespace {

constexpr double cardWidth = 79;
constexpr double cardHeight = 99;
constexpr double digitSize = 50;

struct DigitLayout {
    double scale;
    double step;
};

// One digit stands alone and large; two or three get smaller and closer.
constexpr DigitLayout digitLayout(int number) {
    if (number < 10) return {0.8, 0};
    if (number < 100) return {0.73, 27};
    return {0.5, 20};
}

constexpr double narrowPair = 6;  // both digits are 1
constexpr double narrowOne = 3;   // one of the two is 1
constexpr double leadingOneShift = -3;

// std::stoi throws on an empty or non-numeric string, so the digits must form a number.
int valueOf(const std::string& digits) { return std::stoi(digits); }

}  // namespace

std::vector<double> numberCardDigitXs(const std::string& digits) {
    // The layout follows the value but the loop follows the string, so the digits must come
    // without leading zeros.
    auto layout = digitLayout(valueOf(digits));
    std::vector<double> xs;
    for (std::size_t i = 0; i < digits.size() && i < 3; ++i) {
        if (i == 0) {
            xs.push_back(0);
            continue;
        }
        // Each gap looks at both its neighbours. "21" gives 0 and 27 - 3 = 24; "115" gives 0, 20 -
        // 6 = 14 and 14 + 20 - 3 = 31.
        int ones = (digits[i - 1] == '1') + (digits[i] == '1');
        double closer = ones == 2 ? narrowPair : ones == 1 ? narrowOne : 0;
        xs.push_back(xs.back() + layout.step - closer);
    }
    return xs;
}

engine::Point numberCardTextOffset(const std::string& digits) {
    bool leadingOne = !digits.empty() && digits[0] == '1';
    // "15" and "125" shift left by 3; "11", "121" and a lone "1" stay, having a 1 at both ends or
    // no second digit.
    bool shifted = leadingOne && ((digits.size() == 2 && digits[1] != '1') || (digits.size() == 3 && digits[2] != '1'));
    return {shifted ? leadingOneShift : 0, 0};
}

core::CardRef dynamicNumberCard(core::Game& game, engine::Group& group, const std::string& digits, double scale) {
    auto card = std::make_shared<core::Card>();
    card->object = game.rt.newImage(group, "Images/blankWideCard.png", cardWidth * scale, cardHeight * scale);
    // Made after the blank card in the same group, so the digits draw above it.
    card->textGroup = game.rt.newGroup(group);
    auto layout = digitLayout(valueOf(digits));
    auto xs = numberCardDigitXs(digits);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        auto digit = game.rt.newImage(*card->textGroup, "Images/" + std::string(1, digits[i]) + "Digit.png", digitSize,
                                      digitSize);
        digit->tint = core::textGrey;
        digit->xScale = digit->yScale = layout.scale;
        digit->x = xs[i];
    }
    card->textOffset = numberCardTextOffset(digits);
    card->sound = content::numberWord(game, valueOf(digits));
    return card;
}

void dynamicNumberOffsets(core::Card& card) {
    if (!card.textGroup || !card.object) return;
    auto& digits = *card.textGroup;
    // With anchored children the group is placed by its middle, so the first digit can sit at 0
    // whatever the number's width.
    digits.anchorChildren = true;
    digits.anchorX = digits.anchorY = 0.5;
    digits.x = card.object->x + card.textOffset.x;
    digits.y = card.object->y + card.textOffset.y;
}

}  // namespace games
