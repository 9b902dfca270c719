#include <ostream>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "games/play_fixture.h"
#include "support/text_contrast.h"

namespace {

using games_tests::PlayedLevel;

// The first record of every kind of game, card face and question the course holds, with where it comes from.
std::vector<std::pair<std::string, content::GameRecord>> oneOfEachKind(const core::Game& game) {
    std::vector<std::pair<std::string, content::GameRecord>> found;
    std::set<std::tuple<content::GameKind, content::CardCategory, int>> seen;
    for (int level = 1; level <= 14; ++level) {
        const auto& games = game.content->levelGames(level)->games;
        for (std::size_t n = 0; n < games.size(); ++n) {
            const auto& record = games[n];
            int asked = record.questions ? static_cast<int>(record.questions->questionType1) : -1;
            if (!seen.insert({record.gameType, record.cards.category, asked}).second) continue;
            found.emplace_back("level " + std::to_string(level) + " game " + std::to_string(n + 1), record);
        }
    }
    return found;
}

bool apart(const engine::Bounds& a, const engine::Bounds& b) {
    return a.empty || b.empty || a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
}

// The instruction's lines: a fifth of a line's height at least between their ink, and none of it over the
// sun's face or the back button.
void expectInstructionClear(const core::Game& game, const std::vector<testing_support::TextReading>& readings,
                            const std::string& where) {
    std::vector<const testing_support::TextReading*> lines;
    for (const auto& reading : readings) {
        if (reading.object == game.texts.questionText.get() || reading.object == game.texts.questionTextTwo.get())
            lines.push_back(&reading);
    }
    for (const auto* line : lines) {
        const std::string which = where + ": \"" + line->text + "\"";
        EXPECT_TRUE(apart(line->ink, game.sky.sun->contentBounds())) << which << " runs over the sun";
        ASSERT_TRUE(game.layers.backButton);
        EXPECT_TRUE(apart(line->ink, game.layers.backButton->contentBounds())) << which << " runs over the back button";
    }
    if (lines.size() == 2) {
        double gap = lines[1]->ink.yMin - lines[0]->ink.yMax;
        EXPECT_GE(gap, lines[0]->size / 5) << where << ": the two lines' ink is " << gap << " units apart";
    }
}

struct Screen {
    int level;            // whose farm picture is behind the game
    const char* platform;  // Android draws its question line elsewhere
    int width, height;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << "level " << s.level << " on " << s.platform << " " << s.width << "x" << s.height; }

class ShownTexts : public ::testing::TestWithParam<Screen> {};

// Every text is wholly on the screen and reads at 4.5:1 at least against what is drawn behind it.
TEST_P(ShownTexts, ReadWhollyOnTheScreenInEveryKindOfGame) {
    const Screen& screen = GetParam();
    testing_support::ScenarioOptions options = PlayedLevel::optionsFor(core::Store::googlePlay, 7, 0);
    options.profile.platform = screen.platform;
    options.pixelWidth = screen.width;
    options.pixelHeight = screen.height;
    const auto kinds = oneOfEachKind(PlayedLevel(options).game());
    ASSERT_GE(kinds.size(), 5u);
    for (const auto& [where, record] : kinds) {
        PlayedLevel played(options);
        played.play(screen.level, {record, record});
        const auto& cards = played.game().cardGame.cards;
        ASSERT_TRUE(played.stepUntil([&] {
            return !cards.empty() && played.game().screenState.buttonsActive && cards.front()->object &&
                   cards.front()->object->touchListener();
        })) << where << " never took picks";
        played.scenario().stepMs(800);
        const auto& edges = played.game().screen;
        const auto readings = testing_support::readShownTexts(played.scenario());
        expectInstructionClear(played.game(), readings, where);
        for (const auto& reading : readings) {
            std::ostringstream place;
            place << where << ": \"" << reading.text << "\" at (" << reading.bounds.xMin << ", " << reading.bounds.yMin << ")";
            EXPECT_TRUE(reading.inked) << place.str() << " cannot be seen";
            EXPECT_GE(reading.contrast, 4.5) << place.str();
            EXPECT_GE(reading.bounds.yMin, edges.screenOriginY) << place.str();
            EXPECT_GE(reading.bounds.xMin, edges.screenOriginX) << place.str();
            EXPECT_LE(reading.bounds.xMax, edges.screenEdgeX) << place.str();
            EXPECT_LE(reading.bounds.yMax, edges.screenEdgeY) << place.str();
        }
    }
}

// One level of each farm picture: the first and second of the first world, the second world, the third;
// Android on the widest screen.
INSTANTIATE_TEST_SUITE_P(FarmPictures, ShownTexts,
                         ::testing::Values(Screen{1, "Linux", 1024, 768}, Screen{2, "Linux", 1024, 768},
                                           Screen{7, "Linux", 1024, 768}, Screen{11, "Linux", 1024, 768},
                                           Screen{1, "Android", 1280, 720}, Screen{11, "Android", 1280, 720}),
                         [](const auto& info) {
                             return "level" + std::to_string(info.param.level) + "_" + info.param.platform;
                         });

}  // namespace
