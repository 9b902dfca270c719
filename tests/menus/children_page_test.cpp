/*
 * Drives the whole game through the page where a parent manages the children, and checks what the
 * screen, the family in memory and the files on disk say after each action. The desktop tests go
 * through a wrapper that launches a game on a temporary folder and walks to the page by touch; the
 * TV tests get there by keys. Files must be laid down before the game is launched, because the
 * family and its progress are taken from that folder. Afterwards the folder is loaded again with
 * the game's own loader, so a change held only in memory does not pass.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "core/children/family_changes.h"
#include "core/progress_file.h"
#include "core/save_data.h"
#include "menu_fixture.h"
#include "support/reference_image.h"
#include "support/temp_dir.h"

namespace menu_tests {
namespace {

using core::Screen;
using engine::TouchPhase;
using testing_support::TempDir;

// Goes through the game's own encoder, so the file has the form the game reads. Giving each child
// a different finished level lets a test tell whose progress is loaded.
std::string progressWithLevelDone(int level) {
    core::Progress progress;
    progress.levels[level].completed = true;
    return core::progressText(progress);
}

// A family of three, each child with a level of their own done, the second and third with an answer log.
void writeFamilyOfThree(const TempDir& dir) {
    // The slot picks a child's files: slot 1 uses names without a number, slot 2 uses
    // levelData-2.txt and answers-2.jsonl. Pictures count from zero.
    dir.write("children.json", R"({"children": [{"name": "Child 1", "picture": 0, "slot": 1},
                                                {"name": "Bo", "picture": 1, "slot": 2},
                                                {"name": "Zoë", "picture": 4, "slot": 3}]})");
    dir.write("levelData.txt", progressWithLevelDone(1));
    dir.write("levelData-2.txt", progressWithLevelDone(2));
    dir.write("answers-2.jsonl", "{\"level\":1}\n");
    dir.write("levelData-3.txt", progressWithLevelDone(3));
    dir.write("answers-3.jsonl", "{\"level\":2}\n{\"level\":3}\n");
}

// Takes a snapshot of every regular file below the folder, keyed by its path relative to that
// folder. Folders themselves leave no entry, and reading in binary keeps the comparison exact to
// the byte.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the string takes the file from
        // start to end.
        files[std::filesystem::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

std::vector<std::string> familyNames(const core::Game& game) {
    std::vector<std::string> names;
    for (const auto& child : game.children.list) names.push_back(child.name);
    return names;
}

// Reads the family back from disk and gives it as one line, such as "Child 1/0 Bo/1 ", with a
// space after each child, the last one too. A loading problem is returned in place of the names,
// so a failed comparison prints the reason.
std::string familyFileNames(const std::filesystem::path& folder) {
    std::string problem;
    engine::Files files({}, folder);
    auto family = core::loadChildren(files, problem);
    std::string names;
    for (const auto& child : family.list) names += child.name + "/" + std::to_string(child.picture) + " ";
    return problem.empty() ? names : problem;
}

// A touch build's game on the Children page, reached as a parent does: the held parents' button, then
// Children.
class ChildrenPage {
public:
    explicit ChildrenPage(const std::filesystem::path& dataDir, testing_support::ScenarioOptions options = storeProfile(core::Store::desktop))
        : menus(options, dataDir) {
        const auto& button = *menus.game().menus.title.forParentsButton;
        menus.touch(TouchPhase::began, button.x, button.y);
        // The hold takes three seconds; the extra 100 ms carries it past the end before the finger
        // lifts.
        menus.scenario().stepMs(3100);
        menus.touch(TouchPhase::ended, button.x, button.y);
        settle(Screen::parentsMenu);
        tap("childrenPage");
        settle(Screen::children);
    }
    // Waits for the screen and for input to be open, since the state changes while the menus still
    // refuse input. A tap sent on the state alone could be lost.
    void settle(Screen screen) {
        EXPECT_TRUE(menus.stepUntil([&] { return menus.state() == screen && menus.open(); })) << core::screenName(screen);
    }
    void tap(const std::string& name) { EXPECT_TRUE(menus.scenario().tapNamed(name).missed.empty()) << name; }
    std::string message() { return page().message->text(); }
    core::ChildrenPage& page() { return menus.game().menus.childrenPage; }
    // The centre is looked up once, before the press, because a completed hold may take the button
    // off the page. The two frames at the end let the page act on the release before the caller
    // looks.
    void hold(const std::string& name, double ms) {
        auto centre = menus.scenario().driver().centreOf(name);
        ASSERT_TRUE(centre) << name;
        menus.touch(TouchPhase::began, centre->x, centre->y);
        menus.scenario().stepMs(ms);
        menus.touch(TouchPhase::ended, centre->x, centre->y);
        menus.scenario().stepFrames(2);
    }

    Menus menus;
};

TEST(ChildrenPage, AChildIsAddedWithATypedNameAndAChosenPictureAndWrittenAtOnce) {
    TempDir dir;
    ChildrenPage page(dir.path());
    EXPECT_EQ(page.menus.scenario().shownCount("childName"), 1u);
    page.tap("addChild");
    EXPECT_TRUE(page.menus.game().rt.textInputOn());
    page.menus.scenario().typeText("Zoé");
    // Backspace has to take off the whole é, which is two bytes in UTF-8: "Zoé" becomes "Zo", and
    // the next text makes it "Zoë 李".
    page.menus.scenario().pressKey("backspace");
    page.menus.scenario().typeText("ë 李");
    // The bar at the end is the cursor drawn after the text; it is not part of the name that gets
    // written.
    EXPECT_EQ(page.page().typed->text(), "Zoë 李|");
    page.menus.scenario().pressKey("return");
    EXPECT_FALSE(page.menus.game().rt.textInputOn());
    // Face buttons count from one and stored pictures from zero, so face1 is picture 0, which
    // Child 1 has, and face4 below is stored as 3.
    EXPECT_EQ(page.menus.scenario().shownCount("face1"), 0u) << "the first child's picture is not offered";
    page.tap("face4");
    EXPECT_EQ(familyFileNames(dir.path()), "Child 1/0 Zoë 李/3 ");
    EXPECT_EQ(familyNames(page.menus.game()), (std::vector<std::string>{"Child 1", "Zoë 李"}));
    EXPECT_EQ(page.message(), "Zoë 李 is added.");
    EXPECT_EQ(page.menus.scenario().shownCount("childName"), 2u);
    EXPECT_EQ(page.menus.game().children.current, 0u) << "who plays stays as it was";
}

TEST(ChildrenPage, ARefusedNameIsToldOnScreenAndNothingIsWritten) {
    TempDir dir;
    ChildrenPage page(dir.path());
    struct Case {
        std::string typed;
        std::string told;
    };
    // A name of spaces counts as empty, and names are compared without regard to case, so "CHILD
    // 1" clashes with the "Child 1" that a new game starts with.
    const Case cases[]{
        {"", "Type a name first."},
        {"   ", "Type a name first."},
        {"CHILD 1", "Another child is already called CHILD 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        page.tap("addChild");
        page.menus.scenario().typeText(c.typed);
        page.tap("nameDone");
        EXPECT_EQ(page.message(), c.told);
        EXPECT_EQ(page.page().step, core::ChildrenPage::Step::naming) << "the name stays open to be mended";
        // Cancelling returns to the list, where the next case needs to find the button for adding
        // a child.
        page.tap("nameCancel");
    }
    // The starting family lives only in memory until something changes it, so a missing file shows
    // that no refusal led to a write.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "children.json"));
    EXPECT_EQ(familyNames(page.menus.game()), std::vector<std::string>{"Child 1"});
}

TEST(ChildrenPage, RenamingAndANewPictureAreWrittenAtOnce) {
    TempDir dir;
    writeFamilyOfThree(dir);
    ChildrenPage page(dir.path());
    page.tap("child2");
    page.tap("renameChild");
    // Renaming starts from the present name with the cursor at its end, so one backspace and "en"
    // turn "Bo" into "Ben".
    EXPECT_EQ(page.page().typed->text(), "Bo|");
    page.menus.scenario().pressKey("backspace");
    page.menus.scenario().typeText("en");
    page.tap("nameDone");
    EXPECT_EQ(familyFileNames(dir.path()), "Child 1/0 Ben/1 Zoë/4 ");
    EXPECT_EQ(page.message(), "Bo is now called Ben.");
    page.tap("changePicture");
    // The family has pictures 0, 1 and 4, which are face1, face2 and face5. The child's own
    // present picture is held back along with the others'.
    for (const char* taken : {"face1", "face2", "face5"}) EXPECT_EQ(page.menus.scenario().shownCount(taken), 0u) << taken;
    page.tap("face8");
    EXPECT_EQ(familyFileNames(dir.path()), "Child 1/0 Ben/7 Zoë/4 ");
    EXPECT_EQ(page.menus.scenario().shownCount("childName"), 3u);
}

TEST(ChildrenPage, RemovingTakesASecondFullHoldAndMovesOnlyThatChildsFiles) {
    TempDir dir;
    writeFamilyOfThree(dir);
    // Taken before the game starts, so the files of the children who stay can be compared with
    // what was there before any of this.
    const auto before = filesIn(dir.path());
    ChildrenPage page(dir.path());
    page.tap("child2");
    // The page shares the hold gate of the title screen, so the same prompt has to move to
    // whichever button is held.
    const auto& prompt = page.menus.game().menus.holdGate.unlockMessage;
    auto removeButton = page.menus.scenario().shown("removeChild");
    page.hold("removeChild", 1500);
    EXPECT_EQ(familyNames(page.menus.game()).size(), 3u) << "a hold let go early removes nobody";
    // This press counts from zero again: 1500 ms to look at the prompt and 1600 ms more make 3100
    // ms, past the three seconds.
    page.menus.touch(TouchPhase::began, removeButton->contentBounds().center().x, removeButton->contentBounds().center().y);
    page.menus.scenario().stepMs(1500);
    EXPECT_GT(prompt->alpha, 0.5);
    EXPECT_LT(std::abs(prompt->contentBounds().center().x - removeButton->contentBounds().center().x), 100) << "the prompt is at the button";
    page.menus.scenario().stepMs(1600);
    // The removal happens while the finger is still down, so lifting it away from the button no
    // longer breaks the hold.
    page.menus.touch(TouchPhase::ended, 0, 0);
    page.menus.scenario().stepFrames(2);

    EXPECT_EQ(familyFileNames(dir.path()), "Child 1/0 Zoë/4 ");
    const auto after = filesIn(dir.path());
    for (const char* kept : {"levelData.txt", "levelData-3.txt", "answers-3.jsonl"}) EXPECT_EQ(after.at(kept), before.at(kept)) << kept;
    std::map<std::string, std::string> aside;
    for (const auto& [name, text] : after) {
        // Files set aside get a time in front of their names. The text after the last hyphen is
        // enough to find them: a name ending in "levelData-2.txt" gives the key "2.txt".
        if (name.starts_with("removed/")) aside[name.substr(name.rfind('-') + 1)] = text;
    }
    EXPECT_EQ(aside.at("2.txt"), before.at("levelData-2.txt"));
    EXPECT_EQ(aside.at("2.jsonl"), before.at("answers-2.jsonl"));
    // The file must be moved and not just copied, or a later child given slot 2 would start with
    // this progress.
    EXPECT_FALSE(after.contains("levelData-2.txt"));
    auto note = page.menus.scenario().shown("pageNote");
    ASSERT_TRUE(note);
    const std::string told = static_cast<engine::Text&>(*note).text();
    EXPECT_NE(told.find((dir.path() / "removed").string()), std::string::npos) << told;
    EXPECT_NE(told.find("To bring Bo back"), std::string::npos) << told;
    page.tap("noteClose");
    EXPECT_EQ(page.page().step, core::ChildrenPage::Step::list);
}

// The child who was playing goes: the next plays on their own progress, and a save writes their file, not
// the removed child's.
TEST(ChildrenPage, WhenThePlayingChildIsRemovedTheNextPlaysOnTheirOwnProgress) {
    TempDir dir;
    writeFamilyOfThree(dir);
    core::Progress first;
    // Level 2 is awake for the first child but not marked so in Bo's file, where it is only
    // completed. That difference is what the eyelids show below.
    first.levels[1].completed = first.levels[2].awake = true;
    dir.write("levelData.txt", core::progressText(first));
    ChildrenPage page(dir.path());
    ASSERT_TRUE(page.menus.game().progress.levels[1].completed);
    // Reads sleep from the eyelids actually drawn in the carousel, not from the progress data. The
    // failure added when no item matches is needed because the false returned there would satisfy
    // the first check.
    auto secondCharacterSleeps = [&] {
        for (const auto& item : page.menus.carousel().items) {
            if (item.levelID == 2) return item.eyelids->alpha > 0.5;
        }
        ADD_FAILURE() << "no second character";
        return false;
    };
    EXPECT_FALSE(secondCharacterSleeps()) << "the first child has woken it";
    // No card is tapped first: the page opens with the playing child selected, so this removes the
    // first child.
    page.hold("removeChild", 3100);
    EXPECT_EQ(page.menus.game().children.playing().name, "Bo");
    EXPECT_TRUE(secondCharacterSleeps()) << "the carousel shows Bo's characters";
    // Level 1 was done by the first child and level 2 by Bo, so the two checks together show that
    // the progress was replaced and not merged.
    EXPECT_FALSE(page.menus.game().progress.levels[1].completed);
    EXPECT_TRUE(page.menus.game().progress.levels[2].completed);
    // Slot 1's file has just been moved away. A save still aimed at the old slot would create it
    // again.
    core::saveLevelData(page.menus.game());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "levelData.txt"));
    EXPECT_EQ(core::decodeProgress(dir.read("levelData-2.txt")).progress.levels[2].completed, true);
}

TEST(ChildrenPage, AChildBroughtBackAsThePageSaysReturnsWithTheirProgress) {
    TempDir dir;
    writeFamilyOfThree(dir);
    const std::string progress = dir.read("levelData-2.txt");
    {
        // The inner block ends this game before the files are moved, so the second page starts
        // from the folder as a fresh launch would.
        ChildrenPage page(dir.path());
        page.tap("child2");
        page.hold("removeChild", 3100);
        ASSERT_EQ(familyNames(page.menus.game()).size(), 2u);
    }
    // What the page tells a parent: move the files back and take the time off their names.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "removed")) {
        std::string name = entry.path().filename().string();
        // The time in front holds one hyphen and is followed by another, so the original name
        // starts after the second. Counting from the front matters because the original has a
        // hyphen too: "A-B-levelData-2.txt" gives "levelData-2.txt".
        std::string original = name.substr(name.find('-', name.find('-') + 1) + 1);
        if (original != "child.json") std::filesystem::rename(entry.path(), dir.path() / original);
    }
    ChildrenPage page(dir.path());
    page.tap("addChild");
    page.menus.scenario().typeText("Bo");
    page.tap("nameDone");
    page.tap("face7");
    EXPECT_EQ(page.message(), "Bo is back, with their progress.");
    // The slot decides which progress file is used, so getting slot 2 again is what joins Bo to
    // the old progress. The picture chosen this time is a different one and makes no difference.
    EXPECT_EQ(page.menus.game().children.list.back().slot, 2);
    EXPECT_EQ(dir.read("levelData-2.txt"), progress);
}

TEST(ChildrenPage, AFamilyFileThatCannotBeWrittenKeepsTheFamilyAndSaysSo) {
    TempDir dir;
    // The game is launched before the folder is put in the way, so only the write meets it and not
    // the loading.
    ChildrenPage page(dir.path());
    // A folder where the family file goes: no file can replace it.
    std::filesystem::create_directory(dir.path() / "children.json");
    page.tap("addChild");
    page.menus.scenario().typeText("Ann");
    page.tap("nameDone");
    page.tap("face2");
    EXPECT_NE(page.message().find("could not be written"), std::string::npos) << page.message();
    // The new child must not stay in memory when the write fails, or the page would show someone
    // who is gone at the next launch.
    EXPECT_EQ(familyNames(page.menus.game()), std::vector<std::string>{"Child 1"});
    EXPECT_EQ(page.menus.scenario().shownCount("childName"), 1u);
}

TEST(ChildrenPage, BackClosesAnOpenStepFirstThenReturnsToTheParentsMenu) {
    TempDir dir;
    ChildrenPage page(dir.path());
    page.tap("addChild");
    page.menus.scenario().typeText("Al");
    // The first back only drops the name being typed and closes text input; the screen stays. The
    // second one leaves the page.
    page.tap("back");
    EXPECT_EQ(page.menus.state(), Screen::children);
    EXPECT_EQ(page.page().step, core::ChildrenPage::Step::list);
    EXPECT_FALSE(page.menus.game().rt.textInputOn());
    page.tap("back");
    page.settle(Screen::parentsMenu);
    EXPECT_GT(page.menus.game().layers.parentsMenuGroup->alpha, 0.9);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "children.json"));
}

// The TV builds: the parents' area behind the held menu key, and a name typed on the letter grid.
class TvParents : public ::testing::TestWithParam<core::Store> {
protected:
    // The folder is declared before the game because members are built in order and destroyed in
    // reverse: the game needs the path at launch, and the folder outlasts it.
    TempDir dir;
    Menus menus{storeProfile(GetParam()), dir.path()};
    // Sends key down and key up apart, with game time running between them, which a plain key
    // press cannot do.
    void holdMenuKey(double ms) {
        menus.scenario().driver().key("m", 0, engine::KeyPhase::down);
        menus.scenario().stepMs(ms);
        menus.scenario().driver().key("m", 0, engine::KeyPhase::up);
        menus.scenario().stepFrames(2);
    }
    void press(const std::string& key, int times = 1) {
        for (int i = 0; i < times; ++i) menus.scenario().pressKey(key);
    }
    // A failed assertion here returns from this helper only; the test that called it runs on.
    void settle(Screen screen) {
        ASSERT_TRUE(menus.stepUntil([&] { return menus.state() == screen && menus.open(); })) << core::screenName(screen);
    }
};

TEST_P(TvParents, HoldingTheMenuKeyOnTheTitleOpensTheParentsAreaAndLettingGoEarlyDoesNot) {
    holdMenuKey(1500);
    menus.scenario().stepMs(1000);
    EXPECT_EQ(menus.state(), Screen::title);
    menus.scenario().driver().key("m", 0, engine::KeyPhase::down);
    // Stops halfway to look at the prompt; 1500 and 1600 ms make one unbroken hold of 3100 ms.
    menus.scenario().stepMs(1500);
    EXPECT_GT(menus.game().menus.holdGate.unlockMessage->alpha, 0.5) << "the hold prompt shows";
    menus.scenario().stepMs(1600);
    menus.scenario().driver().key("m", 0, engine::KeyPhase::up);
    settle(Screen::parentsArea);
    press("return");
    settle(Screen::children);
    press("escape");
    settle(Screen::parentsArea);
    press("escape");
    settle(Screen::title);
}

TEST_P(TvParents, ANameIsTypedOnTheLetterGridWithTheArrowKeys) {
    holdMenuKey(3100);
    settle(Screen::parentsArea);
    press("return");
    settle(Screen::children);
    press("down");  // from the card to "Add a child"
    press("return");
    ASSERT_EQ(menus.game().menus.childrenPage.step, core::ChildrenPage::Step::naming);
    EXPECT_FALSE(menus.game().rt.textInputOn()) << "a TV has no keyboard to type on";
    // The hand starts on A and a row holds nine letters, so down from B lands on K and down from N
    // lands on W. The first letter typed is a capital and the later ones are small, which gives
    // "Bnn".
    press("right");  // B
    press("return");
    press("down");   // K
    press("right", 3);  // N
    press("return");
    press("return");
    EXPECT_EQ(menus.game().menus.childrenPage.typed->text(), "Bnn|");
    press("down", 2);  // W, then "delete" below it
    // Takes off one of the two n's typed above, leaving "Bn" to be accepted with "done".
    press("return");
    press("right");  // "done"
    EXPECT_EQ(menus.game().menus.childrenPage.typed->text(), "Bn|");
    press("return");
    ASSERT_EQ(menus.game().menus.childrenPage.step, core::ChildrenPage::Step::choosingPicture);
    press("return");  // the first free picture
    // Child 1 has picture 0, so the first one free is picture 1.
    EXPECT_EQ(familyFileNames(dir.path()), "Child 1/0 Bn/1 ");
    const auto& focus = menus.game().menus.childrenPage.focus;
    EXPECT_EQ(focus.stops.at(focus.current).object->name, "addChild") << "the hand goes back where it was";
}

TEST_P(TvParents, RemovingWithKeysTakesTheButtonHeldDownForTheWholeHold) {
    // The fixture has already launched its game on an empty folder, so this test needs a second
    // folder and a second game started after the family is written.
    TempDir family;
    writeFamilyOfThree(family);
    Menus tv(storeProfile(GetParam()), family.path());
    tv.scenario().driver().key("m", 0, engine::KeyPhase::down);
    tv.scenario().stepMs(3100);
    tv.scenario().driver().key("m", 0, engine::KeyPhase::up);
    ASSERT_TRUE(tv.stepUntil([&] { return tv.state() == Screen::parentsArea && tv.open(); }));
    tv.scenario().pressKey("return");
    ASSERT_TRUE(tv.stepUntil([&] { return tv.state() == Screen::children && tv.open(); }));
    for (const char* key : {"right", "return", "down"}) tv.scenario().pressKey(key);  // Bo chosen, then down to Remove
    // Makes sure the hand is on the remove button before the long hold, since the return key acts
    // on whatever has the focus.
    ASSERT_EQ(tv.game().menus.childrenPage.focus.stops[tv.game().menus.childrenPage.focus.current].object->name, "removeChild");
    auto holdPick = [&](double ms) {
        tv.scenario().driver().key("return", 0, engine::KeyPhase::down);
        tv.scenario().stepMs(ms);
        tv.scenario().driver().key("return", 0, engine::KeyPhase::up);
        tv.scenario().stepFrames(2);
    };
    EXPECT_EQ(tv.game().menus.childrenPage.selected, 1u);
    holdPick(1500);
    EXPECT_EQ(familyFileNames(family.path()), "Child 1/0 Bo/1 Zoë/4 ");
    holdPick(3100);
    EXPECT_EQ(familyFileNames(family.path()), "Child 1/0 Zoë/4 ");
}

// Runs each TV test once per store. Test names must be unique and may hold only letters, digits
// and underscores, so the naming function returns fixed words. It calls everything but the first
// store "FireTV", so a third store needs a name of its own there.
INSTANTIATE_TEST_SUITE_P(Stores, TvParents, ::testing::Values(core::Store::ouya, core::Store::amazonFireTV),
                         [](const auto& info) { return std::string(core::storeName(info.param)) == "Ouya" ? "Ouya" : "FireTV"; });

TEST(ChildrenPagePictures, TheFamilyAt800x600And1280x720) {
    // Each size gets its own folder and game, because the pixel size is an option read at launch.
    // The last value names the reference picture.
    for (auto [width, height, name] : {std::tuple{800, 600, "menus_children_800x600"}, std::tuple{1280, 720, "menus_children_1280x720"}}) {
        TempDir dir;
        writeFamilyOfThree(dir);
        auto options = storeProfile(core::Store::desktop);
        options.pixelWidth = width;
        options.pixelHeight = height;
        ChildrenPage page(dir.path(), options);
        page.menus.scenario().stepMs(1000);
        EXPECT_TRUE(testing_support::matchesReference(page.menus.scenario(), name));
    }
}

TEST(ChildrenPagePictures, TheLetterGrid) {
    TempDir dir;
    auto options = storeProfile(core::Store::ouya);
    options.pixelWidth = 1280;
    options.pixelHeight = 720;
    Menus menus(options, dir.path());
    menus.scenario().driver().key("m", 0, engine::KeyPhase::down);
    menus.scenario().stepMs(3100);
    menus.scenario().driver().key("m", 0, engine::KeyPhase::up);
    ASSERT_TRUE(menus.stepUntil([&] { return menus.state() == Screen::parentsArea && menus.open(); }));
    menus.scenario().pressKey("return");
    ASSERT_TRUE(menus.stepUntil([&] { return menus.state() == Screen::children && menus.open(); }));
    // Goes down to the button for adding a child, opens the grid, types A, moves right and types
    // B, so the picture shows the grid with a name partly typed.
    for (const char* key : {"down", "return", "return", "right", "return"}) menus.scenario().pressKey(key);
    menus.scenario().stepMs(500);
    EXPECT_TRUE(testing_support::matchesReference(menus.scenario(), "menus_letter_grid"));
}

}  // namespace
}  // namespace menu_tests
