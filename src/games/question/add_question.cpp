/*
 * Builds a question game with its pictures and answer cards, and judges the picks when there is
 * one answer. AddQuestionGame sets the lines, randomCards finds the right value, draws the others,
 * places the pictures and lays out the cards, and sliding in and arming input come last. The order
 * matters because later steps read what earlier ones store: the apple count decides how many
 * pictures are drawn, and the drawn colours and shapes decide the answer of a "How many are". On a
 * pick, the card's id is tested against facts read from the same stored state.
 */
#include "games/question/add_question.h"

#include <cmath>

#include "content/channels.h"
#include "content/records.h"
#include "level/shuffle.h"
#include "level/slide_in.h"
#include "games/choices/choice_motion.h"
#include "games/choices/choice_row.h"
#include "games/choices/choice_tap.h"
#include "games/choices/one_answer.h"
#include "games/equation/add_equation.h"
#include "games/question/question_values.h"
#include "games/cards/card_motion.h"
#include "core/look.h"
#include "games/cards/picture_card.h"
#include "level/sound_player.h"
#include "practice/returned_problems.h"

namespace games {

namespace {

constexpr double shapePictureSize = 68;
constexpr double firstLineRise = 70;
constexpr double secondLineRise = 20;
constexpr double questionBurstLeft = 13;

Ask ask(const core::Game& game) { return game.options.question().ask(); }

// A "How many are" at an even place asks about the pictures the game before it left.
bool reusesPictures(const core::Game& game) {
    return ask(game) == Ask::howManyAre && game.levelRun.curGame % 2 == 0;
}

bool makesPictures(const core::Game& game) { return asksAboutPictures(ask(game)) && !reusesPictures(game); }

// Keeps the first value from having a fixed place. The draw includes place 1, which leaves the
// order as it is; an empty list returns early because it has no place to draw.
void swapFirstWithRandom(core::Game& game, std::vector<int>& values) {
    if (values.empty()) return;
    int other = game.rt.random().range(1, static_cast<int>(values.size()));
    std::swap(values[0], values[static_cast<std::size_t>(other - 1)]);
}

std::string picturePath(core::Game& game) {
    const auto& o = game.options.question();
    const auto& groupImage = game.drawMemory.randomGroupImage;
    if (ask(game) == Ask::applesToMake || ask(game) == Ask::applesToTakeAway) return o.appleGameImage;
    if (o.groupSkip > 1 && groupImage && game.vocabulary.howManyGroupList.contains(*groupImage))
        return game.vocabulary.howManyGroupList[*groupImage].image;
    return o.questionTwo;
}

// One picture of the question; "How many are" draws a colour and a shape for each and counts them.
engine::Ref<engine::Image> newPicture(core::Game& game, engine::Group& group) {
    if (ask(game) != Ask::howManyAre) {
        return game.rt.newImage(group, "Images/" + picturePath(game) + ".png", rowPictureSize, rowPictureSize);
    }
    int colour = game.rt.random().range(0, 2);
    int shape = game.rt.random().range(0, 2);
    auto& counts = game.choices.pictures.howManyAreNum;
    // A picture counts twice, once by colour in places 0 to 2 and once by shape in places 3 to 5.
    // Colour 1 with shape 2 adds to places 1 and 5 and takes name 1 * 3 + 1 + 2 = 6 from the list,
    // which counts from 1.
    counts[static_cast<std::size_t>(colour)] += 1;
    counts[static_cast<std::size_t>(shape + 3)] += 1;
    const std::string& name = game.vocabulary.howManyAreList[colour * 3 + 1 + shape];
    return game.rt.newImage(group, "Images/" + name + ".png", shapePictureSize, shapePictureSize);
}

void placeScattered(core::Game& game, engine::Group& group, const core::OneBasedList<double>& row, int pictures) {
    for (int i = 1; i <= pictures; ++i) {
        auto picture = newPicture(game, group);
        picture->xScale = picture->yScale = row[2];
        // Entry 2 of the row is the scale and the x, y pairs start at entry 3: picture 1 takes
        // entries 3 and 4, picture 2 takes 5 and 6.
        picture->x = row[2 * i + 1];
        picture->y = row[2 * i + 2];
        game.choices.pictures.howManyImages.push_back(picture);
    }
}

void placeInLines(core::Game& game, engine::Group& group, const core::OneBasedList<double>& row, int pictures) {
    double spacing = row[1];
    int firstLine = (pictures + 1) / 2;
    // The half is not rounded, which centres the shorter line on the longer. With 7 single
    // pictures four go on top at 1 to 4 spacings, and pictures 5 to 7 go at 5 - 3.5 = 1.5, 2.5 and
    // 3.5.
    double half = game.options.question().imageCount / 2.0;
    for (int i = 1; i <= pictures; ++i) {
        auto picture = newPicture(game, group);
        picture->xScale = picture->yScale = row[2];
        bool top = i <= firstLine;
        picture->x = (top ? i : i - half) * spacing;
        picture->y = game.screen.halfH - (top ? firstLineRise : secondLineRise);
        game.choices.pictures.howManyImages.push_back(picture);
    }
}

void makePictures(core::Game& game) {
    const auto& o = game.options.question();
    auto& cards = game.choices.pictures;
    cards.howManyAreNum.fill(0);
    auto band = newGreyBand(game);
    cards.howManyGroup = game.rt.newGroup(game.rt.stage());
    cards.howManyImages.clear();
    // 20 items in groups of 5 make 4 pictures. A skip of 0 is taken as 1, so the division is
    // defined.
    int pictures = o.imageCount / std::max(1, o.groupSkip);
    const auto& v = game.vocabulary;
    const auto& table = o.groupSkip > 1 ? v.howManyGroupPositions : v.howManyPositions;
    // A scattered row needs its two leading entries and an x, y pair per picture, so 4 pictures
    // need 10 numbers; a shorter row is passed over.
    bool scattered = o.imagesScattered && table.contains(pictures) && table[pictures].size() >= 2 + 2 * pictures;
    if (scattered) {
        placeScattered(game, *cards.howManyGroup, table[pictures], pictures);
    } else if (v.howManyPositions.contains(o.imageCount)) {
        placeInLines(game, *cards.howManyGroup, v.howManyPositions[o.imageCount], pictures);
    } else {
        game.rt.print("question: no placement for " + std::to_string(pictures) + " pictures");
    }
    cards.howManyGroup->centerOnContent();
    cards.howManyGroup->x = core::offScreenX;
    cards.howManyGroup->y = game.options.gameOptions->grayBGY;
    (void)band;
}

// "How many are" asks about a category the pictures have; the line and the voice follow the final one.
void settleCategory(core::Game& game) {
    auto& o = game.options.question();
    auto& counts = game.choices.pictures.howManyAreNum;
    // With no counts at all the loop below could not end, so the question is left as it stands.
    if (std::all_of(counts.begin(), counts.end(), [](int n) { return n == 0; })) return;
    // Categories 1 to 6 match count places 0 to 5. If the record asks for category 4 but counts[3]
    // is 0, new categories are drawn until one has pictures, and questionTwo and the shown line
    // change with it.
    while (o.howManyAnswer < 1 || o.howManyAnswer > 6 || counts[static_cast<std::size_t>(o.howManyAnswer - 1)] == 0) {
        o.howManyAnswer = game.rt.random().range(1, 6);
        o.questionTwo = game.vocabulary.howManyAreCategories[o.howManyAnswer];
        game.texts.questionText->setText(o.question + " " + o.questionTwo + "?");
    }
    game.kindState.question().questionAnswer = counts[static_cast<std::size_t>(o.howManyAnswer - 1)];
}

// Besides returning the answer this sets imageCount for the apple questions, so it must run before
// the pictures are made. With a target of 8 and 5 drawn, to make gives 3; with a target of 3 and 8
// drawn, to take away gives 5. A returned problem brings its own count, so it is posed with the
// same number of pictures.
int rightValue(core::Game& game) {
    auto& o = game.options.question();
    switch (ask(game)) {
        case Ask::applesToMake:
        case Ask::applesToTakeAway: {
            int target = o.questionTwoNumber().value_or(0);
            const auto* returned = practice::posed<core::QuestionProblem>(game);
            o.imageCount = returned ? returned->imageCount : drawAppleCount(game.rt.random(), ask(game), target, game.options.endRange);
            return ask(game) == Ask::applesToMake ? target - o.imageCount : o.imageCount - target;
        }
        case Ask::whichOne: return o.shapeAnswer;
        case Ask::howMany: return o.imageCount;
        // A "How many are" gets its answer later, from settleCategory; most, least, first and last
        // need no stored value, since their cards are compared with one another.
        default: return 0;
    }
}

core::CardRef questionCard(core::Game& game, engine::Group& group, int v) {
    const auto& o = game.options.question();
    const auto& vocabulary = game.vocabulary;
    auto& random = game.rt.random();
    using content::CardCategory;
    const auto category = o.numOrGroup;
    auto named = [&](const std::string& picture) { return pictureCard(game, group, picture, game.sounds.word(picture)); };
    switch (ask(game)) {
        case Ask::applesToMake:
        case Ask::applesToTakeAway:
            if (category == CardCategory::numbers) return numberFace(game, group, v);
            if (category == CardCategory::numbersDots) {
                return pictureCard(game, group, vocabulary.sixthImageSet[v], game.sounds.word(vocabulary.firstImageSet[v]));
            }
            return pictureCard(game, group, o.appleGameImage + std::to_string(v),
                               game.sounds.gameNumSounds.contains(v) ? game.sounds.gameNumSounds[v] : nullptr);
        case Ask::whichOne:
            if (category == CardCategory::shape) return named(vocabulary.firstShapeSet[v]);
            if (category == CardCategory::shapeItem) return named(random.range(1, 2) == 1 ? vocabulary.secondShapeSet[v] : vocabulary.thirdShapeSet[v]);
            if (category == CardCategory::color) return named(vocabulary.firstColorSet[v]);
            return named(random.range(1, 2) == 1 ? vocabulary.secondColorSet[v] : vocabulary.thirdColorSet[v]);
        default: return categoryFace(game, category)(group, v);
    }
}

QuestionFacts factsOf(const core::Game& game) {
    const auto& o = game.options.question();
    Ask kind = ask(game);
    int rightValue = kind == Ask::whichOne ? o.shapeAnswer : game.kindState.question().questionAnswer;
    return {kind, o.imageCount, o.questionTwoNumber().value_or(0), rightValue};
}

void landRightCard(core::Game& game, const core::CardRef& card) {
    engine::Point at = card->object->localToContent({0, 0});
    starBurst(game, {at.x - questionBurstLeft, at.y});
    hideCard(*card);
    // The win is started from a zero-delay timer, so the sound and the fades below are set going
    // first.
    game.rt.afterFor(game.layers.cardGroup, 0, [&game] { equationWin(game); });
    level::playReservedChannel(game, game.sounds.explodeSound, content::channel::burst);
    for (const auto& other : game.cardGame.cards) {
        for (const engine::Ref<engine::DisplayObject>& part :
             {engine::Ref<engine::DisplayObject>(other->object), engine::Ref<engine::DisplayObject>(other->textGroup)}) {
            if (part) game.rt.tweenTo(part, {.values = {.alpha = 0}, .time = restFadeMs, .easing = engine::Easing::outExpo});
        }
    }
}

void composeLines(core::Game& game) {
    auto& texts = game.texts;
    if (!game.options.questionOptions->line1.empty()) return;
    texts.questionText->setText(composedFirstLine(game.options.question()));
    texts.questionTextTwo->setText("");
}

}  // namespace

void randomCards(core::Game& game) {
    const auto& common = game.options;
    const auto& o = common.question();
    const auto& cards = common.gameOptions->cards;
    AnswerDraw draw{.ask = ask(game),
                    .right = rightValue(game),
                    .numChoices = o.numChoices,
                    .answerRange = cards.answerRange,
                    .startRange = common.startRange,
                    .endRange = common.endRange,
                    .groupSkip = o.groupSkip};
    game.kindState.question().questionAnswer = draw.right;
    std::vector<int> values;
    const auto* returned = practice::posed<core::QuestionProblem>(game);
    if (returned && !returned->values.empty()) {
        values = returned->values;
    } else if (ask(game) != Ask::howManyAre) {
        values = answerValues(game.rt.random(), draw);
        if (makesPictures(game)) swapFirstWithRandom(game, values);
    }
    if (makesPictures(game)) makePictures(game);
    const auto& groupImage = game.drawMemory.randomGroupImage;
    // The line names the group picture in use, unless the record has a first line of its own,
    // which is left alone.
    if (ask(game) == Ask::howMany && o.groupSkip > 1 && common.questionOptions->line1.empty() && groupImage) {
        game.texts.questionText->setText(groupWording(o.question, *groupImage));
    }
    // The category can change once the pictures are there to be counted, so the answer and the
    // values built around it are drawn here, after them. This also replaces values taken from a
    // returned problem.
    if (ask(game) == Ask::howManyAre) {
        settleCategory(game);
        draw.right = game.kindState.question().questionAnswer;
        values = answerValues(game.rt.random(), draw);
    }
    swapFirstWithRandom(game, values);
    layOutChoices(game, values, [&game](engine::Group& group, int v) { return questionCard(game, group, v); }, false);
}

bool answersCurrentQuestion(const core::Game& game, const core::Card& card) {
    std::vector<int> values;
    // A card's id is its value here. The whole board is passed because "most" and "least" depend
    // on the other cards.
    for (const auto& each : game.cardGame.cards) values.push_back(each->id);
    return answersQuestion(factsOf(game), card.id, values);
}

void checkQuestionAnswer(core::Game& game, const core::CardRef& card, bool) {
    pickOneAnswer(game, card,
                  {.isRight = [&game](const core::Card& picked) { return answersCurrentQuestion(game, picked); },
                   .cursorDelay = 110,
                   .onLanding = [&game](const core::CardRef& right) { landRightCard(game, right); },
                   .cardsToFrontAtVoice = true});
}

void AddQuestionGame(core::Game& game) {
    // Pictures still on the board are kept only when this game asks about them again.
    if (!reusesPictures(game)) clearPictures(game);
    showRecordLines(game);
    composeLines(game);
    auto& o = game.options.question();
    bool twoNumbers = o.numAnswers == 2;
    if (twoNumbers) {
        o.row.choiceOne = o.row.choiceTwo = core::EquationNumber::blank();
        decideChoices(game);
    } else if (o.numAnswers == 1) {
        randomCards(game);
    }
    // Written over the line composeLines may have set above: the apple sentence runs across both
    // text objects.
    if (ask(game) == Ask::applesToMake || ask(game) == Ask::applesToTakeAway) {
        auto [first, second] = applesLines(o);
        game.texts.questionText->setText(first);
        game.texts.questionTextTwo->setText(second);
    }
    slideInLinesAndCards(game);
    if (makesPictures(game)) {
        auto& cards = game.choices.pictures;
        for (const engine::Ref<engine::DisplayObject>& object :
             {engine::Ref<engine::DisplayObject>(cards.howManyBackground), engine::Ref<engine::DisplayObject>(cards.howManyGroup)}) {
            if (object) level::slideInTo(game, object, game.screen.halfW);
        }
    }
    // Brought forward after the pictures are made, so that the answer cards are not left behind
    // them.
    game.layers.cardGroup->toFront();
    if (twoNumbers) {
        armChoiceInput(game, ChoiceTap);
    } else {
        armChoiceInput(game, checkQuestionAnswer);
    }
}

}  // namespace games
