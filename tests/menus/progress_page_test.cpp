/*
 * Drives the progress page through taps and keys and checks the words it shows, the files it
 * exports and its picture. Where a family is needed, its names and answers are written to a
 * temporary folder first and the game is then started on that folder, so the family must be built
 * before the menus and outlive them. The printed report reads the same folder, which lets the two
 * be compared figure by figure. Dates come from the scenario's wall clock, not from the day of the
 * run, so file names and counts of days hold still.
 */
#include <sstream>

#include "app/children_report.h"
#include "app/session.h"
#include "core/children/answers_csv.h"
#include "progress_fixture.h"
#include "support/reference_image.h"
#include "support/text_contrast.h"

namespace menu_tests {
namespace {

// Collects the words of all shown objects of one name, in the order the scenario numbers them, so
// a comparison checks order and count as well as words.
std::vector<std::string> shownNamed(testing_support::Scenario& scenario, const std::string& name) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < scenario.shownCount(name); ++i) {
        // The cast to a reference throws if an object of this name is not a text, so a wrong name
        // fails the test instead of giving a shorter list.
        texts.push_back(dynamic_cast<engine::Text&>(*scenario.shown(name, i)).text());
    }
    return texts;
}

// Reads the text object itself, whether or not it is on screen; a test that cares about that must
// ask showsText too.
std::string exportMessage(core::Game& game) { return game.menus.progress.exportMessage->text(); }

// Counts line ends, so a last row without one would not be counted.
std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// The page tells what the report tells, from the same answers: the levels with their stars, times played and
// share right at the first try; the misses of the last 30 days, most first, the bot's and the old ones left
// out; a bar for each day played; the last play. The arrows go to the other child.
TEST(ProgressPage, ShowsEachChildsFiguresAsTheReportTellsThem) {
    ProgressFamily family;
    Menus menus(storeProfile(core::Store::desktop), family.folder.path());
    openProgressPage(menus);
    auto& scenario = menus.scenario();
    auto& game = menus.game();

    EXPECT_TRUE(showsText(game, "Anna"));
    // The last play is the child's pick 180 seconds into the latest visit; the bot's pick ten
    // seconds later must not move it.
    EXPECT_TRUE(showsText(game, "Last played " + core::localDateTime(family.lastChildPick(), 0)));
    EXPECT_TRUE(scenario.shown("progressDone1")) << "level 1 is finished";
    EXPECT_FALSE(scenario.shown("progressDone2")) << "level 2 was played, not finished";
    // Shares go over all days, unlike the list of misses: the old "9 - 4" miss counts here. First
    // tries at level 1 are three misses and two right, so 2 / 5 = 40%.
    EXPECT_TRUE(showsText(game, "40%")) << "level 1: 2 of 5 problems right at the first try";
    // 2 / 3 is 66.67%, cut down and not rounded. Were the bot's miss counted, it would be 2 of 4
    // and read 50%.
    EXPECT_TRUE(showsText(game, "66%")) << "level 2: 2 of 3";
    // The two bytes are the UTF-8 multiplication sign. The visits are the one forty days ago and
    // the one two days ago.
    EXPECT_TRUE(showsText(game, "2\xC3\x97")) << "level 1 was played on two visits";
    // "3 + 2 = ?" was missed on both recent visits, at level 1 and again at level 2, and the two
    // are added up across levels; that puts it before "match cow".
    EXPECT_EQ(shownNamed(scenario, "progressMissed"), (std::vector<std::string>{"3 + 2 = ?", "match cow"}));
    EXPECT_TRUE(showsText(game, "missed 2 times"));
    EXPECT_TRUE(showsText(game, "missed once"));
    EXPECT_EQ(scenario.shownCount("progressBar"), 2u) << "two days played in the last 14";
    // The minutes run from first to last pick of the day: 300 seconds give 5, and 180 give 3.
    EXPECT_EQ(shownNamed(scenario, "progressMinutes"), (std::vector<std::string>{"5", "3"})) << "two days ago, and today";

    std::ostringstream report, err;
    // The report is given the game's own clock, so both count their days back from the same
    // moment.
    ASSERT_EQ(app::printReport(app::defaultResourceDir(), family.folder.path(), std::string("Anna"), report, err,
                               game.rt.wallClockSeconds()),
              0)
        << err.str();
    // Of Anna's twelve answers the bot gave one, which leaves 11 picks; 4 are wrong: "9 - 4" and
    // "match cow" once each and "3 + 2" twice. In the row of fourteen days today is last, so two
    // days ago is the third from the end.
    for (const std::string said : {"Anna (pig): 1 of 14 levels finished, 11 picks, 4 wrong, last played ",
                                   "played 2 times, 40% right at the first try", "played 1 times, 66% right at the first try",
                                   "3 + 2 = ? (missed 2 times)\n    match cow (missed once)\n",
                                   "(today last): 0 0 0 0 0 0 0 0 0 0 0 5 0 3\n"}) {
        EXPECT_NE(report.str().find(said), std::string::npos) << said << " not in\n" << report.str();
    }
    EXPECT_EQ(report.str().find("9 - 4"), std::string::npos) << "missed forty days ago";

    ASSERT_TRUE(scenario.tapNamed("nextChild").missed.empty());
    EXPECT_TRUE(showsText(game, "Ben"));
    EXPECT_FALSE(showsText(game, "Anna"));
    EXPECT_TRUE(showsText(game, "Last played never"));
    EXPECT_TRUE(showsText(game, "Nothing missed"));
    EXPECT_EQ(scenario.shownCount("progressBar"), 0u);
    ASSERT_TRUE(scenario.tapNamed("previousChild").missed.empty());
    EXPECT_TRUE(showsText(game, "Anna"));

    ASSERT_TRUE(scenario.tapNamed("back").missed.empty());
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::parentsMenu; }, 3000));
    menus.scenario().stepMs(1000);
    EXPECT_FALSE(scenario.shown("exportAnswers")) << "the page is gone";
    EXPECT_TRUE(scenario.shown("privacyPolicy")) << "the parents menu is back";
}

// One child alone has no arrows: there is nobody to go to.
TEST(ProgressPage, OneChildAloneHasNoArrows) {
    // A fresh folder with no family written to it gives one child under the default name, with no
    // answers.
    Menus menus;
    openProgressPage(menus);
    EXPECT_TRUE(showsText(menus.game(), "Child 1"));
    EXPECT_TRUE(showsText(menus.game(), "Last played never"));
    EXPECT_FALSE(menus.scenario().shown("nextChild"));
    EXPECT_FALSE(menus.scenario().shown("previousChild"));
}

// Export writes every answer of the child shown (the archived ones first, the bot's too, marked) with a
// header line into the user's documents folder, says where, and a second export makes a new file beside
// the first.
TEST(ProgressPage, ExportWritesEveryAnswerToANewFileInTheDocumentsFolderAndSaysWhere) {
    ProgressFamily family;
    core::AnswerRecord archived{.time = 1'600'000'000, .level = 1, .game = 2, .problem = "1 + 1 = ?", .picked = "2", .right = true};
    // Written straight into the first child's archive, so the export has to join two files: this
    // one and the log the family filled.
    core::appendAnswer(engine::Files({}, family.folder.path()), "answers-1.archive.jsonl", archived);
    // The order matters, as the file is compared whole: the archived answer, then the twelve of
    // the log as they were written.
    std::vector<core::AnswerRecord> everyAnswer{archived};
    for (const auto& record : family.annasAnswers()) everyAnswer.push_back(record);
    testing_support::TempDir home;
    std::filesystem::create_directories(home.path() / "Documents");
    auto options = storeProfile(core::Store::desktop);
    // Points the search for the documents folder at a temporary home, which keeps the test out of
    // the real one. The folder is made above, before the game starts.
    options.documentsLookup = {home.path(), ""};
    Menus menus(options, family.folder.path());
    openProgressPage(menus);
    auto& game = menus.game();

    ASSERT_TRUE(menus.scenario().tapNamed("exportAnswers").missed.empty());
    const auto first = home.path() / "Documents" / "Anna answers 2023-11-14.csv";
    ASSERT_TRUE(std::filesystem::exists(first)) << exportMessage(game);
    const std::string csv = home.read("Documents/Anna answers 2023-11-14.csv");
    EXPECT_EQ(csv, core::answersCsv(everyAnswer, 0));
    // Twelve logged answers and one archived make 13 rows, and 14 lines with the header.
    EXPECT_EQ(lineCount(csv), everyAnswer.size() + 1) << "a header line and one row per pick";
    EXPECT_EQ(exportMessage(game), "Saved 13 answers in your Documents folder: " + first.string());
    EXPECT_TRUE(showsText(game, exportMessage(game)));

    // Same child and same day give the same file name, so this export has to take a number.
    ASSERT_TRUE(menus.scenario().tapNamed("exportAnswers").missed.empty());
    const auto second = home.path() / "Documents" / "Anna answers 2023-11-14 (2).csv";
    EXPECT_TRUE(std::filesystem::exists(second)) << exportMessage(game);
    EXPECT_EQ(home.read("Documents/Anna answers 2023-11-14.csv"), csv) << "the first export is kept as it was";
    EXPECT_NE(exportMessage(game).find(second.string()), std::string::npos);

    ASSERT_TRUE(menus.scenario().tapNamed("nextChild").missed.empty());
    EXPECT_EQ(exportMessage(game), "") << "a new child's page has said nothing yet";
    // Ben's name makes his file name new, so it takes no number, and having no answers is no
    // failure: a file is still written.
    ASSERT_TRUE(menus.scenario().tapNamed("exportAnswers").missed.empty());
    EXPECT_EQ(home.read("Documents/Ben answers 2023-11-14.csv"), core::answersCsv({}, 0)) << "only the header";
    EXPECT_EQ(exportMessage(game), "Saved 0 answers in your Documents folder: " + (home.path() / "Documents" / "Ben answers 2023-11-14.csv").string());
}

// With no documents folder to be found the file goes to the data folder, and the page says so; where even
// that cannot be written, the page says why instead.
TEST(ProgressPage, ExportFallsBackToTheDataFolderAndTellsAFailure) {
    ProgressFamily family;
    Menus menus(storeProfile(core::Store::desktop), family.folder.path());
    openProgressPage(menus);
    ASSERT_TRUE(menus.scenario().tapNamed("exportAnswers").missed.empty());
    const auto written = family.folder.path() / "Anna answers 2023-11-14.csv";
    EXPECT_TRUE(std::filesystem::exists(written));
    // Twelve here, since this family has no archived answer.
    EXPECT_EQ(exportMessage(menus.game()), "Saved 12 answers in the game's data folder: " + written.string());

    // Takes the folder away under the running game, so the next export has nowhere to write.
    std::filesystem::remove_all(family.folder.path());
    ASSERT_TRUE(menus.scenario().tapNamed("exportAnswers").missed.empty());
    // A search from position 0 that must end at 0 tests how the message begins. The reason in the
    // brackets is left open, and the whole message is printed on a failure.
    EXPECT_EQ(exportMessage(menus.game()).rfind("The answers could not be saved in " + family.folder.path().string() + " (", 0), 0u)
        << exportMessage(menus.game());
    EXPECT_EQ(menus.scenario().warned("could not be exported"), 1);
}

// On the TV builds the page opens from the parents' area and goes by keys: left and right change the child,
// the pick key exports, back returns to the area.
TEST(ProgressPage, KeysChangeTheChildAndExportOnRemoteBuilds) {
    ProgressFamily family;
    Menus menus(storeProfile(core::Store::ouya), family.folder.path());
    auto& game = menus.game();
    auto& scenario = menus.scenario();
    // The shared opening helper does not fit here: it touches the for-parents button and waits for
    // the parents menu, while this build reaches the parents' area by a held key. Down and up are
    // sent apart so that the hold lasts over three seconds.
    scenario.driver().key("buttonStart", 0, engine::KeyPhase::down);
    scenario.stepMs(3100);
    scenario.driver().key("buttonStart", 0, engine::KeyPhase::up);
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::parentsArea; }, 3000));
    // Moves the choice to the progress entry before the pick key opens it; the two frames between
    // let the first key take effect.
    scenario.pressKey("down");
    scenario.stepFrames(2);
    scenario.pressKey("buttonA");
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::progress; }, 3000));
    EXPECT_TRUE(showsText(game, "Anna"));
    EXPECT_TRUE(showsText(game, "Select exports these answers. Left and right show another child."));
    menus.scenario().pressKey("right");
    menus.scenario().stepFrames(2);
    EXPECT_TRUE(showsText(game, "Ben"));
    menus.scenario().pressKey("left");
    menus.scenario().stepFrames(2);
    EXPECT_TRUE(showsText(game, "Anna"));
    menus.scenario().pressKey("buttonA");
    menus.scenario().stepFrames(2);
    EXPECT_TRUE(std::filesystem::exists(family.folder.path() / "Anna answers 2023-11-14.csv")) << exportMessage(game);
    EXPECT_EQ(menus.state(), core::Screen::progress) << "the pick key stays on the page";
    scenario.pressKey("buttonB");
    EXPECT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::parentsArea; }, 3000));
}

// The page reads at 800 x 600: every word at 16 pixels or more and at 4.5:1 against what is behind it.
TEST(ProgressPage, EveryWordReadsAt800By600) {
    ProgressFamily family;
    auto options = storeProfile(core::Store::desktop);
    options.pixelWidth = 800;
    options.pixelHeight = 600;
    Menus menus(options, family.folder.path());
    openProgressPage(menus);
    // Exports first so that the message about the saved file is among the texts measured.
    ASSERT_TRUE(menus.scenario().tapNamed("exportAnswers").missed.empty());
    menus.scenario().stepMs(1000);
    // Text sizes are in the game's own units, and this turns them into screen pixels: at 2 pixels
    // a unit, a size of 8 would just pass.
    const double pixelsPerUnit = menus.scenario().rt().fit().pixelsPerUnit;
    const auto* page = menus.game().menus.progress.group.get();
    std::size_t read = 0;
    for (const auto& reading : testing_support::readShownTexts(menus.scenario())) {
        // Only texts placed directly in the page's group are measured; one nested in a group of
        // its own would be passed over.
        if (reading.object->parent() != page) continue;
        ++read;
        EXPECT_GE(reading.size * pixelsPerUnit, 16) << reading.text;
        EXPECT_GE(reading.contrast, 4.5) << reading.text;
        EXPECT_TRUE(reading.inked) << reading.text;
    }
    // Without this count the loop would pass on finding no texts at all.
    EXPECT_GT(read, 40u) << "the page's texts were not found";
}

// One window size in pixels and the name of the picture the page must match there.
struct PageScreen {
    int width, height;
    const char* reference;
};

class ProgressPagePicture : public ::testing::TestWithParam<PageScreen> {};

TEST_P(ProgressPagePicture, MatchesItsReference) {
    // The family's answers are the same in each run, and nothing is exported, so no temporary
    // folder's path gets into the picture.
    ProgressFamily family;
    auto options = storeProfile(core::Store::desktop);
    options.pixelWidth = GetParam().width;
    options.pixelHeight = GetParam().height;
    Menus menus(options, family.folder.path());
    openProgressPage(menus);
    menus.scenario().stepMs(1000);
    EXPECT_TRUE(testing_support::matchesReference(menus.scenario(), GetParam().reference));
}

// Each case is named by what follows the 15 characters of "menus_progress_", such as "800x600". A
// new reference needs the same beginning, and the rest may hold only letters, digits and
// underscores and must differ from the others, as GoogleTest demands of test names.
INSTANTIATE_TEST_SUITE_P(Screens, ProgressPagePicture,
                         ::testing::Values(PageScreen{800, 600, "menus_progress_800x600"},
                                           PageScreen{1280, 720, "menus_progress_1280x720"}),
                         [](const auto& info) { return std::string(info.param.reference).substr(15); });

}  // namespace
}  // namespace menu_tests
