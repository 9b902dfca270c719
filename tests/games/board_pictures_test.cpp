#include "games/play_fixture.h"
#include "support/reference_image.h"

namespace {

using games_tests::PlayedLevel;
using games_tests::shippedGame;

// A board just dealt and slid in, as the child first sees it.
void expectBoard(int level, int game, const std::string& reference) {
    PlayedLevel played("Google Play");
    played.play(level, {shippedGame(played.game(), level, game), shippedGame(played.game(), level, game)});
    ASSERT_TRUE(played.untilPlayable());
    played.scenario().stepMs(1000);
    EXPECT_TRUE(testing_support::matchesReference(played.scenario(), reference));
}

TEST(BoardPictures, Layout2ShowMeColourThingsToWords) { expectBoard(14, 13, "matching_layout2"); }
TEST(BoardPictures, Layout12ShowMeColours) { expectBoard(14, 9, "matching_layout12"); }
TEST(BoardPictures, Layout15TraditionalFaceDown) { expectBoard(14, 10, "matching_layout15"); }
TEST(BoardPictures, CountingTenNumbersWithTheHandOnTheSmallest) { expectBoard(1, 10, "counting_board"); }

}  // namespace
