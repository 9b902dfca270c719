/*
 * Plays equation and question games by touch and by key, and checks what a pick does to the
 * equation row, the cards, the sounds and the input gate. play() starts a level and then
 * overwrites the equation and the card ids, so a test knows beforehand which card is right, wrong
 * or ignored. A pick closes the gate, buttonsActive, and its reaction runs in game time until the
 * gate opens again or the game is won. The last tests look at the card rows, the order of the
 * small sums and the dot cards.
 */
#include "content/channels.h"
#include "games/choice_fixture.h"
#include "games/game_records.h"
#include "games/choices/choice_row.h"
#include "games/equation/add_equation.h"

namespace {

using N = core::EquationNumber;

class ChoiceTap : public testing_support::ChoiceGameTest {
protected:
    // Starts the game record on the given store with the equation places and card values given.
    void play(core::Store store, content::GameRecord record, N first, N second, N answer, std::vector<int> ids,
              std::function<void(content::GameRecord&)> edit = nullptr) {
        startOn(store, {});
        if (edit) edit(record);
        startOn(store, {record});
        startLevel();
        // The level must have started first, since its set-up deals an equation and cards of its
        // own. Only the values are replaced here; the pictures stay as dealt, so the pictures on
        // the cards need not match their ids.
        auto& row = game().options.equationRow();
        row.choiceOne = first;
        row.choiceTwo = second;
        row.answer = answer;
        if (auto* question = std::get_if<core::QuestionGameOptions>(&game().options.kind))
            question->questionTwo = std::to_string(answer.value.value_or(0));
        auto& cards = game().cardGame.cards;
        ASSERT_EQ(cards.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) cards[i]->id = ids[i];
    }
    double restX(const core::CardRef& c) { return c->object->x; }
    // Converts the slot's position to the card group's coordinates, in which the cards' x is
    // given; the y passed in is a dummy.
    double slot(int n) { return games::layoutToGroup(game(), {games::slotX(game(), n), 0}).x; }
    // The hand on the card (as the arrows would bring it), then a key.
    void pickByKey(const core::CardRef& c, const std::string& key = "buttonA") {
        const auto& cards = game().cardGame.cards;
        // The selection counts from 1, so the first card, at distance 0 from begin(), is number 1.
        // It is set together with targetCard so that both name the same card.
        game().cursorState.currentCardSelected = static_cast<int>(std::find(cards.begin(), cards.end(), c) - cards.begin()) + 1;
        game().cursorState.targetCard = c;
        scenario->pressKey(key);
    }
};

TEST_F(ChoiceTap, OneBlankWrongCardFallsAndTheRightOneFillsAndWins) {
    // 3 + _ = 5: card 2 is right, cards 1 and 4 are wrong.
    play(core::Store::googlePlay, games_tests::missingSecondAddend(), N::of(3), N::blank(), N::of(5), {1, 2, 4});
    // A touch is delivered on the next frame, so the pick counts from one frame after now.
    double pickedAt = now() + engine::Runtime::frameMs;
    touch(card(4));
    EXPECT_FALSE(game().screenState.buttonsActive);
    EXPECT_EQ(plays(game().sounds.flipSound->path, content::channel::cardFlip), 1);
    EXPECT_DOUBLE_EQ(card(4)->xImage->alpha, 1) << "the cross shows at once";
    scenario->stepMs(450);
    EXPECT_GT(card(4)->object->y, 300) << "it falls away";
    ASSERT_TRUE(stepUntil([&] { return game().screenState.buttonsActive; }, 1000));
    EXPECT_NEAR(now() - pickedAt, 650, 20) << "the gap closes at 500 ms and the gate opens 150 ms later";
    EXPECT_DOUBLE_EQ(card(4)->object->alpha, 0);
    // Cards in a row stand two slots apart. Two cards centred on slot 5 therefore take slots 4 and
    // 6.
    EXPECT_NEAR(restX(card(1)), slot(4), 1e-6);
    EXPECT_NEAR(restX(card(2)), slot(6), 1e-6) << "the two left re-centre on the fifth slot";
    EXPECT_EQ(game().choices.row, 2);

    pickedAt = now() + engine::Runtime::frameMs;
    touch(card(2));
    EXPECT_EQ(game().options.equationRow().choiceTwo, N::of(2));
    ASSERT_TRUE(stepUntil([&] { return plays(game().sounds.shortClapSound->path, content::channel::gameWonClap) == 1; }, 1000));
    EXPECT_NEAR(now() - pickedAt, 500, 20) << "it lands about 500 ms after the pick";
    EXPECT_DOUBLE_EQ(game().texts.underlineTwoImage->alpha, 0);
    // Both origins are converted to content coordinates before comparing, so the check holds even
    // if card and underline sit in different groups.
    auto blankAt = game().texts.underlineTwoImage->localToContent({0, 0});
    EXPECT_NEAR(card(2)->object->localToContent({0, 0}).x, blankAt.x, 1e-6) << "it takes the blank's place";
    // The clock stops at the win step, 500 ms after the clap, so countTime turning false serves as
    // the sign that the game is won.
    ASSERT_TRUE(stepUntil([&] { return !game().levelRun.countTime; }, 1000));
    EXPECT_NEAR(now() - pickedAt, 1000, 20) << "the win step";
}

// The row shows the record's sign, and the sign decides the card that completes it: the card that the
// other sign would give is refused.
TEST_F(ChoiceTap, TheWrittenSignIsShownAndDecidesTheRightCard) {
    for (const std::string sign : {"+", "-"}) {
        SCOPED_TRACE(sign);
        startOn(core::Store::googlePlay, {});
        startOn(core::Store::googlePlay, {games_tests::equation({{"cards", {{"startRange", 2}}}, {"equations", {{"sign", sign}}}})});
        startLevel();
        const auto& texts = game().texts;
        EXPECT_EQ(texts.signText->text(), sign);
        EXPECT_DOUBLE_EQ(texts.signText->alpha, 1);
        int first = std::stoi(texts.choiceOneText->text());
        int second = std::stoi(texts.choiceTwoText->text());
        int right = sign == "+" ? first + second : first - second;
        int otherSign = sign == "+" ? first - second : first + second;
        // The wrong card carries the other sign's result: for 5 - 2 that is 7, while 3 is right.
        // If that result is negative or equals the right one, as with 2 + 5 (-3) or 4 + 0 (4),
        // right + 1 is used instead.
        int wrong = otherSign >= 0 && otherSign != right ? otherSign : right + 1;
        auto& cards = game().cardGame.cards;
        ASSERT_EQ(cards.size(), 3u);
        cards[0]->id = right;
        cards[1]->id = wrong;
        // Larger than both other ids when neither is negative, so the three cards differ and
        // card() finds the one meant.
        cards[2]->id = right + wrong + 1;
        touch(card(wrong));
        scenario->stepMs(50);
        EXPECT_DOUBLE_EQ(card(wrong)->xImage->alpha, 1) << first << " " << sign << " " << second << " is not " << wrong;
        // The wrong pick has closed the gate; the right card can be touched only once it is open
        // again.
        ASSERT_TRUE(stepUntil([&] { return game().screenState.buttonsActive; }, 1000));
        touch(card(right));
        EXPECT_TRUE(stepUntil([&] { return plays(game().sounds.shortClapSound->path, content::channel::gameWonClap) == 1; }, 1000))
            << first << " " << sign << " " << second << " = " << right << " is won";
    }
}

TEST_F(ChoiceTap, TwoBlanksFillInOrderAndAMissingPartnerIsWrong) {
    // 6 - _ = _ must be completed from the cards. 3 would need a second 3 as the answer and fails,
    // while 2 leaves 4, which is there.
    play(core::Store::googlePlay, games_tests::subtractionSecondAndAnswerBlank(), N::of(6), N::blank(), N::blank(), {3, 2, 4, 8});
    touch(card(3));
    EXPECT_EQ(game().options.equationRow().choiceTwo, N::blank()) << "no other card shows 3";
    scenario->stepMs(700);
    touch(card(2));
    EXPECT_EQ(game().options.equationRow().choiceTwo, N::of(2));
    ASSERT_TRUE(stepUntil([&] { return game().screenState.buttonsActive; }, 1500)) << "a fill that does not complete reopens input";
    // countTime still true tells a fill that leaves a blank from one that wins.
    EXPECT_TRUE(game().levelRun.countTime) << "the game goes on";
    touch(card(4));
    EXPECT_EQ(game().options.equationRow().answer, N::of(4));
    ASSERT_TRUE(stepUntil([&] { return !game().levelRun.countTime; }, 1500));
}

TEST_F(ChoiceTap, ATouchThatFitsOnlyALaterBlankChangesNothing) {
    // _ - _ = 2 can be solved as 3 - 1. Card 1 cannot come first, since 1 - 2 is negative, but it
    // fits the second blank, so touching it early is ignored and not marked wrong.
    play(core::Store::googlePlay, games_tests::subtractionFirstAndSecondBlank(), N::blank(), N::blank(), N::of(2), {5, 3, 1, 6});
    touch(card(1));
    scenario->stepMs(300);
    EXPECT_EQ(game().options.equationRow().choiceOne, N::blank());
    EXPECT_DOUBLE_EQ(card(1)->object->alpha, 1);
    EXPECT_TRUE(card(1)->object->touchListener()) << "it can still be picked later";
    EXPECT_TRUE(game().screenState.buttonsActive) << "input reopens";
    // 3 fills the first blank, and after that the same card 1 is accepted for the second.
    touch(card(3));
    scenario->stepMs(800);
    touch(card(1));
    EXPECT_EQ(game().options.equationRow().choiceTwo, N::of(1));
}

TEST_F(ChoiceTap, OnARemoteAnIgnoredPickShowsTheHandOnTheCardAgain) {
    play(core::Store::ouya, games_tests::subtractionFirstAndSecondBlank(), N::blank(), N::blank(), N::of(2), {5, 3, 1, 6});
    // The journal runs from the start of the scenario, so later counts are compared with this one
    // and not with 0.
    int flips = plays(game().sounds.flipSound->path, content::channel::cardFlip);
    // ("back" is not among them: it leaves the level.)
    for (const char* key : {"menu", "left", "right", "up", "down", "buttonY", "mediaPlayPause"}) pickByKey(card(6), key);
    EXPECT_EQ(plays(game().sounds.flipSound->path, content::channel::cardFlip), flips) << "these keys never pick";
    EXPECT_DOUBLE_EQ(card(6)->xImage->alpha, 0);
    pickByKey(card(1));
    EXPECT_FALSE(game().screenState.buttonsActive);
    // An ignored pick still makes the flip sound and closes the gate for a moment.
    EXPECT_EQ(plays(game().sounds.flipSound->path, content::channel::cardFlip), flips + 1);
    ASSERT_TRUE(stepUntil([&] { return game().screenState.buttonsActive; }, 500)) << "input reopens after an ignored pick";
    scenario->stepMs(200);
    EXPECT_EQ(game().cursorState.targetCard, card(1)) << "the hand is back on the card";
    EXPECT_DOUBLE_EQ(game().cursorState.cursor->alpha, 1);
    pickByKey(card(3));
    EXPECT_EQ(game().options.equationRow().choiceOne, N::of(3));
}

TEST_F(ChoiceTap, TheTwoNumberQuestionFloatsTheFirstNumberUntilTheSecond) {
    // _ + _ = 7 is solved by 3 and 4. Card 6 would need a 1, which is not dealt, so it is wrong as
    // a first number.
    play(core::Store::googlePlay, games_tests::twoNumbersMakeASum(), N::blank(), N::blank(), N::of(7), {3, 4, 6});
    touch(card(6));
    EXPECT_EQ(game().options.equationRow().choiceOne, N::blank()) << "6 is wrong";
    scenario->stepMs(700);
    double pickedAt = now() + engine::Runtime::frameMs;
    touch(card(3));
    ASSERT_TRUE(stepUntil([&] { return game().screenState.buttonsActive; }, 1000));
    EXPECT_NEAR(now() - pickedAt, 250, 20) << "input reopens 150 ms after the voice";
    scenario->stepMs(150);
    // Read 150 ms after input reopened, which leaves time for the card to grow and begin to bob.
    EXPECT_EQ(game().cardGame.floaters, std::vector<int>{3});
    EXPECT_NEAR(card(3)->object->xScale, 1.15, 1e-9) << "it stays enlarged";
    EXPECT_NE(card(3)->object->y, card(3)->initY) << "and bobs";
    pickedAt = now() + engine::Runtime::frameMs;
    touch(card(4));
    // The second card's disappearance is the moment to wait for; the first must be gone and
    // upright by then too.
    ASSERT_TRUE(stepUntil([&] { return card(4)->object->alpha == 0; }, 1000));
    EXPECT_DOUBLE_EQ(card(3)->object->alpha, 0) << "both hop, burst and vanish";
    EXPECT_DOUBLE_EQ(card(3)->object->rotation, 0);
    ASSERT_TRUE(stepUntil([&] { return plays(game().sounds.shortClapSound->path, content::channel::gameWonClap) == 1; }, 1000));
    // Twice the 500 ms that an equation takes to reach its clap.
    EXPECT_NEAR(now() - pickedAt, 1000, 20) << "the question's win step claps 1000 ms after the second pick";
}

TEST_F(ChoiceTap, SevenChoicesFormRowsOfFourAndThreeEachWithItsCross) {
    startOn(core::Store::googlePlay, {});
    auto record = games_tests::threeBlanksEitherSign();
    record.equations->numChoices = 7;
    startOn(core::Store::googlePlay, {record});
    startLevel();
    const auto& cards = game().cardGame.cards;
    ASSERT_EQ(cards.size(), 7u);
    const int slots[] = {2, 4, 6, 8, 3, 5, 7};  // each row's slots lie symmetric about the fifth
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(cards[i]->row, i < 4 ? 1 : 2);
        // The second row lies 100 units below the first.
        EXPECT_NEAR(cards[i]->object->y - cards[0]->object->y, i < 4 ? 0 : 100, 1e-9);
        ASSERT_TRUE(cards[i]->xImage);
        EXPECT_DOUBLE_EQ(cards[i]->xImage->alpha, 0);
        EXPECT_DOUBLE_EQ(cards[i]->xImage->x, cards[i]->object->x);
        EXPECT_NEAR(cards[i]->object->x, slot(slots[i]), 1e-6) << "card " << i + 1;
    }
}

TEST_F(ChoiceTap, SmallSumsShowEveryPairOnceBeforeAnyRepeats) {
    startOn(core::Store::googlePlay, {});
    startOn(core::Store::googlePlay, {games_tests::smallAddition()});
    startLevel();
    // Both addends must hold a value here, or the dereference is undefined. That is so in this
    // game, where the answer is the blank.
    auto pairOf = [&] { return std::pair{*game().options.equationRow().choiceOne.value, *game().options.equationRow().choiceTwo.value}; };
    std::set<std::pair<int, int>> seen{pairOf()};
    // One pair from the start of the level and eight decisions make nine. A pair that is already
    // in the set makes insert report false.
    for (int i = 0; i < 8; ++i) {
        games::decideEquation(game());
        EXPECT_TRUE(seen.insert(pairOf()).second) << "a pair came twice";
    }
    std::set<std::pair<int, int>> all;
    for (const auto& pair : game().vocabulary.additionEquations5) all.insert({pair.first, pair.second});
    // Equality also proves that nothing was left out: the nine pairs seen are the entire list.
    EXPECT_EQ(seen, all);
    games::decideEquation(game());
    // The list is indexed from 1, so [1] is its first entry.
    const auto& first = game().vocabulary.additionEquations5[1];
    EXPECT_EQ(pairOf(), (std::pair{first.first, first.second})) << "the tenth starts the shuffled list again";
    EXPECT_TRUE(game().options.equationRow().answer.value.has_value()) << "the answer waits for the choices";
    // decideEquation leaves the answer filled in and decideChoices makes it blank, so the two must
    // run in this order.
    games::decideChoices(game());
    EXPECT_TRUE(game().options.equationRow().answer.isBlank());
}

TEST_F(ChoiceTap, DotCardsShowZeroAndTheShownNumbersGetStrips) {
    startOn(core::Store::googlePlay, {});
    startOn(core::Store::googlePlay, {games_tests::smallAdditionWithDots()});
    startLevel();
    const auto& o = game().options.equationRow();
    // The 1 stands for the blank's strip, and each addend other than 0 adds one. For 0 + 3 that
    // makes 1 + 0 + 1 = 2.
    std::size_t strips = 1 + (*o.choiceOne.value != 0) + (*o.choiceTwo.value != 0);
    EXPECT_EQ(game().cardGame.dots.size(), strips) << "a shown 0 gets no strip, the blank a transparent one";
    // categoryFace returns a function, which is called at once to make the face for 0 in the card
    // group.
    auto zero = games::categoryFace(game(), content::CardCategory::numbersDots)(*game().layers.cardGroup, 0);
    // The cast gives null if the face is not a single image, and the assertion below then stops
    // the test before the path is read.
    auto image = std::dynamic_pointer_cast<engine::Image>(zero->object.shared());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->path(), "Images/dotsCard0.png");
    ASSERT_TRUE(zero->sound);
    EXPECT_EQ(zero->sound, game().sounds.word("zero"));
}

}  // namespace
