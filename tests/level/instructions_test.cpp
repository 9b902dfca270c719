/*
 * Runs the spoken instructions of a level's games against a table of expected voices. A row is
 * loaded into a running LevelGame by prepare(), level::playInstructionsAudio() is called, the
 * scenario's clock is stepped, and instructionVoices() reads back from the audio journal what was
 * played and when. The rotation counters in levelRun.turns are set before the call and compared
 * after it. The later tests borrow single rows through caseNamed() to check muted sound, a replay
 * in the middle of an instruction, and the attaching and detaching of the replay handler.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "content/game_record.h"
#include "level/instructions.h"
#include "level_fixture.h"

namespace level_tests {
namespace {

struct Heard {
    // Milliseconds from the start of the instruction, in whole hundreds as instructionVoices()
    // rounds them.
    double afterMs;
    std::string file;
    // Compares the times exactly, which works because both sides are whole multiples of 100.
    bool operator==(const Heard&) const = default;
};

// googletest finds this operator when it prints a failed comparison, so a mismatch reads
// "Audio/one.mp3 @2300" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Heard& heard) { return out << heard.file << " @" << heard.afterMs; }

// Rows are written with designated initialisers, which must follow the order of declaration; a
// field moved or inserted here has to fit the order used in the table. Fields a row leaves out
// take the defaults below.
struct InstructionCase {
    // Printed when the row fails and used as the key of caseNamed(), which returns the first
    // match, so it should be unique.
    const char* name;
    // The game.
    std::string gameType;
    std::string category;
    // Can decide the voice where the category does not: "numbers" in a matching game gives
    // findTheMatchingColors.mp3 with the line "Find the matching colors!" and silence with an
    // empty one.
    std::string line1;
    // This and the next two fields reach the game only when gameType is "question".
    std::string question;
    std::string questionTwo;
    std::string appleGameImage;
    // The device and what came before.
    bool remote = false;
    // Handed to playInstructionsAudio(). The replay rows expect the rotation to stay put: the
    // equation replay starts at 3, plays keepItUp.mp3 and leaves 3, where a first playing at 3
    // gives solveTheEquation.mp3 and wraps to 1.
    bool replay = false;
    int equationVO = 1;
    int sequenceVO = 1;
    // The line1 of the sequence game before this one, empty when there was none. The same line
    // twice in a row gives heresAnotherOne.mp3; a different line is spoken itself.
    std::string prevSequenceVO;
    // What the child hears on the instruction channel, and the rotation afterwards.
    std::vector<Heard> heard;
    // Compared for every row, so the default of 1 also proves that games other than equations
    // leave this counter alone.
    int equationVOAfter = 1;
    // Compared for sequence rows only.
    int sequenceVOAfter = 1;
};

// The store in the profile is what separates the two devices: touchProfile() as it is for touch,
// ouya for the remote.
testing_support::ScenarioOptions profileFor(bool remote) {
    auto options = touchProfile();
    if (remote) options.profile.store = core::Store::ouya;
    return options;
}

// The journal keeps the plays of the whole run, so those before `from` are dropped; otherwise a
// row would also collect the voices of the rows before it.
std::vector<Heard> instructionVoices(LevelGame& level, double from) {
    std::vector<Heard> heard;
    for (const auto& entry : level.scenario().journalOf(engine::AudioJournalEntry::Action::play, 11)) {
        // Rounding to the nearest 100 ms absorbs the delay of the frame on which a part starts: a
        // play 2316 ms after `from` counts as 2300.
        if (entry.time >= from) heard.push_back({std::round((entry.time - from) / 100) * 100, entry.sound});
    }
    return heard;
}

// The game keeps a pointer to `record`, so the caller must keep it alive for as long as the game
// may read it.
void prepare(core::Game& game, const InstructionCase& c, content::GameRecord& record) {
    game.screenState.currentState = core::Screen::game;  // a level is being played
    record.gameType = content::valueIn(content::gameKindNames, c.gameType).value();
    record.cards.category = content::valueIn(content::cardCategoryNames, c.category).value();
    record.question.line1 = c.line1;
    game.options.gameOptions = &record;
    if (record.gameType == content::GameKind::question) {
        // Set for question rows only; after other rows the kind is whatever an earlier row or the
        // game left there.
        game.options.kind =
            core::QuestionGameOptions{.numOrGroup = record.cards.category, .question = c.question, .questionTwo = c.questionTwo, .appleGameImage = c.appleGameImage};
    }
    // All three are overwritten each time, so rows that share one game do not depend on their
    // order.
    game.levelRun.turns.currentEquationVO = c.equationVO;
    game.levelRun.turns.currentSequenceVO = c.sequenceVO;
    game.levelRun.turns.prevSequenceVO = c.prevSequenceVO;
}

const std::vector<InstructionCase>& cases() {
    // Times in `heard` are starts of parts. In "one more apple" the question starts at 0, the
    // number at 2300 and the noun, singular for "1", at 2900; the take-away question is longer, so
    // its number and noun come at 2900 and 3500. An empty list expects silence. Being static, the
    // table is built once and references to its rows stay valid.
    static const std::vector<InstructionCase> table{
        {.name = "numbers to groups, touch", .gameType = "matching", .category = "numbersToGroups", .line1 = "Touch a number, then", .heard = {{0, "Audio/touchANumberThenItems.mp3"}}},
        {.name = "numbers to groups, remote", .gameType = "matching", .category = "numbersToGroups", .line1 = "Touch a number, then", .remote = true,
         .heard = {{0, "Audio/pickANumberThenACard.mp3"}}},
        {.name = "shape items, by their line", .gameType = "matching", .category = "shapeItemToShapeItem", .line1 = "Find the matching shapes!",
         .heard = {{0, "Audio/findTheMatchingShapes.mp3"}}},
        {.name = "shape to item, remote", .gameType = "matching", .category = "shapeToShapeItem", .line1 = "", .remote = true, .heard = {{0, "Audio/pickAShapeThenAnotherCard.mp3"}}},
        {.name = "colours by their line", .gameType = "matching", .category = "numbers", .line1 = "Find the matching colors!", .heard = {{0, "Audio/findTheMatchingColors.mp3"}}},
        {.name = "items", .gameType = "matching", .category = "item", .line1 = "", .heard = {{0, "Audio/findTheMatchingItems.mp3"}}},
        {.name = "colour to item, touch", .gameType = "matching", .category = "colorToColorItem", .line1 = "", .heard = {{0, "Audio/touchAColorThenAnotherCard.mp3"}}},
        {.name = "colour items, remote", .gameType = "matching", .category = "colorItemToColorItem", .line1 = "", .remote = true, .heard = {{0, "Audio/pickTwoItemsOfTheSameColor.mp3"}}},
        {.name = "numbers to numbers", .gameType = "matching", .category = "numbersToNumbers", .line1 = "", .heard = {{0, "Audio/findTheMatchingNumbers.mp3"}}},
        {.name = "groups to groups", .gameType = "matching", .category = "groupsToGroups", .line1 = "", .heard = {{0, "Audio/findPicturesWithTheSameNumber.mp3"}}},
        {.name = "dots to dots", .gameType = "matching", .category = "dotsToDots", .line1 = "", .heard = {{0, "Audio/findTheMatchingDots.mp3"}}},
        {.name = "numbers to dots", .gameType = "matching", .category = "numbersToDots", .line1 = "", .heard = {{0, "Audio/matchTheNumbersAndTheDots.mp3"}}},
        {.name = "colours to words", .gameType = "matching", .category = "colorToWord", .line1 = "", .heard = {{0, "Audio/matchEachColorToItsName.mp3"}}},
        {.name = "colour items to words", .gameType = "matching", .category = "colorItemToWord", .line1 = "", .heard = {{0, "Audio/matchEachThingToItsColor.mp3"}}},
        {.name = "a category of another kind", .gameType = "matching", .category = "numbers", .line1 = "", .heard = {}},
        {.name = "first equation after a walk", .gameType = "equation", .category = "numbers", .line1 = "", .equationVO = 1, .heard = {{0, "Audio/keepItUp.mp3"}}, .equationVOAfter = 2},
        {.name = "second equation", .gameType = "equation", .category = "numbers", .line1 = "", .equationVO = 2, .heard = {{0, "Audio/heresAnotherOne.mp3"}}, .equationVOAfter = 3},
        {.name = "third equation wraps", .gameType = "equation", .category = "numbers", .line1 = "", .equationVO = 3, .heard = {{0, "Audio/solveTheEquation.mp3"}}, .equationVOAfter = 1},
        {.name = "an equation replay", .gameType = "equation", .category = "numbers", .line1 = "", .replay = true, .equationVO = 3, .heard = {{0, "Audio/keepItUp.mp3"}}, .equationVOAfter = 3},
        {.name = "counting, touch", .gameType = "counting", .category = "numbers", .line1 = "", .heard = {{0, "Audio/touchTheNumbersInOrder.mp3"}}},
        {.name = "counting, remote", .gameType = "counting", .category = "numbers", .line1 = "", .remote = true, .heard = {{0, "Audio/pickTheNumbersInOrder.mp3"}}},
        {.name = "what comes next twice", .gameType = "sequence", .category = "numbers", .line1 = "What comes next?", .sequenceVO = 2, .prevSequenceVO = "What comes next?",
         .heard = {{0, "Audio/heresAnotherOne.mp3"}}, .sequenceVOAfter = 1},
        {.name = "what's missing after what comes next", .gameType = "sequence", .category = "numbers", .line1 = "What's missing?", .sequenceVO = 2,
         .prevSequenceVO = "What comes next?", .heard = {{0, "Audio/whatsMissing.mp3"}}, .sequenceVOAfter = 2},
        {.name = "a sequence replay", .gameType = "sequence", .category = "items", .line1 = "What comes next?", .replay = true, .sequenceVO = 2, .prevSequenceVO = "What comes next?",
         .heard = {{0, "Audio/whatComesNext.mp3"}}, .sequenceVOAfter = 2},
        {.name = "one more apple", .gameType = "question", .category = "numbers", .line1 = "", .question = "How many more apples do you need to make", .questionTwo = "1", .appleGameImage = "apples",
         .heard = {{0, "Audio/howManyMoreApples.mp3"}, {2300, "Audio/one.mp3"}, {2900, "Audio/apple.mp3"}}},
        {.name = "four more bananas", .gameType = "question", .category = "numbers", .line1 = "", .question = "How many more apples do you need to make", .questionTwo = "4", .appleGameImage = "bananas",
         .heard = {{0, "Audio/howManyMoreBananas.mp3"}, {2300, "Audio/four.mp3"}, {2900, "Audio/bananas.mp3"}}},
        {.name = "apples to take away", .gameType = "question", .category = "numbers", .line1 = "", .question = "How many apples do you need to take away to leave", .questionTwo = "7", .appleGameImage = "apples",
         .heard = {{0, "Audio/howManyApplesTakeAway.mp3"}, {2900, "Audio/seven.mp3"}, {3500, "Audio/apples.mp3"}}},
        {.name = "how many pictures", .gameType = "question", .category = "numbers", .line1 = "", .question = "How many", .questionTwo = "apples", .heard = {{0, "Audio/howMany.mp3"}, {800, "Audio/apples.mp3"}}},
        {.name = "how many are blue", .gameType = "question", .category = "numbers", .line1 = "", .question = "How many are", .questionTwo = "blue", .heard = {{0, "Audio/howManyAre.mp3"}, {1000, "Audio/blue.mp3"}}},
        {.name = "which comes first", .gameType = "question", .category = "numbers", .line1 = "", .question = "Which number is", .questionTwo = "first", .heard = {{0, "Audio/whichNumberFirst.mp3"}}},
        {.name = "which has the least", .gameType = "question", .category = "groups", .line1 = "", .question = "Which card has the", .questionTwo = "least", .heard = {{0, "Audio/whichCardLeast.mp3"}}},
        {.name = "which two add up", .gameType = "question", .category = "numbers", .line1 = "", .question = "Which 2 numbers add up to", .questionTwo = "7", .heard = {{0, "Audio/whichTwoAdd.mp3"}, {2000, "Audio/seven.mp3"}}},
        {.name = "which one is an oval", .gameType = "question", .category = "shape", .line1 = "", .question = "Which one is an", .questionTwo = "oval", .heard = {{0, "Audio/whichOneIsAn.mp3"}, {1100, "Audio/oval.mp3"}}},
        {.name = "which one is blue", .gameType = "question", .category = "color", .line1 = "", .question = "Which one is a", .questionTwo = "blue", .heard = {{0, "Audio/whichOneIs.mp3"}, {1100, "Audio/blue.mp3"}}},
        {.name = "an unknown question", .gameType = "question", .category = "numbers", .line1 = "", .question = "Who knows", .questionTwo = "nothing", .heard = {}},
    };
    return table;
}

const InstructionCase& caseNamed(std::string_view name) {
    for (const auto& c : cases()) {
        if (c.name == name) return c;
    }
    // A mistyped name fails the test here instead of running it with some other row.
    throw std::logic_error("no such case");
}

// Every game speaks its instruction: the voice lines by game record, device and what came before.
TEST(Instructions, TheVoiceLinesByGameDeviceAndRotation) {
    for (bool remote : {false, true}) {
        // One game per device, since the profile is given when the scenario is built; the rows of
        // that device then run in it one after another.
        LevelGame level(profileFor(remote));
        auto& game = level.game();
        for (const auto& c : cases()) {
            if (c.remote != remote) continue;
            SCOPED_TRACE(c.name);
            content::GameRecord record;
            prepare(game, c, record);
            // Taken before the call, so a voice started by the call itself counts as 0.
            double from = level.now();
            level::playInstructionsAudio(game, c.replay);
            // Longer than the latest start in the table, 3500 ms, so every part has been played
            // before the next row begins.
            level.scenario().stepMs(4000);
            EXPECT_EQ(instructionVoices(level, from), c.heard);
            EXPECT_EQ(game.levelRun.turns.currentEquationVO, c.equationVOAfter);
            if (c.gameType == "sequence") {
                EXPECT_EQ(game.levelRun.turns.currentSequenceVO, c.sequenceVOAfter);
                EXPECT_EQ(game.levelRun.turns.prevSequenceVO, c.line1);
            }
            // `record` dies at the end of this pass, so the game must not keep pointing at it.
            game.options.gameOptions = nullptr;
        }
    }
}

TEST(Instructions, WithSoundsOffNothingIsSpokenAndTheRotationStillMoves) {
    LevelGame level;
    auto& game = level.game();
    game.savedData.enableSounds = false;
    content::GameRecord record;
    // This row starts at equation counter 1 and with sound would play keepItUp.mp3; the counter
    // must still reach 2.
    prepare(game, caseNamed("first equation after a walk"), record);
    double from = level.now();
    level::playInstructionsAudio(game, false);
    level.scenario().stepMs(4000);
    EXPECT_TRUE(instructionVoices(level, from).empty());
    EXPECT_EQ(game.levelRun.turns.currentEquationVO, 2);
}


// The replay: a touch on the question or the Y button while the gate is open starts the instruction
// again from its first part, dropping a part still pending.
TEST(Instructions, AReplayRestartsTheInstructionAndDropsThePendingPart) {
    LevelGame level(profileFor(true));
    auto& game = level.game();
    content::GameRecord record;
    // A two-part instruction is needed here: howMany.mp3 at 0, then apples.mp3 at 800.
    prepare(game, caseNamed("how many pictures"), record);
    double from = level.now();
    level::playInstructionsAudio(game, false);
    level::attachInstructionsTouch(game);
    game.screenState.buttonsActive = true;
    // Stops halfway to the second part, so it is still pending when the key is pressed.
    level.scenario().stepMs(400);
    level.scenario().pressKey("buttonY");
    level.scenario().stepMs(3000);
    // The second part comes at 400 + 800 = 1200. An entry at 800 would mean the pending part of
    // the first playing had survived.
    EXPECT_EQ(instructionVoices(level, from),
              (std::vector<Heard>{{0, "Audio/howMany.mp3"}, {400, "Audio/howMany.mp3"}, {1200, "Audio/apples.mp3"}}));
}

TEST(Instructions, OtherKeysAClosedGateOrADetachedHandlerDoNotReplay) {
    LevelGame level(profileFor(true));
    auto& game = level.game();
    content::GameRecord record;
    prepare(game, caseNamed("counting, remote"), record);
    level::attachInstructionsTouch(game);
    double from = level.now();
    game.screenState.buttonsActive = true;
    // The gate is open and the handler attached, so only the choice of key can keep this silent.
    level.scenario().pressKey("buttonA");
    // Now the key and the touch target are the right ones and the gate alone holds them back.
    game.screenState.buttonsActive = false;
    level.scenario().pressKey("buttonY");
    level.scenario().tapNamed(game.texts.questionHitBox->name);
    // The gate is opened again so that the detached handler is the only reason left for silence.
    game.screenState.buttonsActive = true;
    level::detachInstructionsTouch(game);
    level.scenario().pressKey("buttonY");
    level.scenario().stepMs(500);
    EXPECT_TRUE(instructionVoices(level, from).empty());

    level::attachInstructionsTouch(game);
    // Starts a new window, so the list below holds only what the tap causes.
    from = level.now();
    auto box = game.texts.questionHitBox->contentBounds().center();
    // Touching the question replays on the remote profile too, with the remote's wording.
    level.scenario().tap(box.x, box.y);
    level.scenario().stepMs(100);
    EXPECT_EQ(instructionVoices(level, from), (std::vector<Heard>{{0, "Audio/pickTheNumbersInOrder.mp3"}}));
}

}  // namespace
}  // namespace level_tests
