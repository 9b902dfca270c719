/*
 * Runs nine shipped games for a second each and saves a screenshot of each under /tmp, with no
 * assertion on the pictures.
 */
#include "games/choice_fixture.h"
namespace {
class Probe : public testing_support::ChoiceGameTest {};
TEST_F(Probe, Shots) {
    struct Shot { int level, game; const char* file; };
    for (Shot s : {Shot{8, 5, "/tmp/two_blanks.png"}, Shot{1, 3, "/tmp/howmany.png"}, Shot{4, 5, "/tmp/pattern.png"}, Shot{7,3,"/tmp/dots.png"}, Shot{11,6,"/tmp/three.png"}, Shot{6,5,"/tmp/howmanyare.png"}, Shot{7,4,"/tmp/apples.png"}, Shot{3,11,"/tmp/seqnum.png"}, Shot{2,10,"/tmp/lines.png"}}) {
        startOn("Google Play", {}, 8);
        // The list is copied out before startOn runs again with a single record; game 5 is index
        // 4.
        auto records = game().content->levelGames(s.level)->games;
        startOn("Google Play", {records[s.game - 1]}, 8);
        startLevel();
        scenario->stepMs(1000);
        scenario->screenshot(s.file);
    }
}
}
