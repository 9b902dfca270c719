/*
 * Decodes hand-built levels through content::setOptions and checks the core::GameOptions that come
 * out. Many tests load records into a ContentGame, pass a lambda to decodeInTurn and compare the
 * current draw with the one kept from the round before, so they rely on game.drawMemory surviving
 * from round to round. Sets gathered over many rounds show which values can occur. The later tests
 * use records whose conditions cannot be met, or games that do not exist, and check the fallback
 * value together with the log line.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "content/decoding_rules.h"
#include "content/set_options.h"
#include "content_fixture.h"

namespace content_tests {
namespace {

using content::CardCategory;
using content::EquationSign;
using content::GameKind;
using content::NumberOrRandom;
using content::QuestionKind;
using content::QuestionPart;
using Form = content::QuestionPart::Form;

// Plays the level's games in turn, game 1 again after the last, decoding each one.
template <class Check>
void decodeInTurn(ContentGame& fixture, int rounds, Check check) {
    auto& game = fixture.game();
    // The count comes from level 1 while levelRun.level is left alone, so the fixture has to be
    // standing at level 1.
    int count = game.content->levelGames(1)->count();
    for (int round = 0; round < rounds; ++round) {
        // Games are numbered from 1: with two games, rounds 0, 1, 2 and 3 decode games 1, 2, 1 and
        // 2. Tests with two games therefore tell them apart by round % 2.
        game.levelRun.curGame = round % count + 1;
        content::setOptions(game);
        // The check sees the live options, which the next decoding fills in again, so a lambda
        // must copy out whatever it wants to compare later.
        check(game.options, round);
    }
}

TEST(SetOptions, RandomSignsNeverRepeatAndStartEitherWay) {
    std::map<core::Sign, int> firstSigns;
    ContentGame fixture;
    fixture.useGames({equationGame(EquationSign::random), equationGame(EquationSign::random)});
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        fixture.rt().random().seed(seed);
        // Clearing the memory makes round 0 of this seed independent of the sign the previous seed
        // ended on; otherwise firstSigns would not count free first draws.
        fixture.game().drawMemory = {};
        std::optional<core::Sign> previous;
        decodeInTurn(fixture, 12, [&](const core::GameOptions& o, int round) {
            // Round 0 has no earlier sign to differ from and is only tallied. From round 1 on the
            // comparison also crosses from one record to the other, since the two games take
            // turns.
            if (round == 0) ++firstSigns[o.equation().row.equationSign];
            else EXPECT_NE(o.equation().row.equationSign, previous);
            previous = o.equation().row.equationSign;
            EXPECT_EQ(o.gameplayMode(), core::GameplayMode::equation);
        });
    }
    // An even choice gives about 100 of each sign in 200 seeds. The bound of 70 leaves room for
    // chance but fails if one sign is clearly preferred.
    EXPECT_GT(firstSigns[core::Sign::plus], 70);
    EXPECT_GT(firstSigns[core::Sign::minus], 70);
}

TEST(SetOptions, RandomGroupSizeAndCountOverTwoToTen) {
    auto record = questionGame(QuestionKind::howMany, randomPart(), 2, 10);
    record.questions->skip = NumberOrRandom::random();
    ContentGame fixture;
    fixture.useGames({record});
    std::optional<int> previous;
    std::set<int> skips, counts;
    decodeInTurn(fixture, 400, [&](const core::GameOptions& o, int) {
        skips.insert(o.question().groupSkip);
        counts.insert(o.question().imageCount);
        // The count has to be a whole number of groups within 2-10: groups of 2 allow 2, 4, 6, 8
        // and 10, groups of 5 allow 5 and 10.
        if (o.question().groupSkip == 2) EXPECT_EQ(o.question().imageCount % 2, 0) << o.question().imageCount;
        else EXPECT_TRUE(o.question().imageCount == 5 || o.question().imageCount == 10) << o.question().imageCount;
        if (previous) {
            EXPECT_NE(o.question().imageCount, *previous);
        }
        // The memory must already hold the count just drawn, because the next draw has to avoid
        // it.
        EXPECT_EQ(fixture.game().drawMemory.prevGame, o.question().imageCount);
        previous = o.question().imageCount;
    });
    EXPECT_EQ(skips, (std::set<int>{2, 5}));
    // 3, 7 and 9 are missing because neither group size divides them. 10 can come from either
    // size, 5 only from groups of 5.
    EXPECT_EQ(counts, (std::set<int>{2, 4, 5, 6, 8, 10}));
}

TEST(SetOptions, HowManyPicturesNeverRepeatAndGroupsMatchTheirSize) {
    const std::map<int, std::set<std::string>> groupPictures{
        {2, {"twoToothbrushes", "twoBoots"}}, {5, {"fiveTomatoes", "fiveBackpacks"}}, {10, {"tenStars", "tenBalloons"}}};
    std::set<std::string> singles{"xylophones", "frogs", "balls", "carrots", "babies", "flowers"};
    for (int skip : {1, 2, 5, 10}) {
        // The range runs from one group to four, so several counts fit: a skip of 5 gives 5-20,
        // with 5, 10, 15 and 20 to choose from.
        auto record = questionGame(QuestionKind::howMany, randomPart(), skip, skip * 4);
        record.questions->skip = NumberOrRandom::number(skip);
        ContentGame fixture;
        fixture.useGames({record});
        std::string previous;
        std::set<std::string> seen;
        decodeInTurn(fixture, 60, [&](const core::GameOptions& o, int round) {
            // groupPictures has no entry for 1, and at(1) would throw, so single pictures are
            // picked out before the lookup.
            const auto& allowed = skip == 1 ? singles : groupPictures.at(skip);
            EXPECT_TRUE(allowed.count(o.question().questionTwo)) << skip << " " << o.question().questionTwo;
            if (round > 0) {
                EXPECT_NE(o.question().questionTwo, previous);
            }
            previous = o.question().questionTwo;
            seen.insert(o.question().questionTwo);
        });
        // Equality works in both directions: no picture outside the set turned up and none in it
        // was left out. With two names per group size and no repeats, the names strictly
        // alternate.
        EXPECT_EQ(seen, skip == 1 ? singles : groupPictures.at(skip));
    }
}

TEST(SetOptions, ApplesAddAndSubtractTakeTurns) {
    ContentGame fixture;
    fixture.useGames({questionGame(QuestionKind::howManyApples, randomPart(), 2, 8)});
    std::string previous;
    std::set<std::string> pictures;
    decodeInTurn(fixture, 20, [&](const core::GameOptions& o, int round) {
        // Two wordings are possible, so differing from the previous one in each round means that
        // adding and taking away take strict turns.
        if (round > 0) {
            EXPECT_NE(o.question().question, previous);
        }
        previous = o.question().question;
        EXPECT_TRUE(o.question().question == "How many more apples do you need to make" ||
                    o.question().question == "How many apples do you need to take away to leave");
        pictures.insert(o.question().appleGameImage);
    });
    // The picture is checked apart from the wording: 20 rounds must show both fruits, in whatever
    // order.
    EXPECT_EQ(pictures, (std::set<std::string>{"apples", "bananas"}));
}

TEST(SetOptions, ApplesTargetsAndLeftNumbersStayInTheirRanges) {
    // One record to decode and the complete set of numbers it may ask for.
    struct Case {
        Form second;
        int startRange, endRange;
        std::set<int> expected;
    };
    const std::vector<Case> cases{
        {Form::add, 0, 6, {2, 3, 4, 5, 6}},     // a range from 0 or 1 never asks to make 0 or 1
        {Form::add, 1, 4, {2, 3, 4}},
        {Form::add, 3, 7, {3, 4, 5, 6, 7}},
        {Form::subtract, 1, 5, {1, 2, 3, 4}},   // never leaves the whole range
        {Form::subtract, 3, 10, {3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        ContentGame fixture;
        fixture.useGames({questionGame(QuestionKind::howManyApples, QuestionPart::of(c.second), c.startRange, c.endRange)});
        std::set<int> seen;
        // value() throws when the second part of the question holds no number, so a text that is
        // not a number fails the test instead of slipping into the set.
        decodeInTurn(fixture, 300, [&](const core::GameOptions& o, int) { seen.insert(o.question().questionTwoNumber().value()); });
        // Both ends matter: a number too many or one that never comes up breaks the equality. 300
        // rounds are plenty for sets of at most seven numbers.
        EXPECT_EQ(seen, c.expected) << QuestionPart::of(c.second).text() << " " << c.startRange << "-" << c.endRange;
    }
}

TEST(SetOptions, RandomCountingStartKeepsEveryCardInTheRange) {
    ContentGame fixture;
    fixture.useGames({countingGame(4, 1, 1, 4, 1, NumberOrRandom::random()),
                      countingGame(5, 2, 1, 30, 2, NumberOrRandom::random())});
    std::set<int> secondStarts;
    decodeInTurn(fixture, 200, [&](const core::GameOptions& o, int round) {
        EXPECT_EQ(o.gameplayMode(), core::GameplayMode::counting);
        // Even rounds decode the first game. Its four cards must fill 1-4 exactly, so 1 is the
        // sole start that fits, even though the start is random.
        if (round % 2 == 0) {
            EXPECT_EQ(o.counting().startNumber, 1);
            EXPECT_EQ(o.counting().row * o.counting().column, 4);
        } else {
            secondStarts.insert(o.counting().startNumber);
            // The last of ten cards in steps of 2 lies 9 * 2 = 18 above the first and must not
            // pass 30.
            EXPECT_LE(o.counting().startNumber + 9 * 2, 30);
        }
    });
    EXPECT_EQ(*secondStarts.begin(), 1);
    // Both ends of the draw must be reached. The highest start, 11, puts the last card at 11 + 18
    // = 29.
    EXPECT_EQ(*secondStarts.rbegin(), 11);
}

TEST(SetOptions, RandomSumsMeetTheStopRuleAndNeverRepeat) {
    struct Case {
        int startRange, endRange, numChoices;
    };
    for (auto c : {Case{1, 10, 4}, Case{1, 5, 3}, Case{3, 15, 4}}) {
        auto record = questionGame(QuestionKind::whichTwoAddUpTo, randomPart(), c.startRange, c.endRange, c.numChoices);
        // Two answers are asked for, and the decoded row must then have two blanks.
        record.questions->numAnswers = 2;
        ContentGame fixture;
        fixture.useGames({record});
        std::optional<int> previous;
        decodeInTurn(fixture, 100, [&](const core::GameOptions& o, int) {
            int sum = o.question().questionTwoNumber().value();
            EXPECT_EQ(o.question().row.answer, core::EquationNumber::of(sum));
            EXPECT_EQ(o.question().row.numBlanks, 2);
            // The lower bound is 3 even where the range starts at 1, as 1 + 2 is the smallest sum
            // of two different numbers from 1 up.
            EXPECT_GE(sum, 3);
            EXPECT_LE(sum, c.endRange);
            // A sum is accepted under any one of three rules. With 4 choices and a range up to 10,
            // 5 passes (5 - 1 >= 4) but 4 does not. With 3 choices and a range up to 5, 3 passes
            // by the second rule, since 3 >= 3 and 5 < 6.
            bool stops = sum - 1 >= c.numChoices || (sum >= c.numChoices && c.endRange < 6) ||
                         (sum == 3 && c.numChoices <= 3);
            EXPECT_TRUE(stops) << sum;
            // A sum of 3 may follow itself, so it is exempt from the comparison; any other sum
            // must differ from the one before.
            if (previous && sum != 3) {
                EXPECT_NE(sum, *previous);
            }
            previous = sum;
        });
    }
}

TEST(SetOptions, FixedSumIsTheAnswer) {
    auto record = questionGame(QuestionKind::whichTwoAddUpTo, QuestionPart::ofNumber(7), 1, 10);
    record.questions->numAnswers = 2;
    ContentGame fixture;
    fixture.useGames({record});
    // One round is enough for a number fixed in the record: 7 must appear both as the question's
    // text and as the row's answer.
    decodeInTurn(fixture, 1, [](const core::GameOptions& o, int) {
        EXPECT_EQ(o.question().questionTwo, "7");
        EXPECT_EQ(o.question().row.answer, core::EquationNumber::of(7));
    });
}

TEST(SetOptions, WhichOneIsNamesTheDrawnShapeOrColour) {
    auto shapes = questionGame(QuestionKind::whichOneIsA, randomPart(), 1, 10);
    shapes.cards.category = CardCategory::shapeItem;
    auto colours = questionGame(QuestionKind::whichOneIsA, randomPart(), 1, 8);
    colours.cards.category = CardCategory::color;
    ContentGame fixture;
    fixture.useGames({shapes, colours});
    const auto& vocabulary = fixture.game().vocabulary;
    std::optional<int> previous;
    decodeInTurn(fixture, 100, [&](const core::GameOptions& o, int round) {
        // The same answer index is looked up in a different list depending on the game: shapes in
        // even rounds, colours in odd ones.
        const auto& names = round % 2 == 0 ? vocabulary.firstShapeSet : vocabulary.firstColorSet;
        EXPECT_EQ(o.question().questionTwo, names[o.question().shapeAnswer]);
        // The previous index carries over from shapes to colours, so after shape 4 the next colour
        // must not be number 4 either.
        if (previous) {
            EXPECT_NE(o.question().shapeAnswer, *previous);
        }
        previous = o.question().shapeAnswer;
    });
}

TEST(SetOptions, FirstLastAndMostLeastTakeTurns) {
    ContentGame fixture;
    fixture.useGames({questionGame(QuestionKind::whichNumberIs, QuestionPart::of(Form::firstLast), 1, 20),
                      questionGame(QuestionKind::whichNumberIs, QuestionPart::of(Form::mostLeast), 1, 20)});
    std::vector<std::string> seen;
    decodeInTurn(fixture, 8, [&](const core::GameOptions& o, int) { seen.push_back(o.question().questionTwo); });
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // "last" and "most" count as one side, their opposites as the other, and both games share
        // the turn. If round 0 gives "last", round 1 must not give "most", and round 2 must give
        // "last" again.
        bool firstIsOne = seen[i - 1] == "last" || seen[i - 1] == "most";
        bool nowIsOne = seen[i] == "last" || seen[i] == "most";
        EXPECT_NE(firstIsOne, nowIsOne) << i;
    }
}

TEST(SetOptions, HowManyAreAsksAnotherCategoryEachTime) {
    ContentGame fixture;
    fixture.useGames({questionGame(QuestionKind::howManyAre, randomPart(), 4, 9), questionGame(QuestionKind::howManyAre, randomPart(), 4, 9)});
    std::optional<int> previous;
    decodeInTurn(fixture, 40, [&](const core::GameOptions& o, int) {
        // howManyAnswer is the index of the category named in the question, so the two have to be
        // decoded together.
        EXPECT_EQ(o.question().questionTwo, fixture.game().vocabulary.howManyAreCategories[o.question().howManyAnswer]);
        if (previous) {
            EXPECT_NE(o.question().howManyAnswer, *previous);
        }
        previous = o.question().howManyAnswer;
    });
}

TEST(SetOptions, SequenceDrawsKeepTheirRules) {
    content::GameRecord record;
    record.gameType = GameKind::sequence;
    record.cards.startRange = 1;
    record.cards.endRange = 12;
    record.cards.category = CardCategory::numbers;
    // The values are positional: the number of choices comes first and the first number second,
    // both left to the draw here.
    record.sequence = content::SequenceOptions{NumberOrRandom::random(), NumberOrRandom::random(), NumberOrRandom::random(), 1, 1,
                                               NumberOrRandom::random(), 1, 60};
    ContentGame fixture;
    fixture.useGames({record});
    std::optional<int> previous;
    decodeInTurn(fixture, 200, [&](const core::GameOptions& o, int) {
        EXPECT_EQ(o.gameplayMode(), core::GameplayMode::sequence);
        EXPECT_GE(o.sequence().numChoices, 3);
        EXPECT_LE(o.sequence().numChoices, 5);
        EXPECT_GE(o.sequence().startNumber, 3);
        // 12 is the end of the range, and the start must stay strictly below it less the choices:
        // with 5 choices at most 6, with 3 choices at most 8.
        EXPECT_GT(12 - o.sequence().numChoices, o.sequence().startNumber);
        EXPECT_GE(o.sequence().imageCount, 4);
        EXPECT_LE(o.sequence().imageCount, 10);
        if (previous) {
            EXPECT_NE(o.sequence().imageCount, *previous);
        }
        previous = o.sequence().imageCount;
        // This is the same memory slot that the picture count of a "how many" game uses.
        EXPECT_EQ(fixture.game().drawMemory.prevGame, o.sequence().imageCount);
        EXPECT_GE(o.startRange, 1);
        // The decoded start of the range is a value of its own and may lie above the record's 1,
        // up to 7 with 5 choices.
        EXPECT_LE(o.startRange, 12 - o.sequence().numChoices);
    });
}

// Every game starts from its own record alone; the one thing a counting game takes from an earlier game is
// whether the last equation game shuffled its cards (true before any).
TEST(SetOptions, ACountingGameFollowsTheLastEquationsShuffleAndNothingElse) {
    auto inOrder = equationGame(EquationSign::minus);
    inOrder.equations->choicesRandom = false;
    auto shuffled = equationGame(EquationSign::minus);
    shuffled.equations->choicesRandom = true;
    auto counting = countingGame(4, 1, 1, 4, 1, NumberOrRandom::number(1));
    auto question = questionGame(QuestionKind::howMany, randomPart(), 2, 6);
    ContentGame fixture;
    // The question comes after an equation with a minus sign, which lets the check below show that
    // the sign is not carried over.
    fixture.useGames({counting, inOrder, counting, question, counting, shuffled, counting});
    std::vector<bool> countingShuffles;
    decodeInTurn(fixture, 7, [&](const core::GameOptions& o, int) {
        if (o.gameplayMode() == core::GameplayMode::counting) countingShuffles.push_back(o.counting().choicesOrderRand);
        if (o.gameplayMode() == core::GameplayMode::question) {
            EXPECT_EQ(o.question().row.equationSign, core::Sign::plus);
        }
    });
    // Traced by game: the first counting game precedes any equation and gives true; after inOrder
    // it is false; the question in between leaves it false; after shuffled it is true again.
    EXPECT_EQ(countingShuffles, (std::vector<bool>{true, false, false, true}));
}

TEST(SetOptions, ShippedLevelOneOpensWithItsFiveGames) {
    ContentGame fixture;
    auto records = fixture.loadShipped();
    auto& game = fixture.game();
    // Question words are looked up in game.vocabulary, so the shipped lists must be in place
    // before the first decoding.
    game.vocabulary = records->tables.vocabulary;
    game.levelRun.level = 1;
    std::vector<std::string> questions;
    for (int n = 1; n <= 5; ++n) {
        game.levelRun.curGame = n;
        content::setOptions(game);
        // Addresses are compared, not contents: the options point into the loaded records, which
        // therefore have to outlive them.
        EXPECT_EQ(game.options.gameOptions, &records->levelGames(1)->game(n));
        EXPECT_EQ(game.options.cardOptions, &records->levelGames(1)->game(n).cards);
        if (n == 1) {
            EXPECT_EQ(game.options.gameplayMode(), core::GameplayMode::counting);
            EXPECT_EQ(game.options.counting().startNumber, 1);
        }
        if (game.options.gameplayMode() == core::GameplayMode::question) questions.push_back(game.options.question().question);
        EXPECT_EQ(game.options.nextWaypoint, n == 1 || n == 3);
    }
    EXPECT_EQ(questions, (std::vector<std::string>{"Which number is", "How many", "How many"}));
    // The options still hold game 5 here, the last one decoded, whose picture must be one of the
    // six single ones.
    EXPECT_TRUE(game.options.question().questionTwo == "xylophones" || game.options.question().questionTwo == "frogs" ||
                game.options.question().questionTwo == "balls" || game.options.question().questionTwo == "carrots" ||
                game.options.question().questionTwo == "babies" || game.options.question().questionTwo == "flowers");
}

// A sequence over numbers in which the caller decides whether the number of choices and the first
// number are fixed or drawn, so a case can make just one of these draws impossible.
content::GameRecord sequenceGame(int startRange, int endRange, NumberOrRandom numChoices, NumberOrRandom startNum) {
    content::GameRecord record;
    record.gameType = GameKind::sequence;
    record.cards.startRange = startRange;
    record.cards.endRange = endRange;
    record.cards.category = CardCategory::numbers;
    record.sequence = content::SequenceOptions{numChoices, startNum, NumberOrRandom::number(6), 1, 1,
                                               NumberOrRandom::random(), 1, 60};
    return record;
}

content::GameRecord sumGame(int endRange, int numChoices) {
    auto record = questionGame(QuestionKind::whichTwoAddUpTo, randomPart(), 1, endRange, numChoices);
    record.questions->numAnswers = 2;
    return record;
}

// With a fixed group size the drawn count must be a multiple of skip, so range and skip together
// decide whether any count fits.
content::GameRecord pictureCountGame(int startRange, int endRange, int skip) {
    auto record = questionGame(QuestionKind::howMany, randomPart(), startRange, endRange);
    record.questions->skip = NumberOrRandom::number(skip);
    return record;
}

// One case for CappedDraws: a record, the state it starts from, and the log line and value that
// must result.
struct UnsatisfiableDraw {
    std::string label;
    content::GameRecord record;
    int decodings;       // 2 for a draw that only a repeat makes unsatisfiable
    std::string logged;  // the line the capped draw logs, once for each unsatisfiable decoding
    // Reads the value in question out of the options, since the cases concern different fields.
    std::function<int(const core::GameOptions&)> taken;
    content::Range expected;
    // Prepares the memory ahead of the first decoding; the default does nothing, so a case may
    // leave it out.
    std::function<void(core::DrawMemory&)> before = [](core::DrawMemory&) {};
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct; failures then show the label.
void PrintTo(const UnsatisfiableDraw& draw, std::ostream* out) { *out << draw.label; }

class CappedDraws : public ::testing::TestWithParam<UnsatisfiableDraw> {};

// Records the content check refuses still decode: the draw gives up, says so once, and takes a value.
TEST_P(CappedDraws, GiveUpWithOneLogLine) {
    const auto& draw = GetParam();
    ContentGame fixture;
    fixture.useGames({draw.record});
    auto& game = fixture.game();
    game.levelRun.curGame = 1;
    draw.before(game.drawMemory);
    for (int n = 0; n < draw.decodings; ++n) content::setOptions(game);
    // The whole line must match and occur once over all decodings, so in a two-decoding case the
    // first must pass without logging it.
    auto count = std::count(fixture.log().begin(), fixture.log().end(), draw.logged);
    EXPECT_EQ(count, 1) << "logged:\n" << testing::PrintToString(fixture.log());
    EXPECT_TRUE(draw.expected.contains(draw.taken(game.options))) << draw.taken(game.options);
    // Bounds the total work: with a cap of 100 tries this allows 220 draws, enough for two
    // decodings with a few other draws each, so a loop running on past the cap fails.
    EXPECT_LE(fixture.rt().random().draws(), 2u * (content::Draws::cap + 10));
}

// These two pieces frame the expected line, as in "level1 game1: the sum to make: no draw from 3-3
// met its condition in 100 tries; took 3, which does not meet it either".
const std::string noDraw = "level1 game1: ";
const std::string neverMet = " met its condition in 100 tries; took ";

// Why nothing fits: shape 2 is the whole range and may not repeat; 4 - 3 choices is not above the
// start 1; a start below 6 - 3 = 3 is needed but draws begin at 3; a sum of 3 with 4 choices fails
// each stop rule; 3 pictures do not split into twos.
INSTANTIATE_TEST_SUITE_P(
    Unsatisfiable, CappedDraws,
    ::testing::Values(
        UnsatisfiableDraw{"ShapeRangeOfOne", questionGame(QuestionKind::whichOneIsA, randomPart(), 2, 2), 2,
                          noDraw + "the shape or colour: no draw from 2-2" + neverMet + "2, which does not meet it either",
                          [](const auto& o) { return o.question().shapeAnswer; }, {2, 2}},
        UnsatisfiableDraw{"SequenceChoicesInANarrowRange",
                          sequenceGame(1, 4, NumberOrRandom::random(), NumberOrRandom::number(1)), 1,
                          noDraw + "the number of choices: no draw from 3-5" + neverMet + "3, which does not meet it either",
                          [](const auto& o) { return o.sequence().numChoices; }, {3, 3}},
        UnsatisfiableDraw{"SequenceStartBeyondTheRange",
                          sequenceGame(1, 6, NumberOrRandom::number(3), NumberOrRandom::random()), 1,
                          noDraw + "the first number: no draw from 3-5" + neverMet + "3, which does not meet it either",
                          [](const auto& o) { return o.sequence().startNumber; }, {3, 3}},
        UnsatisfiableDraw{"SumThatCannotStop", sumGame(3, 4), 1,
                          noDraw + "the sum to make: no draw from 3-3" + neverMet + "3, which does not meet it either",
                          [](const auto& o) { return o.question().questionTwoNumber().value_or(-1); }, {3, 3},
                          // a recent small sum keeps the wide range, whatever the die shows
                          [](core::DrawMemory& memory) { memory.prevAddGame = 4; }},
        UnsatisfiableDraw{"PictureCountWithoutAMultiple", pictureCountGame(3, 3, 2), 1,
                          noDraw + "the number of pictures: no draw from 3-3" + neverMet + "3, which does not meet it either",
                          [](const auto& o) { return o.question().imageCount; }, {3, 3}}),
    [](const auto& info) { return info.param.label; });

// A condition the draws almost never meet by chance: past the cap the nearest value that meets it is taken.
TEST(SetOptions, ACappedDrawTakesTheNearestValueThatMeetsItsCondition) {
    // 1000 is the one multiple of 1000 in 1-1999, so 100 tries miss it about 95 times in 100. A
    // lucky seed may still hit it, hence a count above 0 instead of exactly 10; the result is 1000
    // either way.
    int capped = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        ContentGame fixture(seed);
        fixture.useGames({pictureCountGame(1, 1999, 1000)});
        fixture.game().levelRun.curGame = 1;
        content::setOptions(fixture.game());
        EXPECT_EQ(fixture.game().options.question().imageCount, 1000) << seed;
        capped += std::count_if(fixture.log().begin(), fixture.log().end(), [](const std::string& line) {
            return line.starts_with(noDraw + "the number of pictures: no draw from 1-1999") && line.ends_with("took 1000");
        });
    }
    EXPECT_GT(capped, 0);
}

TEST(SetOptions, ARandomCountingStartOverTooSmallARangeIsLogged) {
    ContentGame fixture;
    // Four cards do not fit in 1-3: the highest possible start would be 3 - 4 + 1 = 0, which gives
    // the empty range 1 to 0.
    fixture.useGames({countingGame(4, 1, 1, 3, 1, NumberOrRandom::random())});
    fixture.game().levelRun.curGame = 1;
    content::setOptions(fixture.game());
    content::setOptions(fixture.game());
    EXPECT_EQ(fixture.game().options.counting().startNumber, 1);
    // Two decodings must leave a single line, and comparing the whole log also rules out any other
    // message.
    EXPECT_EQ(fixture.log(), std::vector<std::string>{"random: drawn from the empty range 1 to 0; took 1"});
}

TEST(SetOptions, AShapeBeyondItsListTakesTheLastAndSaysSo) {
    auto record = questionGame(QuestionKind::whichOneIsA, randomPart(), 11, 11);
    record.cards.category = CardCategory::shape;
    ContentGame fixture;
    fixture.useGames({record});
    auto& game = fixture.game();
    game.levelRun.curGame = 1;
    content::setOptions(game);
    // The index is lowered along with the name, so the answer and the word asked for still agree.
    EXPECT_EQ(game.options.question().shapeAnswer, 10);
    EXPECT_EQ(game.options.question().questionTwo, game.vocabulary.firstShapeSet[10]);
    EXPECT_EQ(fixture.log(), std::vector<std::string>{"level1 game1: entry 11 is beyond its list; took 10"});
}

TEST(SetOptions, AGameThatDoesNotExistLeavesTheOptionsAndSaysSo) {
    ContentGame fixture;
    fixture.useGames({countingGame(4, 1, 1, 4, 1, NumberOrRandom::number(1))});
    auto& game = fixture.game();
    game.levelRun.curGame = 2;
    content::setOptions(game);
    // Nothing had been decoded before, so the pointer is still null, which shows that the failed
    // call did not touch it.
    EXPECT_EQ(game.options.gameOptions, nullptr);
    // Now the level itself is absent, and the lookup must stop there with the same kind of
    // message.
    game.levelRun.level = 3;
    content::setOptions(game);
    EXPECT_EQ(fixture.log(), (std::vector<std::string>{"setOptions: there is no level1 game2; the options stay as they were",
                                                       "setOptions: there is no level3 game2; the options stay as they were"}));
}

}  // namespace
}  // namespace content_tests
