/*
 * Plays shipped games in a real level run and checks, from the journal of played sounds, that the
 * problem is spoken after the instruction. The test waits until the cards take touches, asks the
 * game for the clips of its problem, and compares them with what the instruction channel played.
 * It does so after the start and again after a replay, then checks that Back silences the problem.
 * Journal times separate these rounds, so the moment of each press is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/channels.h"
#include "games/play_fixture.h"
#include "level/problem_sentence.h"

namespace games_tests {
namespace {

constexpr double pickableToProblemMs = 1000;
// The longest silence allowed between the end of one clip and the start of the next.
constexpr double longestGapMs = 120;
constexpr double sayingMs = 12000;  // the longest row of pictures, said to its end

// The level and game number pick the shipped record; the name ends up in the test's name, so it
// must be unique and hold no spaces.
struct SpokenGame {
    const char* name;
    int level;
    int game;
};

std::string path(const engine::SoundRef& sound) { return sound ? sound->path : "(none)"; }

class ProblemSentence : public testing::TestWithParam<SpokenGame> {
protected:
    PlayedLevel played{core::Store::ouya};

    // Plays at exactly `from` count too, so a clip started on the frame a key arrives is kept.
    std::vector<engine::AudioJournalEntry> instructionPlaysSince(double from) {
        std::vector<engine::AudioJournalEntry> heard;
        for (const auto& entry : played.plays(content::channel::instruction))
            if (entry.time >= from) heard.push_back(entry);
        return heard;
    }

    // The instruction and then the problem's clips are heard in order, the voice starting within a second of
    // `from` (or before it), each word following the one before with no gap a child would hear as a pause.
    void expectProblemSpoken(double since, double from, const std::vector<engine::SoundRef>& sentence) {
        auto heard = instructionPlaysSince(since);
        ASSERT_GE(heard.size(), sentence.size());
        // The problem is matched against the end of what was heard: with 6 plays and 5 clips,
        // first is 1 and play 0 is the instruction. The size check above keeps this unsigned
        // subtraction from wrapping.
        std::size_t first = heard.size() - sentence.size();
        for (std::size_t i = 0; i < sentence.size(); ++i) EXPECT_EQ(heard[first + i].sound, path(sentence[i])) << "word " << i;
        ASSERT_GT(first, 0u) << "the instruction comes first";
        EXPECT_LE(heard.front().time - from, pickableToProblemMs);
        for (std::size_t i = 0; i + 1 < sentence.size(); ++i) {
            // A clip started at 1000 that lasts 600 and is followed at 1650 leaves a gap of 50. An
            // overlap gives a negative gap and passes.
            double gap = heard[first + i + 1].time - (heard[first + i].time + sentence[i]->durationMs);
            EXPECT_LE(gap, longestGapMs) << "after " << heard[first + i].sound;
        }
    }
};

TEST_P(ProblemSentence, IsSpokenWhenTheCardsArePickableAgainOnReplayAndNeverAfterBack) {
    const auto& c = GetParam();
    const auto& record = shippedGame(played.game(), c.level, c.game);
    played.play(c.level, {record, record});  // a level of one stop has no path to walk
    const auto& cards = played.game().cardGame.cards;
    ASSERT_TRUE(played.stepUntil([&] {
        return !cards.empty() && played.game().screenState.buttonsActive && cards.front()->object &&
               cards.front()->object->touchListener();
    })) << "the game never took picks";
    // Taken once the board is ready, and used for all three rounds below.
    auto sentence = level::problemSentence(played.game());
    ASSERT_FALSE(sentence.empty());
    if (played.game().options.gameplayMode() == core::GameplayMode::equation) {
        bool plus = played.game().options.equationRow().equationSign == core::Sign::plus;
        ASSERT_EQ(sentence.size(), 5u);
        EXPECT_EQ(path(sentence[1]), plus ? "Audio/plus.mp3" : "Audio/takeAway.mp3");
        EXPECT_EQ(path(sentence[3]), plus ? "Audio/makes.mp3" : "Audio/leaves.mp3");
    }
    // Read before time is stepped on, as the voice is measured from here; the journal itself is
    // searched from 0, since the instruction may already have begun.
    double pickable = played.now();
    played.scenario().stepMs(sayingMs);
    expectProblemSpoken(0, pickable, sentence);

    // The arrival time of the key serves as both limits, so the first reading is left out of the
    // comparison.
    double replayed = played.press("buttonY");
    played.scenario().stepMs(sayingMs);
    expectProblemSpoken(replayed, replayed, sentence);

    // Back is pressed 300 ms into another replay, while most of the problem is still to be said.
    played.press("buttonY");
    played.scenario().stepMs(300);
    double left = played.press("back");
    played.scenario().stepMs(6000);
    // One frame of grace is given: a word that started as Back arrived is not counted.
    for (const auto& entry : instructionPlaysSince(left + engine::Runtime::frameMs))
        for (const auto& word : sentence) EXPECT_NE(entry.sound, path(word)) << "at " << entry.time - left << " ms after Back";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindThatStatesAProblem, ProblemSentence,
    testing::Values(SpokenGame{"level6Equation", 6, 2}, SpokenGame{"level9Equation", 9, 1}, SpokenGame{"level13Equation", 13, 3},
                    SpokenGame{"numbersWhatComesNext", 4, 2}, SpokenGame{"numbersWhatsMissing", 4, 4},
                    SpokenGame{"picturesWhatComesNext", 4, 1}, SpokenGame{"picturesWhatsMissing", 4, 3},
                    SpokenGame{"mostOrLeastGroups", 1, 2}, SpokenGame{"mostOrLeastDots", 1, 9},
                    SpokenGame{"mostOrLeastNumbers", 9, 8}, SpokenGame{"firstOrLast", 5, 4}),
    [](const testing::TestParamInfo<SpokenGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace games_tests
