/*
 * Checks how the shipped course brings in games and forms level by level, and how the content
 * library sums that course up. The tests read one shared set of records through shipped(), and a
 * test that alters a game works on a copy. newFormOf sorts a game by what it leaves the child to
 * find, and two tests use it to follow when the forms arrive. Later tests compare playedGame
 * before and after small edits and read the text lines of courseTable.
 */
#include <functional>
#include <optional>
#include <set>

#include "content/course_summary.h"
#include "content_fixture.h"

namespace content_tests {
namespace {

using content::CardCategory;
using content::EquationSign;
using content::GameKind;
using content::GameRecord;
using content::NumberOrRandom;
using content::QuestionKind;
using Form = content::QuestionPart::Form;

const content::Records& shipped() {
    static ContentGame fixture;
    return *fixture.loadShipped();
}

// Asks for level 1, 2, 3 and so on until levelGames gives null, so with 14 levels the question for
// level 15 ends the count. A gap in the numbering would end it early.
int levelCount() {
    int count = 0;
    while (shipped().levelGames(count + 1)) ++count;
    return count;
}

// The forms a child meets for the first time after plain adding and taking away, each to come in a level of
// its own.
enum class NewForm { missingAddend, changeUnknown, twoBlanks };

// Equations decide alone when a game has them; a question is looked at only otherwise. A plus
// equation whose one blank is not the answer is a missingAddend and a minus one is a
// changeUnknown. A random sign counts as missingAddend, because only minus is singled out.
std::optional<NewForm> newFormOf(const GameRecord& game) {
    if (game.equations) {
        const auto& e = *game.equations;
        // This comes before the answerBlank test, so a game with two blanks counts as twoBlanks
        // even when the answer is one of them.
        if (e.numBlanks >= 2) return NewForm::twoBlanks;
        if (e.answerBlank) return std::nullopt;
        return e.sign == EquationSign::minus ? NewForm::changeUnknown : NewForm::missingAddend;
    }
    if (!game.questions) return std::nullopt;
    const auto& q = *game.questions;
    if (q.questionType1 == QuestionKind::whichTwoAddUpTo) return NewForm::twoBlanks;
    if (q.questionType1 != QuestionKind::howManyApples) return std::nullopt;
    if (q.questionType2.is(Form::add)) return NewForm::missingAddend;
    if (q.questionType2.is(Form::subtract)) return NewForm::changeUnknown;
    return std::nullopt;  // the mixed story comes only after both
}

TEST(Course, EveryKindOfGameComesInTheFirstSixLevels) {
    std::set<GameKind> kinds;
    for (int level = 1; level <= 6; ++level)
        for (const auto& game : shipped().levelGames(level)->games) kinds.insert(game.gameType);
    EXPECT_EQ(kinds.size(), 5u);
}

TEST(Course, EachNewFormComesInALevelOfItsOwnAndFirstInAnEasyRange) {
    std::map<NewForm, int> firstLevel;
    for (int level = 1; level <= levelCount(); ++level) {
        std::set<NewForm> arriving;
        for (const auto& game : shipped().levelGames(level)->games) {
            auto form = newFormOf(game);
            if (!form || firstLevel.count(*form)) continue;
            // A form enters firstLevel only after the whole level is read, so this insert picks
            // out the form's first game in the level. Only that game must stay within 6; a later
            // game of the same form may go to 10.
            if (arriving.insert(*form).second) {
                EXPECT_LE(game.cards.endRange, 6) << "level " << level << " brings a new form first with numbers to "
                                                  << game.cards.endRange;
            }
        }
        EXPECT_LE(arriving.size(), 1u) << "level " << level << " brings more than one new form";
        for (auto form : arriving) firstLevel[form] = level;
    }
    // Without this, a course that never brings in one of the three forms would pass the checks
    // above.
    EXPECT_EQ(firstLevel.size(), 3u);
}

TEST(Course, TheLastLevelReviewsEveryKindAndTheNewForms) {
    const auto& last = *shipped().levelGames(levelCount());
    std::set<GameKind> kinds;
    std::set<NewForm> forms;
    for (const auto& game : last.games) {
        kinds.insert(game.gameType);
        if (auto form = newFormOf(game)) forms.insert(*form);
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_GE(forms.size(), 2u);
    int largest = 0;
    for (const auto& game : last.games) largest = std::max(largest, game.cards.endRange);
    for (const auto& game : shipped().levelGames(1)->games) EXPECT_LT(game.cards.endRange, largest);
}

// The first five games of the first level are the ones every child has always started with.
TEST(Course, TheFirstLevelOpensWithItsFiveGames) {
    const auto& games = *shipped().levelGames(1);
    auto range = [&](int n) { return std::make_pair(games.game(n).cards.startRange, games.game(n).cards.endRange); };
    ASSERT_GE(games.count(), 5);
    EXPECT_EQ(games.game(1).gameType, GameKind::counting);
    EXPECT_EQ(games.game(1).counting->rowNum * games.game(1).counting->columnNum, 4);
    EXPECT_EQ(range(1), std::make_pair(1, 4));
    EXPECT_EQ(games.game(2).questions->questionType1, QuestionKind::whichNumberIs);
    EXPECT_TRUE(games.game(2).questions->questionType2.is(Form::mostLeast));
    EXPECT_EQ(games.game(2).cards.category, CardCategory::groups);
    EXPECT_EQ(range(2), std::make_pair(2, 5));
    EXPECT_EQ(games.game(3).questions->questionType1, QuestionKind::howMany);
    EXPECT_EQ(range(3), std::make_pair(2, 6));
    EXPECT_EQ(games.game(4).gameType, GameKind::counting);
    EXPECT_EQ(range(4), std::make_pair(1, 6));
    EXPECT_EQ(games.game(5).questions->questionType1, QuestionKind::howMany);
    EXPECT_EQ(range(5), std::make_pair(2, 7));
    std::vector<bool> stops;
    for (int n = 1; n <= 5; ++n) stops.push_back(games.game(n).nextWaypoint);
    EXPECT_EQ(stops, (std::vector<bool>{true, false, true, false, false}));
}

struct Change {
    std::string label;
    std::function<void(GameRecord&)> apply;
};

// GoogleTest finds this function through the namespace of Change and prints the label when a case
// fails, not the raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.label; }

// Returns a copy, so an edit cannot reach the shared records. The game must have equations, which
// several changes write to, and each change must set something this game does not already have, or
// MakesADifferentGame fails.
GameRecord sampleGame() { return shipped().levelGames(8)->game(2); }

class PlayChange : public ::testing::TestWithParam<Change> {};

TEST_P(PlayChange, MakesADifferentGame) {
    GameRecord changed = sampleGame();
    GetParam().apply(changed);
    EXPECT_NE(content::playedGame(changed), content::playedGame(sampleGame()));
}

const Change playChanges[] = {
    {"Kind", [](auto& g) { g.gameType = GameKind::counting; g.counting.emplace(); g.equations.reset(); }},
    {"FirstLine", [](auto& g) { g.question.line1 = "Solve it!"; }},
    {"Category", [](auto& g) { g.cards.category = CardCategory::numbers; }},
    {"StartRange", [](auto& g) { g.cards.startRange = 2; }},
    {"EndRange", [](auto& g) { g.cards.endRange = 7; }},
    {"AnswerRange", [](auto& g) { g.cards.answerRange = 3; }},
    {"Sign", [](auto& g) { g.equations->sign = EquationSign::random; }},
    {"Blanks", [](auto& g) { g.equations->choiceOneBlank = true; g.equations->choiceTwoBlank = false; }},
    {"Choices", [](auto& g) { g.equations->numChoices = 4; }},
};

INSTANTIATE_TEST_SUITE_P(Course, PlayChange, ::testing::ValuesIn(playChanges),
                         [](const auto& info) { return info.param.label; });

TEST(Course, TheTableHasARowForEveryLevelInOrder) {
    auto lines = content::courseTable(shipped());
    ASSERT_EQ(static_cast<int>(lines.size()), levelCount() + 1);
    // Row 0 is the heading, so level n sits at index n. rfind from position 0 asks whether a line
    // starts with the text, and the space after a key keeps a row for level10 from passing as
    // level1.
    EXPECT_EQ(lines[0].rfind("level ", 0), 0u);
    for (int level = 1; level <= levelCount(); ++level)
        EXPECT_EQ(lines[level].rfind(content::levelKey(level) + " ", 0), 0u) << lines[level];
}

TEST(Course, TheTableNamesKindsRangesAndForms) {
    content::Records records = shipped();
    GameRecord sums = records.levelGames(13)->game(1);
    GameRecord pattern = records.levelGames(4)->game(1);
    GameRecord missing = records.levelGames(8)->game(2);
    missing.cards.startRange = 1;
    missing.cards.endRange = 6;
    missing.equations->sign = EquationSign::plus;
    records.gameDetails.clear();
    records.gameDetails["level1"].games = {sums, pattern, missing, pattern};
    // The list already holds two copies with the old length, so this changes only the copy added
    // next. All three count in the tally as 3 pattern, while the two equal ones share a single
    // entry, pattern of 2, among the forms.
    pattern.sequence->patternLength = 3;
    records.gameDetails["level1"].games.push_back(pattern);
    auto lines = content::courseTable(records);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("1 question 1-5, 3 pattern, 1 equation 1-6"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("which two make 5, pattern of 2, a+?=c, pattern of 3"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace content_tests
