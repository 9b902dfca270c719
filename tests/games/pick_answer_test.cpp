#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene_query.h"
#include "games/cards/pick_light.h"
#include "games/cards/wrong_mark.h"
#include "games/pick_cards.h"
#include "games/play_fixture.h"

namespace {

using games_tests::PlayedLevel;
using games_tests::shippedGame;

struct PickedGame {
    const char* name;
    int level;
    int game;
};

void PrintTo(const PickedGame& picked, std::ostream* out) { *out << picked.name; }

// Where a card stands and how it looks.
struct Pose {
    double x, y, scale, rotation, alpha;
    static Pose of(const engine::DisplayObject& o) { return {o.x, o.y, o.xScale, o.rotation, o.alpha}; }
};

// A change a child sees: a step of a unit, a growth of a few hundredths, a turn of a degree or two.
bool visiblyMoved(const Pose& a, const Pose& b) {
    return std::abs(a.x - b.x) >= 1 || std::abs(a.y - b.y) >= 1 || std::abs(a.scale - b.scale) >= 0.03 ||
           std::abs(a.rotation - b.rotation) >= 2 || std::abs(a.alpha - b.alpha) >= 0.1;
}

// A mark shown at the card: its light, its cross, or the red mark of a card that stays.
bool markShownAt(PlayedLevel& played, const core::Card& card) {
    if (card.xImage && card.xImage->isShownOnScreen()) return true;
    auto centre = card.object->contentBounds().center();
    for (const char* mark : {games::pickLightName, games::wrongMarkName}) {
        for (const auto& shown : engine::shownObjectsNamed(played.game().rt.stage(), mark))
            if (shown->alpha > 0.1 && shown->contentBounds().contains(centre)) return true;
    }
    return false;
}

class PickAnswer : public testing::TestWithParam<PickedGame> {
protected:
    PlayedLevel played{core::Store::googlePlay};

    void start() {
        const auto& record = shippedGame(played.game(), GetParam().level, GetParam().game);
        played.play(GetParam().level, {record, record});
        const auto& cards = played.game().cardGame.cards;
        ASSERT_TRUE(played.stepUntil([&] {
            return !cards.empty() && played.game().screenState.buttonsActive && cards.front()->object &&
                   cards.front()->object->touchListener();
        })) << "the game never took picks";
        played.scenario().stepMs(500);  // the cards have slid in
    }
    // The card is touched; on the frame that takes the touch the child already sees an answer.
    void expectSeenAtOnce(const core::CardRef& card) {
        ASSERT_TRUE(card && card->object);
        auto before = Pose::of(*card->object);
        played.touch(card);
        played.scenario().stepFrames(1);
        ASSERT_TRUE(card->object);
        EXPECT_TRUE(visiblyMoved(before, Pose::of(*card->object)) || markShownAt(played, *card))
            << "card " << card->id << " looks as before the touch";
    }
};

TEST_P(PickAnswer, ARightPickIsSeenOnTheFrameOfTheTouch) {
    start();
    expectSeenAtOnce(games_tests::rightCardOf(played.game()));
}

// A matching pair is judged only when both its cards are up, and a wrong pair has no sound of its own.
using WrongPickAnswer = PickAnswer;

TEST_P(WrongPickAnswer, IsSeenOnTheFrameOfTheTouch) {
    start();
    auto wrong = games_tests::wrongCardOf(played.game());
    ASSERT_TRUE(wrong) << "the board has a wrong card";
    auto wrongSounds = played.plays().size();
    expectSeenAtOnce(wrong);
    EXPECT_GT(played.plays().size(), wrongSounds) << "and heard";
}

const PickedGame judgedAtThePick[] = {{"counting", 1, 1},     {"howMany", 1, 3},       {"mostOrLeast", 9, 8},
                                     {"whichShape", 2, 2},   {"apples", 8, 1},        {"twoNumbers", 13, 1},
                                     {"equation", 6, 3},     {"equationWithDots", 6, 2}, {"sequence", 4, 2},
                                     {"pictureSequence", 4, 1}};
const PickedGame matching[] = {{"showMeMatching", 2, 1}, {"traditionalMatching", 2, 3}};

std::string nameOf(const testing::TestParamInfo<PickedGame>& info) { return info.param.name; }

std::vector<PickedGame> everyKind() {
    std::vector<PickedGame> kinds(std::begin(judgedAtThePick), std::end(judgedAtThePick));
    kinds.insert(kinds.end(), std::begin(matching), std::end(matching));
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfGame, PickAnswer, testing::ValuesIn(everyKind()), nameOf);
INSTANTIATE_TEST_SUITE_P(EveryKindJudgedAtThePick, WrongPickAnswer, testing::ValuesIn(judgedAtThePick), nameOf);

}  // namespace
