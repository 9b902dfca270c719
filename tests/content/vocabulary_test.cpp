/*
 * Checks two loading steps: one fills the word, image, position and equation lists, the other
 * creates the texts and images used during a level. Each base fixture builds a game, runs one
 * loader in its constructor and keeps a const reference to the part that was filled, so the tests
 * just read the result. The lists count from 1, and several tests pin both ends of a list to catch
 * a shift by one. The Android fixture runs the second loader under another platform name, which
 * changes the font name but not the places.
 */
#include <set>

#include "level/text_objects.h"
#include "core/look.h"
#include "content/vocabulary.h"
#include "content_fixture.h"

namespace content_tests {
namespace {

class Vocabulary : public ::testing::Test {
protected:
    Vocabulary() {
        fixture.loadShipped();
        content::loadImageOptions(fixture.game());
    }
    // Must stay declared above the reference below, because members are initialised in declaration
    // order. The reference is bound before the constructor body fills the lists, and still sees
    // them filled because it names the game's own object.
    ContentGame fixture;
    const core::Vocabulary& vocabulary = fixture.game().vocabulary;
};

TEST_F(Vocabulary, ListsHaveTheirLengthsAndShareIndices) {
    // Holds pointers, so the lists are measured where they are and not copied into the table.
    const std::vector<std::pair<const core::OneBasedList<std::string>*, int>> lengths{
        {&vocabulary.firstImageSet, 100}, {&vocabulary.secondImageSet, 10}, {&vocabulary.thirdImageSet, 10},
        {&vocabulary.fourthImageSet, 10}, {&vocabulary.fifthImageSet, 10},  {&vocabulary.sixthImageSet, 10},
        {&vocabulary.dotImages, 10},      {&vocabulary.firstShapeSet, 10},  {&vocabulary.secondShapeSet, 10},
        {&vocabulary.thirdShapeSet, 10},  {&vocabulary.firstColorSet, 8},   {&vocabulary.secondColorSet, 8},
        {&vocabulary.thirdColorSet, 8},   {&vocabulary.fourthColorSet, 8},  {&vocabulary.pictureSet, 23},
        {&vocabulary.howManyAreCategories, 6}, {&vocabulary.howManyAreList, 9}};
    for (const auto& [list, length] : lengths) EXPECT_EQ(list->size(), length);
    // Slot 3 is read from several lists because one number has to select matching entries in all
    // of them: the word three, three ladybugs, a triangle, and yellow both as a colour and as a
    // word.
    EXPECT_EQ(vocabulary.firstImageSet[3], "three");
    EXPECT_EQ(vocabulary.secondImageSet[3], "threeLadybugs");
    EXPECT_EQ(vocabulary.firstShapeSet[3], "triangle");
    EXPECT_EQ(vocabulary.firstColorSet[3], "yellow");
    EXPECT_EQ(vocabulary.fourthColorSet[3], "yellowWord");
    EXPECT_EQ(vocabulary.fifthImageSet[7], "dotsSeven");
    EXPECT_EQ(vocabulary.sixthImageSet[10], "dotsCard10");
    EXPECT_EQ(vocabulary.fourthImageSet[1], "purpleBackpack");
    EXPECT_EQ(vocabulary.thirdShapeSet[7], "heartPillow");
}

TEST_F(Vocabulary, NumberWordsRunFromOneToOneHundred) {
    EXPECT_EQ(vocabulary.firstImageSet[1], "one");
    EXPECT_EQ(vocabulary.firstImageSet[19], "nineteen");
    EXPECT_EQ(vocabulary.firstImageSet[20], "twenty");
    EXPECT_EQ(vocabulary.firstImageSet[47], "fortySeven");
    EXPECT_EQ(vocabulary.firstImageSet[99], "ninetyNine");
    EXPECT_EQ(vocabulary.firstImageSet[100], "oneHundred");
    // Index 0 lies outside the list, so code that walks it by index has to run from 1 to size()
    // inclusive.
    EXPECT_FALSE(vocabulary.firstImageSet.contains(0));
}

TEST_F(Vocabulary, ColouredShapesAreColourMajor) {
    const std::vector<std::string> colours{"blue", "red", "green"}, shapes{"Circle", "Square", "Triangle"};
    // The colour moves the index by 3 and the shape by 1, with 1 added for the one-based list. Red
    // (c = 1) with Circle (s = 0) is entry 4, and green with Triangle is 2 * 3 + 1 + 2 = 9, the
    // last one.
    for (int c = 0; c < 3; ++c)
        for (int s = 0; s < 3; ++s) EXPECT_EQ(vocabulary.howManyAreList[c * 3 + 1 + s], colours[c] + shapes[s]);
    EXPECT_EQ(vocabulary.howManyAreList[9], "greenTriangle");
}

TEST_F(Vocabulary, RecordListsNameTheirPictures) {
    EXPECT_EQ(vocabulary.howManyImageList[1].image, "xylophones");
    EXPECT_EQ(vocabulary.howManyGroupList[4].image, "fiveBackpacks");
    EXPECT_EQ(vocabulary.howManyApplesList[2].image, "bananas");
    EXPECT_EQ(vocabulary.sequenceImageList[2].image, "pies");
    EXPECT_EQ(vocabulary.sequenceCardList[2].image, "pieCard");
}

TEST_F(Vocabulary, ScatteredPlacesSitAroundTheScreenCentre) {
    // Both tables change their layout at entry 11. Entries 1 to 10 hold two leading numbers and
    // then an x, y pair for each of n places, while entries 11 to 20 hold just two numbers, so a
    // reader must look at n before it looks for pairs.
    for (const auto* table : {&vocabulary.howManyPositions, &vocabulary.howManyGroupPositions}) {
        ASSERT_EQ(table->size(), 20);
        for (int n = 1; n <= 10; ++n) {
            // For n = 4 this gives 2 + 8 = 10 values, with the pairs in slots 3 to 10.
            EXPECT_EQ((*table)[n].size(), 2 + 2 * n) << n;
            EXPECT_EQ((*table)[n][1], 0);
        }
        for (int n = 11; n <= 20; ++n) EXPECT_EQ((*table)[n].size(), 2) << n;
    }
    const auto& one = vocabulary.howManyPositions[1];
    EXPECT_EQ(one[2], 1);
    // The single place is on the vertical centre line, x = 256, and 40 above the middle height of
    // 192.
    EXPECT_EQ(one[3], 256);
    EXPECT_EQ(one[4], 152);
    const auto& four = vocabulary.howManyGroupPositions[4];
    EXPECT_EQ(four[2], 1);
    // Slots 9 and 10 are the fourth and last pair, written as offsets from the centre (256, 192):
    // 120 to the right and 30 up, which is (376, 162).
    EXPECT_EQ(four[9], 256 + 120);
    EXPECT_EQ(four[10], 192 - 30);
    const auto& lines = vocabulary.howManyPositions;
    EXPECT_EQ(lines[11].items, (std::vector<double>{75, 0.7}));
    EXPECT_EQ(lines[16].items, (std::vector<double>{60, 0.7}));
    EXPECT_EQ(lines[20].items, (std::vector<double>{50, 0.6}));
    // The two tables agree on this two-number entry, so a change to one has to be made to the
    // other as well.
    EXPECT_EQ(vocabulary.howManyGroupPositions[17].items, lines[17].items);
}

TEST_F(Vocabulary, EquationListsHoldEverySmallEquation) {
    auto sums = [](const core::OneBasedList<core::EquationPair>& list, int sign) {
        // A multiset keeps repeated results, so it shows how many equations share an answer; a
        // plain set would reduce the first expected list to 1, 2, 3.
        std::multiset<int> results;
        for (const auto& pair : list) results.insert(pair.first + sign * pair.second);
        return results;
    };
    // Each sum s turns up s times: one equation makes 1, two make 2 and three make 3. The next
    // list goes on with four for 4 and five for 5, so the lists do not overlap in their sums.
    EXPECT_EQ(sums(vocabulary.additionEquations3, 1), (std::multiset<int>{1, 2, 2, 3, 3, 3}));
    EXPECT_EQ(sums(vocabulary.additionEquations5, 1), (std::multiset<int>{4, 4, 4, 4, 5, 5, 5, 5, 5}));
    EXPECT_EQ(vocabulary.subtractionEquations3.size(), 9);
    EXPECT_EQ(vocabulary.subtractionEquations5.size(), 11);
    // The first number is at least 4, which keeps the smaller equations out of this list, and the
    // second never exceeds it, so no answer is negative.
    for (const auto& pair : vocabulary.subtractionEquations5) {
        EXPECT_GE(pair.first, 4);
        EXPECT_LE(pair.second, pair.first);
    }
}

struct TextCase {
    // A pointer to member, so that one table can name different fields of TextObjects; the test
    // applies it to the loaded object with the .* operator.
    engine::Ref<engine::Text> core::TextObjects::*text;
    std::string initial;
    double size;
    double x, y;
};

class Fonts : public ::testing::Test {
protected:
    // The default argument gives the class a default constructor, which TEST_F needs, while a
    // derived fixture can still pass another platform. The platform has to be known here because
    // the loader runs in this constructor.
    explicit Fonts(std::string platform = "Linux") : fixture(7, std::move(platform)) {
        auto& game = fixture.game();
        auto& stage = fixture.rt().stage();
        // The three groups must exist before loadFonts runs, since the texts and images it creates
        // become their children.
        game.layers.instructions = fixture.rt().newGroup(stage);
        game.layers.questionGroup = fixture.rt().newGroup(stage);
        game.layers.equationGroup = fixture.rt().newGroup(stage);
        level::loadFonts(game);
    }
    ContentGame fixture;
    const core::TextObjects& texts = fixture.game().texts;
};

TEST_F(Fonts, EveryTextObjectStartsTransparentInItsPlace) {
    const engine::Color grey = core::textGrey;
    // The five places are 80 apart and centred on 0, because x counts from the middle of the
    // equation group and not from the screen.
    const std::vector<TextCase> equationRow{{&core::TextObjects::choiceOneText, "_", 75, -160, 142},
                                            {&core::TextObjects::signText, "+", 75, -80, 142},
                                            {&core::TextObjects::choiceTwoText, "_", 75, 0, 142},
                                            {&core::TextObjects::equalText, "=", 75, 80, 142},
                                            {&core::TextObjects::answerText, "_", 75, 160, 142}};
    for (const auto& c : equationRow) {
        const auto& text = texts.*c.text;
        EXPECT_EQ(text->text(), c.initial);
        EXPECT_EQ(text->fontSize(), c.size);
        EXPECT_EQ(text->x, c.x);
        EXPECT_EQ(text->y, c.y);
        EXPECT_EQ(text->tint, grey) << "dark on the light band";
        EXPECT_EQ(text->alpha, 0);
        EXPECT_EQ(text->parent(), fixture.game().layers.equationGroup.get());
        EXPECT_EQ(text->font(), "Big Sky");
    }
    // The group starts far to the right: even its leftmost text, at 900 - 160 = 740, is beyond a
    // canvas 512 wide.
    EXPECT_EQ(fixture.game().layers.equationGroup->x, 900);
    for (const auto* line : {&texts.line1, &texts.line3, &texts.line5}) {
        EXPECT_EQ((*line)->fontSize(), 36);
        EXPECT_EQ((*line)->wrapWidth(), 320);
        EXPECT_EQ((*line)->tint, grey);
        EXPECT_EQ((*line)->alpha, 0);
    }
    EXPECT_EQ(texts.line1->parent(), fixture.game().layers.instructions.get());
    EXPECT_EQ(texts.line5->parent(), fixture.game().layers.instructions.get());
    EXPECT_EQ(texts.line1->anchorX, 0);
    const auto& instructions = *fixture.game().layers.instructions;
    EXPECT_EQ(instructions.x, 256);
    EXPECT_EQ(instructions.anchorX, 0);
    EXPECT_EQ(instructions.anchorY, 0.5);
    EXPECT_EQ(texts.questionText->fontSize(), 25);
    EXPECT_EQ(texts.questionText->x, 256);
    EXPECT_EQ(texts.questionText->y, 92);
    // The starting height is stored beside the text and must equal its y at load; the second
    // question line sits 20 lower.
    EXPECT_EQ(texts.questionTextInitY, 92);
    EXPECT_EQ(texts.questionTextTwo->y, 112);
    EXPECT_EQ(texts.questionText->parent(), fixture.game().layers.questionGroup.get());
    EXPECT_EQ(texts.questionText->text(), "");
}

TEST_F(Fonts, BlankCardsSitUnderTheirNumbersAndTheHitBoxTakesTouches) {
    // The blanks share x = -160, 0 and 160 with the three "_" texts. The signs at -80 and 80 have
    // none, and a card 65 wide ends 32.5 from its middle, well short of them.
    const std::vector<std::pair<const engine::Ref<engine::Image>*, double>> blanks{
        {&texts.underlineOneImage, -160}, {&texts.underlineTwoImage, 0}, {&texts.underlineThreeImage, 160}};
    for (const auto& [image, x] : blanks) {
        EXPECT_EQ((*image)->path(), "Images/UI/blankCard.png");
        EXPECT_EQ((*image)->width(), 65);
        EXPECT_EQ((*image)->height(), 79);
        EXPECT_EQ((*image)->x, x);
        EXPECT_EQ((*image)->y, 142);
        EXPECT_EQ((*image)->parent(), fixture.game().layers.equationGroup.get());
    }
    EXPECT_EQ(texts.questionHitBox->path(), "Images/UI/underline.png");
    EXPECT_EQ(texts.questionHitBox->width(), 330);
    EXPECT_EQ(texts.questionHitBox->x, 256);
    EXPECT_EQ(texts.questionHitBox->alpha, 0);
    // The box is fully transparent, so this flag is what lets it still take touches.
    EXPECT_TRUE(texts.questionHitBox->isHitTestable);
}

class AndroidFonts : public Fonts {
protected:
    // The name has to go through the base constructor, because the fonts are already loaded by the
    // time this body runs.
    AndroidFonts() : Fonts("Android") {}
};

TEST_F(AndroidFonts, UseTheFontFileNameAndTheSamePlaces) {
    EXPECT_EQ(texts.dynamicFont, "BigSky_1");
    EXPECT_EQ(texts.questionText->font(), "BigSky_1");
    EXPECT_EQ(texts.underlineTwoImage->y, 142) << "the font draws alike everywhere: the blanks stay on the row";
}

}  // namespace
}  // namespace content_tests
