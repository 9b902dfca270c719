/*
 * Compares freshly dealt boards with stored reference pictures. expectBoard starts a game of its
 * own, plays the record in the given level, waits until it is playable and lets one more second
 * pass before comparing.
 */
#include "games/play_fixture.h"
#include "support/reference_image.h"

namespace {

using games_tests::PlayedLevel;
using games_tests::shippedGame;

// A board just dealt and slid in, as the child first sees it.
void expectBoard(int level, const content::GameRecord& record, const std::string& reference) {
    PlayedLevel played(core::Store::googlePlay);
    played.play(level, {record, record});
    ASSERT_TRUE(played.untilPlayable());
    played.scenario().stepMs(1000);
    EXPECT_TRUE(testing_support::matchesReference(played.scenario(), reference));
}

TEST(BoardPictures, Layout2ShowMeColourThingsToWords) {
    expectBoard(14, games_tests::thingsToColourWordsShowMe(), "matching_layout2");
}
TEST(BoardPictures, Layout12ShowMeColours) { expectBoard(14, games_tests::coloursShowMe(), "matching_layout12"); }
TEST(BoardPictures, Layout15TraditionalFaceDown) {
    expectBoard(14, games_tests::coloursToThingsTurned(), "matching_layout15");
}
TEST(BoardPictures, CountingTenNumbersWithTheHandOnTheSmallest) {
    // This game serves only to look up the shipped record; expectBoard plays it in a second one.
    PlayedLevel played(core::Store::googlePlay);
    expectBoard(1, shippedGame(played.game(), 1, 10), "counting_board");
}

}  // namespace
