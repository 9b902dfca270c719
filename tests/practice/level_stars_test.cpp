#include <gtest/gtest.h>

#include "app/level_start.h"
#include "content/records.h"
#include "autoplay/bot.h"
#include "core/children/answer_log.h"
#include "core/progress_file.h"
#include "engine/files.h"
#include "practice/level_stars.h"
#include "support/reference_image.h"
#include "support/scenario.h"

namespace {

using core::StarLook;
using testing_support::Scenario;
using testing_support::TempDir;

// Level 1 has three games here, level 2 two.
const std::array<int, core::LevelStars::levelCount> shortLevels{3, 2};

// Records of one visit: `problems` first picks spread over games 1 ... games, the last at the last game, the first `wrong` of them wrong
// (each then won at the second pick).
std::vector<core::AnswerRecord> visitOf(int level, int games, int problems, int wrong,
                                        core::GameplayMode mode = core::GameplayMode::equation) {
    std::vector<core::AnswerRecord> records;
    for (int n = 0; n < problems; ++n) {
        int game = problems > 1 ? 1 + n * (games - 1) / (problems - 1) : games;
        core::AnswerRecord pick{.level = level, .game = game, .mode = mode, .problem = std::to_string(n), .right = n >= wrong};
        records.push_back(pick);
        if (!pick.right) {
            pick.right = true;
            pick.firstTry = false;
            pick.helped = true;
            records.push_back(pick);
        }
    }
    return records;
}

std::vector<core::AnswerRecord> joined(std::initializer_list<std::vector<core::AnswerRecord>> visits) {
    std::vector<core::AnswerRecord> log;
    for (const auto& visit : visits) log.insert(log.end(), visit.begin(), visit.end());
    return log;
}

std::optional<StarLook> lookOfLevel1(const std::vector<core::AnswerRecord>& log) {
    auto last = practice::lastFinishedVisits(log, shortLevels)[0];
    if (!last) return std::nullopt;
    return practice::lookOf(*last);
}

struct StarCase {
    const char* what;
    std::vector<core::AnswerRecord> log;
    std::optional<StarLook> look;
};

// A finished level's star tells its last finished visit: all right at the first pick, at least 70 % right,
// or played. A visit cut short, the demonstration's picks and a memory game's unseen pairs leave it as it was.
TEST(LevelStars, TheStarTellsTheLastFinishedVisit) {
    auto botVisit = visitOf(1, 3, 10, 10);
    for (auto& record : botVisit) record.bot = true;
    auto unfinished = visitOf(1, 2, 10, 10);
    const StarCase cases[] = {
        {"never played", {}, std::nullopt},
        {"all right", visitOf(1, 3, 10, 0), StarLook::allRight},
        {"seven of ten right", visitOf(1, 3, 10, 3), StarLook::mostlyRight},
        {"six of ten right", visitOf(1, 3, 10, 4), StarLook::played},
        {"a later visit better", joined({visitOf(1, 3, 10, 5), visitOf(1, 3, 10, 0)}), StarLook::allRight},
        {"a later visit worse", joined({visitOf(1, 3, 10, 0), visitOf(1, 3, 10, 5)}), StarLook::played},
        {"a later visit cut short", joined({visitOf(1, 3, 10, 0), unfinished}), StarLook::allRight},
        {"another level between", joined({visitOf(1, 3, 10, 2), visitOf(2, 2, 4, 4)}), StarLook::mostlyRight},
        {"the demonstration played after", joined({visitOf(1, 3, 10, 0), botVisit}), StarLook::allRight},
        {"a memory game's misses", joined({visitOf(1, 1, 4, 4, core::GameplayMode::traditionalMatching), visitOf(1, 3, 10, 0)}),
         StarLook::allRight},
    };
    for (const auto& star : cases) {
        SCOPED_TRACE(star.what);
        EXPECT_EQ(lookOfLevel1(star.log), star.look);
    }
}

void writeLog(const engine::Files& files, const std::vector<core::AnswerRecord>& log) {
    for (const auto& record : log) ASSERT_TRUE(core::appendAnswer(files, "answers-1.jsonl", record));
}

void finishLevels(const engine::Files& files, int last) {
    core::Progress progress;
    for (int level = 1; level <= last + 1; ++level) progress.levels[level] = {.completed = level <= last, .awake = true};
    ASSERT_TRUE(files.writeDocument("levelData.txt", core::progressText(progress)));
}

std::vector<core::AnswerRecord> shippedVisit(const core::Game& game, int level, int problems, int wrong) {
    return visitOf(level, game.content->levelGames(level)->count(), problems, wrong);
}

// The lower part of the screen: the centred character's feet, its star and its name.
engine::Picture starAndName(const engine::Picture& screen) {
    constexpr int top = 250, height = 134;
    engine::Picture part{screen.width, height, {}};
    part.argb.assign(screen.argb.begin() + top * screen.width, screen.argb.begin() + (top + height) * screen.width);
    return part;
}

// Three finished levels, played, mostly right and all right the last time, each centred in turn: the three
// stars side by side in one picture (top to bottom), drawn from the child's log.
TEST(LevelStars, TheCarouselDrawsTheThreeStarsFromTheLog) {
    TempDir data;
    engine::Files files({}, data.path());
    finishLevels(files, 3);
    {
        Scenario shipped;
        const auto& game = shipped.game();
        writeLog(files, joined({shippedVisit(game, 1, 10, 5), shippedVisit(game, 2, 10, 2), shippedVisit(game, 3, 10, 0)}));
    }
    Scenario scenario(testing_support::referenceScreen(), data.path());
    auto& game = scenario.game();
    scenario.stepMs(4000);
    ASSERT_TRUE(scenario.tapNamed("play").missed.empty());
    scenario.stepMs(1500);
    ASSERT_EQ(game.screenState.currentState, core::Screen::select);
    engine::Picture all{512, 0, {}};
    const std::pair<int, const char*> stars[] = {{0, "Images/UI/selectionStarPlayed.png"},
                                                 {1, "Images/UI/selectionStarMostlyRight.png"},
                                                 {2, "Images/UI/selectionStar.png"}};
    for (const auto& [index, picture] : stars) {
        game.menus.carousel.itemIndex = index;
        scenario.stepMs(1500);
        EXPECT_EQ(game.menus.carousel.star->path(), picture);
        EXPECT_EQ(game.menus.carousel.star->alpha, 1);
        auto screen = scenario.picture();
        ASSERT_TRUE(screen.has_value());
        auto part = starAndName(*screen);
        all.height += part.height;
        all.argb.insert(all.argb.end(), part.argb.begin(), part.argb.end());
    }
    EXPECT_TRUE(testing_support::matchesReference(all, "menus_carousel_star_states"));
}

// The child plays level 1 with a few wrong taps: its star is mostly right at once (no log read again); a
// replay with none makes it all right, and so it stays on the next start, read from the log.
TEST(LevelStars, TheStarFollowsTheChildsPlay) {
    TempDir data;
    auto play = [&](int wrongTaps) {
        Scenario scenario(testing_support::unstarted(), data.path());
        auto& game = scenario.game();
        scenario.start();
        app::startLevelAfterTitle(game, 1);
        for (int tapped = 0; tapped < wrongTaps; ++tapped) {
            core::CardRef card;
            EXPECT_TRUE(scenario.stepUntil(
                [&] {
                    if (!game.screenState.buttonsActive || !std::holds_alternative<core::CountingGameState>(game.kindState.current))
                        return false;
                    for (const auto& each : game.cardGame.cards) {
                        if (each->object && each->object->touchListener() && each->id != game.kindState.counting().currentCountingNumber)
                            card = each;
                    }
                    return card != nullptr;
                },
                60000, "a counting board"));
            if (card) {
                EXPECT_TRUE(scenario.tapObject(card->object).takenByAnObject());
            }
        }
        autoplay::Bot bot(game, autoplay::knownStrategies(), {.mistakes = 0, .seed = 4});
        EXPECT_TRUE(scenario.stepUntil([&] { return bot.status() != autoplay::BotStatus::playing; }, 900000, "the level's end"));
        EXPECT_EQ(bot.status(), autoplay::BotStatus::finished) << bot.report();
        return practice::starLook(game, 1);
    };
    EXPECT_EQ(play(4), StarLook::mostlyRight);
    EXPECT_EQ(play(0), StarLook::allRight);
    Scenario again(testing_support::unstarted(), data.path());
    again.start();
    EXPECT_EQ(practice::starLook(again.game(), 1), StarLook::allRight);
}

}  // namespace
