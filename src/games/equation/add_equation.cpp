/*
 * Sets up one equation round. AddEquation clears the last game's pictures, fills the equation row,
 * builds the choice cards, slides the parts in and then opens the input. The steps share the row
 * held in the game's options: decideEquation writes its numbers from a returned problem, the small
 * lists or a random draw, and decideChoices reads them to find values for the blanks, so these two
 * cannot change places. A small equation's answer stays in the row between the two calls, and
 * decideChoices then blanks it. showEquationDots works later, on a row already built, and adds the
 * strips.
 */
#include "games/equation/add_equation.h"

#include "content/records.h"
#include "level/shuffle.h"
#include "level/slide_in.h"
#include "games/choices/choice_motion.h"
#include "games/choices/choice_row.h"
#include "games/choices/choice_tap.h"
#include "games/equation/equation_draw.h"
#include "engine/forget.h"
#include "core/look.h"
#include "practice/returned_problems.h"

namespace games {

namespace {

constexpr double bandWidth = 800;
constexpr double bandHeight = 110;
constexpr double dotStripWidth = 82;
constexpr double dotStripHeight = 29;

// A missing object is passed over. The transition is not handed back, so slideInLinesAndCards,
// which keeps the one of the card group, calls level::slideInTo itself.
void slide(core::Game& game, const engine::Ref<engine::DisplayObject>& object, double x) {
    if (object) level::slideInTo(game, object, x);
}

// An end of exactly 5 takes the lists for 5, and any other end takes those for 3, so 4 counts as
// 3. The cursor given out is a copy; moving the stored one is left to advanceTableCursor.
core::OneBasedList<core::EquationPair>& tableList(core::Game& game, bool plus, int& cursor) {
    auto& v = game.vocabulary;
    auto& c = game.levelRun.turns;
    bool five = game.options.gameOptions->cards.endRange == 5;
    if (plus) {
        cursor = five ? c.equationAddition5 : c.equationAddition3;
        return five ? v.additionEquations5 : v.additionEquations3;
    }
    cursor = five ? c.equationSubtraction5 : c.equationSubtraction3;
    return five ? v.subtractionEquations5 : v.subtractionEquations3;
}

// This has to choose its counter by the same test as tableList, or one list would be read while
// another list's counter moved on.
void advanceTableCursor(core::Game& game, bool plus, int size) {
    auto& c = game.levelRun.turns;
    bool five = game.options.gameOptions->cards.endRange == 5;
    int& cursor = plus ? (five ? c.equationAddition5 : c.equationAddition3) : (five ? c.equationSubtraction5 : c.equationSubtraction3);
    // Cursors count from 1 and wrap: in a list of 3 they go 1, 2, 3, 1. One that is already past
    // the end goes back to 1 too.
    cursor = cursor >= size ? 1 : cursor + 1;
}

// The answer is worked out and stored even where the row will show a blank, because decideChoices
// builds the cards around it.
void takeTablePair(core::Game& game) {
    auto& o = game.options.equation().row;
    bool plus = o.equationSign == core::Sign::plus;
    int cursor = 1;
    const auto& list = tableList(game, plus, cursor);
    // Without pairs the row and the cursor stay as they were. The clamp below also needs a list of
    // at least one.
    if (list.empty()) return;
    // A cursor outside the list is brought to the nearer end: 9 in a list of 6 reads pair 6.
    const auto& pair = list[std::clamp(cursor, 1, list.size())];
    o.choiceOne = core::EquationNumber::of(pair.first);
    o.choiceTwo = core::EquationNumber::of(pair.second);
    o.answer = core::EquationNumber::of(plus ? pair.first + pair.second : pair.first - pair.second);
    advanceTableCursor(game, plus, list.size());
}

// A returned equation is shown as it was; a small one keeps its answer until its cards are dealt around it.
void takeReturnedNumbers(core::Game& game, const core::EquationProblem& problem) {
    auto& o = game.options.equation().row;
    bool table = isTableMode(game.options.gameOptions->cards.endRange);
    // With 2 + 1 and a blank answer, a small equation gets 2, 1 and 3, while a larger one gets 2,
    // 1 and a blank.
    auto number = [&](std::optional<int> n, bool blank) {
        return n && (table || !blank) ? core::EquationNumber::of(*n) : core::EquationNumber::blank();
    };
    o.choiceOne = number(problem.first, problem.blanks[0]);
    o.choiceTwo = number(problem.second, problem.blanks[1]);
    o.answer = number(problem.answer, problem.blanks[2]);
}

void drawShownNumbers(core::Game& game) {
    auto& o = game.options.equation().row;
    EquationShape shape{.plus = o.equationSign == core::Sign::plus,
                        .firstBlank = o.choiceOneBlank,
                        .secondBlank = o.choiceTwoBlank,
                        .answerBlank = o.answerBlank,
                        .startRange = game.options.startRange,
                        .endRange = game.options.endRange};
    auto& draws = game.drawMemory;
    // The remembered values go through a local copy that drawEquation takes by reference. Without
    // the two lines that write them back, the next draw would not know of this one.
    EquationMemory memory{draws.prevEquationAddGame, draws.prevEquationSubGame};
    DrawnEquation drawn = drawEquation(game.rt.random(), shape, memory);
    draws.prevEquationAddGame = memory.prevAdd;
    draws.prevEquationSubGame = memory.prevSub;
    auto number = [](std::optional<int> n) { return n ? core::EquationNumber::of(*n) : core::EquationNumber::blank(); };
    o.choiceOne = number(drawn.first);
    o.choiceTwo = number(drawn.second);
    o.answer = number(drawn.answer);
}

// A place of the row shows its number, or its blank card.
void showPlace(const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& blank, const core::EquationNumber& number,
               bool isBlank) {
    // What is seen rests on isBlank and not on the number: a small equation's blank answer has its
    // number written into the text, but at alpha 0. A place without a number keeps the text it
    // had.
    if (number.value) text->setText(std::to_string(*number.value));
    text->alpha = isBlank ? 0 : 1;
    blank->alpha = isBlank ? 1 : 0;
}

// The row's height and its blank cards' drop below the texts' line, by category. The font draws alike on
// every platform, so Android places the row as the others do.
void placeRow(core::Game& game, bool dots) {
    const auto& record = *game.options.gameOptions;
    auto& texts = game.texts;
    double lineY = texts.choiceOneText->y;
    // The flag picks the line of the table, 0 without dots and 1 with them. If the texts stand at
    // 40, the blanks go to 35, 35 and 35, or with dots to 40, 40 and 25.
    const double drops[2][3] = {{-5, -5, -5}, {0, 0, -15}};
    const engine::Ref<engine::Image> blanks[] = {texts.underlineOneImage, texts.underlineTwoImage, texts.underlineThreeImage};
    for (int i = 0; i < 3; ++i) blanks[i]->y = lineY + drops[dots][i];
    auto& group = *game.layers.equationGroup;
    group.xScale = group.yScale = record.equation.scale;
    group.centerOnContent();
    // The height is set after the centring, so that the record's value is the one that stands.
    group.y = dots ? record.grayBGY + 15 : record.grayBGY + record.equation.offsetY;
}

// The group is left off screen and without a height. The caller sets its y and then either slides
// it in or puts it straight under the row.
void makeDotStrips(core::Game& game) {
    auto& texts = game.texts;
    const auto& o = game.options.equation().row;
    auto& group = *game.layers.dotsGroup;
    struct Place {
        const engine::Ref<engine::Text>& text;
        const core::EquationNumber& number;
        bool blank;
    };
    const Place places[] = {{texts.choiceOneText, o.choiceOne, o.choiceOneBlank},
                            {texts.choiceTwoText, o.choiceTwo, o.choiceTwoBlank},
                            {texts.answerText, o.answer, o.answerBlank}};
    const auto& strips = game.vocabulary.dotImages;
    for (const auto& place : places) {
        int n = place.number.value.value_or(0);
        // A shown number that is 0 or has no strip gets none. For 3 + 2 with a blank answer the
        // loop makes strips for 3 and 2 and a hidden one in the third place.
        if (!place.blank && (n == 0 || !strips.contains(n))) continue;
        auto strip = game.rt.newImage(group, "Images/" + strips[place.blank ? 1 : n] + ".png", dotStripWidth, dotStripHeight);
        // This x is measured inside the equation group. Taken over unchanged, it spaces the strips
        // like the numbers, which holds on screen while both groups have the same scale.
        strip->x = place.text->x;
        strip->y = 0;
        strip->alpha = place.blank ? 0 : 1;
        game.cardGame.dots.push_back(strip);
    }
    group.xScale = group.yScale = game.options.equationOptions->scale;
    group.centerOnContent();
    group.x = core::offScreenX;
    group.alpha = 1;
}

void arm(core::Game& game) { armChoiceInput(game, ChoiceTap); }

double dotsY(const core::Game& game) {
    return game.options.gameOptions->grayBGY + game.options.equation().equationsOptions->dotsOffsetY;
}
double dotsX(const core::Game& game) { return game.screen.halfW + game.options.equation().equationsOptions->dotsOffsetX; }

}  // namespace

// The reference replaces the stored one without removing the old band, so clearPictures has to
// come first when there is one.
engine::Ref<engine::Image> newGreyBand(core::Game& game) {
    auto band = game.rt.newImage(game.rt.stage(), "Images/UI/messageBG.png", bandWidth, bandHeight);
    band->x = -core::offScreenX;
    band->y = game.options.gameOptions->grayBGY;
    game.choices.pictures.howManyBackground = band;
    return band;
}

void clearPictures(core::Game& game) {
    auto& pictures = game.choices.pictures;
    engine::removeAndForget(pictures.howManyBackground);
    for (auto& picture : pictures.howManyImages) engine::removeAndForget(picture);
    pictures.howManyImages.clear();
    engine::removeAndForget(pictures.howManyGroup);
}

void showRecordLines(core::Game& game) {
    auto& texts = game.texts;
    const auto& lines = *game.options.questionOptions;
    for (const auto& line : {texts.questionText, texts.questionTextTwo}) {
        line->x = core::offScreenX;
        line->anchorX = line->anchorY = 0.5;
        line->alpha = 1;
    }
    // The first line decides for both: when it is empty neither text is rewritten, though both
    // have already been moved off screen and made visible.
    if (lines.line1.empty()) return;
    texts.questionText->setText(lines.line1);
    texts.questionTextTwo->setText(lines.line2);
}

void slideInLinesAndCards(core::Game& game) {
    auto& texts = game.texts;
    double halfW = game.screen.halfW;
    slide(game, texts.questionText, halfW);
    slide(game, texts.questionTextTwo, halfW);
    auto& cards = game.cardGame;
    // The target is kept because the group's own x does not equal it until the slide has ended.
    cards.cardGroupTargetX = halfW + game.options.cardOptions->offsetX;
    game.layers.cardGroup->x = core::offScreenX;
    cards.cardTrans = game.rt.own(level::slideInTo(game, game.layers.cardGroup, cards.cardGroupTargetX));
    if (!game.isRemote() && game.layers.backButton) {
        game.rt.tweenTo(game.layers.backButton, {.values = {.alpha = 1}, .time = core::slideMs, .easing = engine::Easing::outExpo});
    }
}

void decideEquation(core::Game& game) {
    auto band = newGreyBand(game);
    auto& texts = game.texts;
    // The band was added to the stage after the row's group, so without this it would lie over the
    // numbers.
    game.layers.equationGroup->toFront();
    texts.signText->setText(std::string(core::signText(game.options.equation().row.equationSign)));
    // A returned problem comes before both ways of choosing a new one, so it moves no list cursor
    // and leaves the draw memory alone.
    if (const auto* returned = practice::posed<core::EquationProblem>(game)) {
        takeReturnedNumbers(game, *returned);
    } else if (isTableMode(game.options.gameOptions->cards.endRange)) {
        takeTablePair(game);
    } else {
        drawShownNumbers(game);
    }
    const auto& o = game.options.equation().row;
    showPlace(texts.choiceOneText, texts.underlineOneImage, o.choiceOne, o.choiceOneBlank);
    showPlace(texts.choiceTwoText, texts.underlineTwoImage, o.choiceTwo, o.choiceTwoBlank);
    showPlace(texts.answerText, texts.underlineThreeImage, o.answer, o.answerBlank);
    texts.signText->alpha = texts.equalText->alpha = 1;
    placeRow(game, game.options.equation().numOrGroup == content::CardCategory::numbersDots);
    slide(game, band, game.screen.halfW);
}

void decideChoices(core::Game& game) {
    const auto& cards = game.options.gameOptions->cards;
    auto& random = game.rt.random();
    game.choices.spentIds.clear();
    game.choices.fillsInFlight = 0;
    game.choices.choiceOneComplete = false;
    // The pointer is null for an equation game. The equation's own settings are then read instead,
    // and for a question they are not touched.
    const auto* question = std::get_if<core::QuestionGameOptions>(&game.options.kind);
    const int numChoices = question ? question->numChoices : game.options.equation().numChoices;
    const auto category = question ? question->numOrGroup : game.options.equation().numOrGroup;
    auto& row = game.options.equationRow();
    std::vector<int> values;
    if (!question && isTableMode(cards.endRange)) {
        values = tableChoiceValues(random, row.answer.value.value_or(0), cards.answerRange, numChoices);
        // The answer has served its purpose once the values are made. Blanking it leaves the place
        // open for the child to fill.
        row.answer = core::EquationNumber::blank();
    } else {
        ChoiceRules rules{.numChoices = numChoices,
                          .endRange = game.options.endRange,
                          .answerRange = cards.answerRange,
                          .numbersCategory = category == content::CardCategory::numbers,
                          .sumQuestion = question != nullptr};
        values = drawnChoiceValues(random, currentEquation(game), rules);
    }
    // The solving value can come first in the list, so without the shuffle its place would give it
    // away.
    level::randomizeTable(game.rt, values);
    layOutChoices(game, values, categoryFace(game, category), true);
}

void showEquationDots(core::Game& game) {
    // Strips that are already there, from AddEquation or an earlier call, are kept; a second set
    // would lie over the first.
    if (!game.cardGame.dots.empty() || !game.layers.dotsGroup || !game.layers.equationGroup) return;
    // The row stands where a row with dots stands, which leaves the strips room under its numbers; it keeps
    // the place it has across.
    double x = game.layers.equationGroup->x;
    placeRow(game, true);
    game.layers.equationGroup->x = x;
    makeDotStrips(game);
    auto& dots = *game.layers.dotsGroup;
    dots.y = dotsY(game);
    // Taking the middle of the screen off dotsX leaves the bare offset. Added to the row's present
    // x, it keeps the strips with the row even when the row is not in the middle.
    dots.x = game.layers.equationGroup->x + (dotsX(game) - game.screen.halfW);
    dots.toFront();
}

void AddEquation(core::Game& game) {
    clearPictures(game);
    showRecordLines(game);
    decideEquation(game);
    decideChoices(game);
    slideInLinesAndCards(game);
    const auto& o = game.options;
    const auto& equation = o.equation();
    if (equation.numOrGroup == content::CardCategory::numbersDots) {
        makeDotStrips(game);
        game.layers.dotsGroup->y = dotsY(game);
        slide(game, game.layers.dotsGroup, dotsX(game));
    }
    auto& row = *game.layers.equationGroup;
    // This replaces the scale placeRow set and equals the one makeDotStrips gives the strips, so
    // numbers and strips keep the same spacing.
    row.xScale = row.yScale = o.equationOptions->scale;
    row.x = core::offScreenX;
    row.alpha = 1;
    slide(game, game.layers.equationGroup, game.screen.halfW);
    game.layers.dotsGroup->toFront();
    // The input comes last because the picks need the row and the cards built above.
    arm(game);
}

}  // namespace games
