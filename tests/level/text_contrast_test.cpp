#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "games/play_fixture.h"
#include "support/text_contrast.h"

namespace {

using games_tests::PlayedLevel;

// One level of each farm picture: the first and second of the first world, the second world, the third.
constexpr int levelsOfEachPicture[] = {1, 2, 7, 11};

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

class TextContrast : public ::testing::TestWithParam<int> {};

TEST_P(TextContrast, EveryShownTextReadsAtFourAndAHalfToOneInEveryKindOfGame) {
    testing_support::ScenarioOptions options = PlayedLevel::optionsFor(core::Store::googlePlay, 7, 0);
    options.pixelWidth = 1024;
    options.pixelHeight = 768;
    const auto kinds = oneOfEachKind(PlayedLevel(options).game());
    ASSERT_GE(kinds.size(), 5u);
    const int level = GetParam();
    {
        for (const auto& [where, record] : kinds) {
            PlayedLevel played(options);
            played.play(level, {record, record});
            const auto& cards = played.game().cardGame.cards;
            ASSERT_TRUE(played.stepUntil([&] {
                return !cards.empty() && played.game().screenState.buttonsActive && cards.front()->object &&
                       cards.front()->object->touchListener();
            })) << where << " never took picks";
            played.scenario().stepMs(800);
            for (const auto& reading : testing_support::readShownTexts(played.scenario())) {
                std::ostringstream place;
                place << where << " on level " << level << "'s picture: \"" << reading.text << "\" at ("
                      << reading.bounds.xMin << ", " << reading.bounds.yMin << ")";
                EXPECT_TRUE(reading.inked) << place.str() << " cannot be seen";
                EXPECT_GE(reading.contrast, 4.5) << place.str();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FarmPictures, TextContrast, ::testing::ValuesIn(levelsOfEachPicture),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
