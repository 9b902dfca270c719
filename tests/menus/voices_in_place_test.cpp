#include <algorithm>

#include "content/channels.h"
#include "content/records.h"
#include "menu_fixture.h"

namespace menu_tests {
namespace {

using engine::AudioJournalEntry;

// Level 1 opens with the first shipped game of this question kind, so a test meets it at once.
void openLevelOneWith(core::Game& game, content::QuestionKind kind) {
    auto records = std::make_shared<content::Records>(*game.content);
    const content::GameRecord* found = nullptr;
    for (int level = 1; level <= core::LevelRunState::totalLevels && !found; ++level) {
        for (const auto& record : records->gameDetails[content::levelKey(level)].games) {
            if (record.questions && record.questions->questionType1 == kind) {
                found = &record;
                break;
            }
        }
    }
    ASSERT_TRUE(found) << "no shipped game asks this";
    auto& first = records->gameDetails[content::levelKey(1)].games.front();
    first = content::GameRecord(*found);
    game.content = records;
}

// The sounds started after a moment, with their channels, leaving out the carousel's own: its music, its
// click, its snores and the names it says.
std::vector<std::string> levelSoundsAfter(Menus& menus, double from) {
    std::vector<std::string> heard;
    for (const auto& entry : menus.scenario().journalOf(AudioJournalEntry::Action::play)) {
        if (entry.time <= from || entry.channel == content::channel::menuMusic || entry.channel == content::channel::menuClick)
            continue;
        bool snore = entry.sound.find("snore") != std::string::npos;
        bool name = entry.channel == 9 || entry.channel == 10;
        if (!snore && !name) heard.push_back(std::to_string(entry.channel) + " " + entry.sound);
    }
    return heard;
}

// Two cards on the board whose numbers make the question's sum, or none.
std::vector<core::CardRef> pairMakingTheSum(const core::Game& game) {
    int target = game.options.question().questionTwoNumber().value_or(0);
    for (const auto& a : game.cardGame.cards)
        for (const auto& b : game.cardGame.cards)
            if (a != b && a->id + b->id == target) return {a, b};
    return {};
}

void startFirstLevel(Menus& menus) {
    menus.toCarousel();
    menus.tapCentre();
    ASSERT_TRUE(menus.stepUntil([&] { return menus.state() == core::Screen::game; }, 3000));
}

// Back while the question's second part ("circle") is still to come: the carousel hears none of it.
TEST(BackFromLevel, APendingPartOfTheInstructionIsNeverSpokenOnTheCarousel) {
    Menus menus(storeProfile(core::Store::desktop));
    auto& game = menus.game();
    openLevelOneWith(game, content::QuestionKind::whichOneIsA);
    startFirstLevel(menus);
    ASSERT_TRUE(menus.stepUntil([&] { return static_cast<bool>(game.levelRun.questionAudioTimer); }, 20000))
        << "the question never began";
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open(); }, 3000));
    ASSERT_TRUE(menus.scenario().tapNamed("back").missed.empty());
    double back = menus.now();
    menus.scenario().stepMs(5000);
    EXPECT_EQ(menus.state(), core::Screen::select);
    EXPECT_EQ(levelSoundsAfter(menus, back), std::vector<std::string>{});
}

// The two numbers tapped in two frames, then Back before the win is shown: no clap and no praise follow.
TEST(BackFromLevel, AWinStillOnItsWayIsNeverCelebratedOnTheCarousel) {
    Menus menus(storeProfile(core::Store::desktop));
    auto& game = menus.game();
    openLevelOneWith(game, content::QuestionKind::whichTwoAddUpTo);
    startFirstLevel(menus);
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && !game.cardGame.cards.empty(); }, 20000))
        << "the question never opened";
    auto pair = pairMakingTheSum(game);
    ASSERT_EQ(pair.size(), 2u) << "no two cards make the sum";
    auto& driver = menus.scenario().driver();
    for (const auto& card : pair) {
        auto at = card->object->localToContent({0, 0});
        driver.touch(engine::TouchPhase::began, at.x, at.y);
        menus.scenario().stepFrames(1);
        driver.touch(engine::TouchPhase::ended, at.x, at.y);
    }
    // The first number's float reopens input while the win is still to be shown.
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open(); }, 2000));
    menus.scenario().stepMs(400);
    ASSERT_TRUE(menus.open());
    ASSERT_TRUE(menus.scenario().journalOf(AudioJournalEntry::Action::play, content::channel::gameWonClap).empty())
        << "the win came before Back";
    double back = menus.now();
    ASSERT_TRUE(menus.scenario().tapNamed("back").missed.empty());
    menus.scenario().stepMs(5000);
    EXPECT_EQ(menus.state(), core::Screen::select);
    EXPECT_EQ(levelSoundsAfter(menus, back), std::vector<std::string>{});
}

// A pick a moment before the question's second part (the number of "Which 2 numbers add up to"): the
// part never starts, and the question's voice is not cut off short but fades out within a frame.
TEST(InstructionCut, APickDropsThePartToComeAndFadesTheVoiceOut) {
    Menus menus(storeProfile(core::Store::desktop));
    auto& game = menus.game();
    openLevelOneWith(game, content::QuestionKind::whichTwoAddUpTo);
    startFirstLevel(menus);
    ASSERT_TRUE(menus.stepUntil([&] { return static_cast<bool>(game.levelRun.questionAudioTimer); }, 20000))
        << "the question never began";
    const auto firstPart = menus.scenario().journalOf(AudioJournalEntry::Action::play, content::channel::instruction).back();
    constexpr double secondPartMs = 2000;
    ASSERT_TRUE(menus.stepUntil([&] { return menus.now() >= firstPart.time + secondPartMs - 2 * testing_support::frame; }, 2000));
    ASSERT_TRUE(menus.open());
    auto pair = pairMakingTheSum(game);
    ASSERT_EQ(pair.size(), 2u) << "no two cards make the sum";
    ASSERT_TRUE(menus.scenario().tapObject(pair.front()->object).takenByAnObject());
    double pick = menus.now() - testing_support::frame;
    menus.scenario().stepMs(600);  // the card has spoken; the next game is still to come

    std::vector<std::string> spoken;
    for (const auto& entry : menus.scenario().journal()) {
        if (entry.time < pick || entry.channel != content::channel::instruction) continue;
        if (entry.action == AudioJournalEntry::Action::play) spoken.push_back(entry.sound);
        if (entry.action == AudioJournalEntry::Action::stop) spoken.push_back("cut off");
        if (entry.action == AudioJournalEntry::Action::fadeOut) {
            EXPECT_GE(entry.ms, 10);
            EXPECT_LE(entry.ms, 20);
            spoken.push_back("faded out");
        }
    }
    ASSERT_FALSE(spoken.empty()) << "the question's voice was never cut";
    EXPECT_EQ(spoken, std::vector<std::string>(spoken.size(), "faded out"));
}

}  // namespace
}  // namespace menu_tests
