/*
 * Builds a row of numbers or pictures, covers one item with a blank and deals the answer cards.
 * AddSequenceGame clears the old pictures, has sequenceCards build the row off screen, slides
 * everything in and then arms the picks. sequenceCards leaves the row items in howManyImages, with
 * the blank after them, and the hidden place and value in the sequence state. checkSequenceAnswer
 * reads these back, and a right pick ends in landOnBlank, which starts the win.
 */
#include "games/sequence/add_sequence.h"

#include "content/channels.h"
#include "content/records.h"
#include "games/choices/choice_motion.h"
#include "games/choices/choice_row.h"
#include "games/choices/one_answer.h"
#include "games/equation/add_equation.h"
#include "games/sequence/sequence_row.h"
#include "core/look.h"
#include "games/cards/picture_card.h"
#include "level/slide_in.h"
#include "level/sound_player.h"
#include "practice/returned_problems.h"

namespace games {

namespace {

constexpr double numberSize = 75;
constexpr double blankWidth = 65;
constexpr double blankHeight = 79;
constexpr double numberBlankRise = 4;
constexpr double numberLandingLeft = 13;
constexpr double pictureLandingLeft = 5;
constexpr double sequenceBurstLeft = 7;
constexpr double spacingShare = 0.85;

bool isNumberRow(const core::Game& game) { return game.options.gameOptions->cards.category == content::CardCategory::numbers; }

SequenceShape shapeOf(const core::Game& game) {
    const auto& o = game.options.sequence();
    const auto& s = *o.sequenceOptions;
    return {.numbers = isNumberRow(game),
            .startNumber = o.startNumber,
            .skip = s.skip,
            .patternLength = s.patternLength,
            .imageCount = o.imageCount,
            .pictureKinds = game.vocabulary.sequenceImageList.size()};
}

engine::Ref<engine::DisplayObject> rowItem(core::Game& game, engine::Group& group, int value, bool numbers) {
    if (numbers) {
        auto text = game.rt.newText(group, std::to_string(value), game.texts.dynamicFont, numberSize);
        text->tint = core::textGrey;
        return text;
    }
    return game.rt.newImage(group, "Images/" + game.vocabulary.sequenceImageList[value].image + ".png", rowPictureSize, rowPictureSize);
}

// Wide numbers shrink a little so that neighbours never touch (the font is wider than the row's spacing
// allows for two digits).
double itemScale(const engine::DisplayObject& item, double scale, double spacing) {
    // With a spacing of 100 an item may be 85 wide: one 120 wide at scale 1 is reduced to 85 /
    // 120, about 0.71, while one 60 wide keeps the given scale.
    double widest = spacingShare * spacing;
    return item.width() * scale > widest && item.width() > 0 ? widest / item.width() : scale;
}

// The row item the blank covers.
engine::Ref<engine::DisplayObject> hiddenItem(const core::Game& game) {
    // The location counts from 1, so 3 gives images[2]. A location outside the list gives an empty
    // reference, which the callers test for.
    const auto& images = game.choices.pictures.howManyImages;
    int at = game.kindState.sequence().location;
    if (at < 1 || at > static_cast<int>(images.size())) return {};
    return images[static_cast<std::size_t>(at - 1)];
}

// Relies on sequenceCards pushing the blank after the row items; an image pushed later would be
// taken for the blank.
engine::Ref<engine::DisplayObject> blankCard(const core::Game& game) {
    const auto& images = game.choices.pictures.howManyImages;
    return images.empty() ? engine::Ref<engine::DisplayObject>() : images.back();
}

void landOnBlank(core::Game& game, const core::CardRef& card, engine::Point hiddenAt) {
    const auto& record = *game.options.gameOptions;
    double left = isNumberRow(game) ? numberLandingLeft : pictureLandingLeft;
    // Only the x of the hidden item is used; the height comes from the grey band. The cards' own
    // offset is taken off for the card but not for the star burst below.
    engine::Point at = layoutToGroup(game, {hiddenAt.x - left, record.grayBGY - record.cards.offsetY});
    moveCardTo(*card, at.x, at.y);
    if (auto blank = blankCard(game)) blank->alpha = 0;
    starBurst(game, {hiddenAt.x - sequenceBurstLeft, record.grayBGY});
    // The win waits for timeToShowWin, while the sounds and the fading of the other cards start at
    // once.
    game.rt.afterFor(game.layers.cardGroup, game.tunables.timeToShowWin, [&game] { equationWin(game); });
    level::playReservedChannel(game, game.sounds.explodeSound, content::channel::burst);
    level::playReservedChannel(game, game.sounds.shortClapSound, content::channel::gameWonClap);
    fadeRestingCards(game);
}

// One value indexes both the card list and the image list of the vocabulary, so the two must keep
// the same order.
core::CardRef answerCard(core::Game& game, engine::Group& group, int value) {
    if (isNumberRow(game)) return numberFace(game, group, value);
    const auto& v = game.vocabulary;
    return pictureCard(game, group, v.sequenceCardList[value].image, game.sounds.word(v.sequenceImageList[value].image));
}

}  // namespace

void sequenceCards(core::Game& game) {
    auto& state = game.kindState.sequence();
    auto& cards = game.choices.pictures;
    const auto& common = game.options;
    const auto& o = common.sequence();
    const auto& s = *o.sequenceOptions;
    auto& random = game.rt.random();
    newGreyBand(game);
    cards.howManyGroup = game.rt.newGroup(game.rt.stage());
    cards.howManyImages.clear();
    SequenceShape shape = shapeOf(game);
    // A returned problem brings its own unit and blank place, so neither is drawn again. The shape
    // has already been read from the options.
    const auto* returned = practice::posed<core::SequenceProblem>(game);
    if (returned) {
        state.sequence = returned->unit;
    } else {
        state.sequence = shape.numbers ? std::vector<int>{} : drawUnit(random, shape);
    }
    state.pattern = rowValues(shape, state.sequence);
    auto& group = *cards.howManyGroup;
    for (std::size_t i = 0; i < state.pattern.size(); ++i) {
        auto item = rowItem(game, group, state.pattern[i], shape.numbers);
        // Items start at x 0 and step by the spacing: with 80 they stand at 0, 80 and 160. The
        // whole group is centred later.
        item->x = static_cast<double>(i) * s.itemsSpacing;
        item->xScale = item->yScale = itemScale(*item, s.itemsScale, s.itemsSpacing);
        cards.howManyImages.push_back(item);
    }
    if (returned) {
        state.location = returned->location;
    } else {
        state.location = s.blankLocation.isRandom ? randomBlankLocation(random, shape) : s.blankLocation.value;
    }
    // The hidden item is made transparent, not removed: the row keeps its indexes, and
    // checkSequenceAnswer can still ask the item where it stands.
    if (auto hidden = hiddenItem(game)) {
        hidden->alpha = 0;
        auto blank = game.rt.newImage(group, "Images/UI/blankCard.png", blankWidth, blankHeight);
        blank->x = hidden->x;
        blank->y = hidden->y - (shape.numbers ? numberBlankRise : 0);
        cards.howManyImages.push_back(blank);
        state.sequenceAnswer = state.pattern[static_cast<std::size_t>(state.location - 1)];
    }
    group.xScale = group.yScale = common.equationOptions->scale;
    // Centring follows the last child, so that the slide to halfW brings the middle of the
    // finished row there.
    group.centerOnContent();
    group.x = core::offScreenX;
    group.y = common.gameOptions->grayBGY;
    auto values = sequenceAnswers(random, shape, state.sequence, state.sequenceAnswer, o.numChoices, common.gameOptions->cards.answerRange);
    // The right value comes first, so one swap moves it to a random place. With three values a
    // draw of 3 swaps values[0] and values[2], and a draw of 1 changes nothing. An empty list has
    // no place to draw.
    if (!values.empty()) std::swap(values[0], values[static_cast<std::size_t>(random.range(1, static_cast<int>(values.size())) - 1)]);
    layOutChoices(game, values, [&game](engine::Group& cardGroup, int value) { return answerCard(game, cardGroup, value); }, false);
    // The row's group was added to the stage during this build; without this step a card landing
    // on the blank could be drawn beneath it.
    game.layers.cardGroup->toFront();
}

void checkSequenceAnswer(core::Game& game, const core::CardRef& card, bool) {
    // The position is read at the time of the pick and copied into the landing callback, so the
    // landing does not look the item up again. Card ids are compared with the hidden value, so
    // each card must carry its value as its id.
    auto hidden = hiddenItem(game);
    engine::Point hiddenAt = hidden ? hidden->localToContent({0, 0}) : engine::Point{};
    pickOneAnswer(game, card,
                  {.isRight = [&game](const core::Card& picked) { return picked.id == game.kindState.sequence().sequenceAnswer; },
                   .cursorDelay = 100,
                   .onLanding = [&game, hiddenAt](const core::CardRef& right) { landOnBlank(game, right, hiddenAt); }});
}

void AddSequenceGame(core::Game& game) {
    clearPictures(game);
    showRecordLines(game);
    sequenceCards(game);
    slideInLinesAndCards(game);
    auto& cards = game.choices.pictures;
    for (const engine::Ref<engine::DisplayObject>& object :
         {engine::Ref<engine::DisplayObject>(cards.howManyBackground), engine::Ref<engine::DisplayObject>(cards.howManyGroup)}) {
        if (object) level::slideInTo(game, object, game.screen.halfW);
    }
    // Armed last, so that no pick is handled before the row, the answer and the cards exist.
    armChoiceInput(game, checkSequenceAnswer);
}

}  // namespace games
