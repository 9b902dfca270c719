/*
 * Shows that the content check accepts the shipped content and names each fault put into it. For a
 * fault, the shipped records are loaded and copied, one function spoils the copy, and the check's
 * lines are searched for the expected one. The cases sit in a table that drives one parameterised
 * test. A last test spoils a file on disk instead, to cover content that does not load.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "content/content_check.h"
#include "content_fixture.h"

namespace content_tests {
namespace {

using content::NumberOrRandom;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The check needs the real resource folder even for spoiled records, since some faults show up as
// a named picture or sound that is not there.
engine::Files shippedFiles() { return engine::Files(shippedResources(), std::filesystem::temp_directory_path()); }

TEST(ContentCheck, ShippedContentHolds) {
    auto problems = content::checkContent(shippedFiles());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The shipped records with one fault put in.
std::vector<std::string> problemsAfter(const std::function<void(content::Records&)>& spoil) {
    ContentGame fixture;
    // A copy of its own, so that spoiling it leaves the loaded records as they were.
    auto records = std::make_shared<content::Records>(*fixture.loadShipped());
    spoil(*records);
    return content::checkRecords(*records, shippedFiles());
}

// Counts games from 1, as the reports do: n = 12 is index 11. A game number beyond the level's
// list throws instead of spoiling nothing.
content::GameRecord& gameOf(content::Records& records, int level, int n) {
    return records.gameDetails[content::levelKey(level)].games.at(static_cast<std::size_t>(n - 1));
}

struct FaultCase {
    std::string label;
    std::function<void(content::Records&)> spoil;
    std::string expected;  // the problem line that must be reported
};

// GoogleTest finds this by its name and argument type and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.label; }

class ContentCheckFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ContentCheckFaults, AreReportedOnTheirRecord) {
    auto problems = problemsAfter(GetParam().spoil);
    // Other lines may be reported beside the expected one, because one fault can break several
    // rules: the picture worldBG9 both lacks music and is missing as a file, and has a case for
    // each. The text itself must match exactly.
    bool found = std::find(problems.begin(), problems.end(), GetParam().expected) != problems.end();
    EXPECT_TRUE(found) << "expected: " << GetParam().expected << "\nreported:\n" << joined(problems);
}

// The expected lines quote shipped values next to the spoiled ones, so a change to the shipped
// games can call for new texts here. Where the fault is a range, it often sits right at the limit.
const FaultCase faultCases[] = {
    {"LevelEndsOnASideGame", [](auto& r) { gameOf(r, 1, 12).nextWaypoint = false; },
     "level1: its last game is not a stop on the path"},
    {"OneStop",
     [](auto& r) {
         // All stops are cleared before the last game is made one again, which leaves exactly one
         // and keeps the rule about a level's last game satisfied.
         for (auto& game : r.gameDetails["level2"].games) game.nextWaypoint = false;
         r.gameDetails["level2"].games.back().nextWaypoint = true;
     },
     "level2: has 1 stops; a level needs at least two"},
    {"TooFewWaypoints", [](auto& r) { r.levelDetails["level3"].waypoints.pop_back(); },
     "level3: has 5 waypoints for 6 stops"},
    {"NoStarPath", [](auto& r) { r.levelDetails["level3"].starPaths.clear(); }, "level3: has no star path"},
    {"PictureWithoutMusic", [](auto& r) { r.levelDetails["level4"].background.image = "worldBG9"; },
     "level4: its picture \"worldBG9\" is not one of the pictures that carry music"},
    {"MissingLevelPicture", [](auto& r) { r.levelDetails["level4"].background.image = "worldBG9"; },
     "Images/UI/worldBG9.png: is missing"},
    {"StretchedLegWithFlatEnds",
     [](auto& r) {
         // Index 2 is reported as waypoint 3. Equal y values give the recorded path no height, so
         // there is nothing to scale onto the leg.
         auto& walk = r.levelDetails["level1"].waypoints[2];
         walk.snapto = 1;
         walk.origpath.back().y = walk.origpath.front().y;
     },
     "level1 waypoint 3: is stretched onto its end points (snapto 1) but its recorded ends share an x or a y"},
    {"StretchedLegTurnedOver",
     [](auto& r) {
         auto& walk = r.levelDetails["level1"].waypoints[2];
         walk.snapto = 1;
         // Makes the recorded height -3 times that of the leg: a leg rising 10 gets a path falling
         // 30. Its scale is then -1/3, turned over and smaller than half.
         walk.origpath.back().y = walk.origpath.front().y - 3 * (walk.finish->y - walk.start->y);
     },
     "level1 waypoint 3: is stretched onto its end points by more than twice or less than half"},
    {"CountingRangeTooSmall",
     [](auto& r) {
         auto& game = gameOf(r, 1, 1);
         // Four cards counting on by 1 from 1 need the numbers up to 4.
         game.cards.endRange = 3;
     },
     "level1 game1: range 1-3 cannot hold 4 cards counting on by 1"},
    {"CountingPicturesBeyondTen",
     [](auto& r) { gameOf(r, 1, 12).counting->startNum = NumberOrRandom::number(3); },
     "level1 game12: counts 3 to 12, beyond the cards of 1 to 10"},
    {"MatchingLayoutUnknown", [](auto& r) { gameOf(r, 2, 1).matching->layout = 18; },
     "level2 game1: layout 18 is not one of 1 to 17"},
    {"MatchingRangeTooNarrow",
     [](auto& r) {
         auto& game = gameOf(r, 14, 2);
         game.cards.startRange = 0;
         game.cards.endRange = 4;
     },
     "level14 game2: range 0-4 cannot deal 5 different pairs"},
    {"MatchingColoursBeyondEight", [](auto& r) { gameOf(r, 3, 1).cards.endRange = 9; },
     "level3 game1: range 1-9 goes beyond the 8 entries of its category"},
    {"SequenceChoicesCannotBeDrawn",
     [](auto& r) {
         auto& game = gameOf(r, 4, 6);
         game.sequence->numChoices = NumberOrRandom::random();
         // Misses the rule by the smallest step: 5 - 3 is 2, which is not greater than 2.
         game.cards.startRange = 2;
         game.cards.endRange = 5;
     },
     "level4 game6: a random number of choices needs endRange - 3 > startRange"},
    {"SequenceBlankWithoutPlace",
     [](auto& r) {
         auto& game = gameOf(r, 12, 7);
         game.sequence->blankLocation = NumberOrRandom::random();
     },
     "level12 game7: a row of 6 items has no place for the blank"},
    {"HowManyCountCannotChange",
     [](auto& r) {
         auto& game = gameOf(r, 12, 6);
         // Between 5 and 9 the only multiple of 5 is 5 itself, so there is no second count to
         // change to.
         game.cards.startRange = 5;
         game.cards.endRange = 9;
     },
     "level12 game6: range 5-9 needs two multiples of 5 so that the count can change from game to game"},
    {"TooManyScatteredPictures", [](auto& r) { gameOf(r, 1, 11).cards.endRange = 12; },
     "level1 game11: 11 things in pictures of 1 cannot be scattered (1 to 10 pictures)"},
    {"ShapeCannotChange",
     [](auto& r) {
         auto& game = gameOf(r, 2, 2);
         // Leaves a single value, so drawing again could not give a different one.
         game.cards.startRange = 3;
         game.cards.endRange = 3;
     },
     "level2 game2: the shape or colour is drawn again while it repeats: the range needs two"},
    {"SumWithoutEnd",
     [](auto& r) {
         auto& game = gameOf(r, 13, 7);
         game.cards.endRange = 3;
     },
     "level13 game7: the sum is drawn from 3-3 without end when the last sum was none"},
    {"ApplesWithoutTarget",
     [](auto& r) {
         auto& game = gameOf(r, 8, 1);
         game.cards.startRange = 0;
         game.cards.endRange = 1;
     },
     "level8 game1: has no target to make"},
    {"LoneHowManyAre", [](auto& r) { gameOf(r, 3, 5) = gameOf(r, 3, 4); },
     "level3 game6: asks about the shapes of the game before, which is not a \"How many are\" game"},
    {"SmallEquationWithTwoBlanks", [](auto& r) { gameOf(r, 6, 3).equations->choiceOneBlank = true; },
     "level6 game3: small equations have exactly one blank, the answer"},
    {"SmallEquationChoicesTooFew", [](auto& r) { gameOf(r, 6, 3).cards.answerRange = 0; },
     "level6 game3: the choices around the answer 1 hold fewer than 3 values"},
    {"EquationMoreChoicesThanNumbers",
     [](auto& r) {
         auto& game = gameOf(r, 8, 5);
         game.cards.endRange = 6;
         game.equations->numChoices = 7;
     },
     "level8 game5: more choices than numbers in the range"},
    {"GameTwiceInALevel", [](auto& r) { gameOf(r, 9, 4) = gameOf(r, 9, 2); }, "level9 game4: plays the same game as game2"},
    {"GameTwiceAtAnotherPlaceAndSize",
     [](auto& r) {
         // The assignment yields game 6 itself, so the edits below change the copy and not game 2.
         // They touch its place, size and stop, none of which makes it a different game to the
         // check.
         auto& copy = gameOf(r, 5, 6) = gameOf(r, 5, 2);
         copy.nextWaypoint = !copy.nextWaypoint;
         copy.cards.scale = 0.6;
         copy.cards.offsetY += 20;
         copy.grayBGY += 10;
     },
     "level5 game6: plays the same game as game2"},
    {"CatalogueLacksASound", [](auto& r) { r.tables.sounds.menuSounds.erase("clickSound"); },
     "content/sounds.json: menuSounds lacks clickSound"},
    {"PictureWithoutWord", [](auto& r) { r.tables.sounds.wordFiles["tenStars"] = "Audio/noSuchFile.mp3"; },
     "Audio/noSuchFile.mp3: is missing"},
    {"ShortList", [](auto& r) { r.tables.vocabulary.pictureSet.items.pop_back(); },
     "content/vocabulary.json: pictureSet holds 22 entries, not 23"},
};

// The labels become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Faults, ContentCheckFaults, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return info.param.label; });

TEST(ContentCheck, ReportsFilesThatDoNotLoad) {
    auto folder = scratchFolder("check");
    copyShippedContent(folder);
    // The unclosed bracket replaces the whole file in the scratch copy. The stream is a temporary
    // that closes at the end of this statement, so the text is written out before the check reads
    // it.
    std::ofstream(folder / content::files::levelMaps) << "[";
    auto problems = content::checkContent(engine::Files(folder, folder));
    std::filesystem::remove_all(folder);
    // Compares the full list: a file that cannot be parsed gives this one line, with no further
    // complaints following from the records it failed to supply.
    EXPECT_EQ(problems, std::vector<std::string>{"content/levelMaps.json: the file is not valid JSON"});
}

}  // namespace
}  // namespace content_tests
