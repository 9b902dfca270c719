/*
 * Checks which recording belongs to each word, effect and menu sound, how sounds are played on
 * their channels, and how level::randomizeTable shuffles. StandInSounds builds a content folder
 * with empty sound files, and the Sounds fixture loads the shipped tables from it, so its tests
 * can read file paths from the sound bank and plays and stops from the audio journal. The channel
 * and shuffle tests at the end need no recordings; the shuffle ones depend on the runtime's clock,
 * which they move on by stepping.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>

#include "content/channels.h"
#include "content/sounds.h"
#include "content/vocabulary.h"
#include "content_fixture.h"
#include "level/shuffle.h"
#include "level/sound_player.h"

namespace content_tests {
namespace {

using Action = engine::AudioJournalEntry::Action;

// The shipped content with an empty stand-in for every sound file it names, so that the catalogue is
// tested without the recordings themselves.
class StandInSounds {
public:
    // Clears what an interrupted run may have left, copies the content, then reads the catalogue
    // through a separate ContentGame to learn which files to create. Using a set means a recording
    // shared by several words is written once.
    StandInSounds() : root_(scratchFolder("sounds")) {
        std::filesystem::remove_all(root_);
        // Opening an ofstream does not create folders, so Audio must exist before the files are
        // written.
        std::filesystem::create_directories(root_ / "Audio");
        copyShippedContent(root_);
        ContentGame reader;
        auto records = reader.loadShipped();
        const auto& catalogue = records->tables.sounds;
        std::set<std::string> files;
        for (const auto* table : {&catalogue.menuSounds, &catalogue.gameEffects})
            for (const auto& [name, file] : *table) files.insert(file);
        for (const auto* lists : {&catalogue.menuSoundLists, &catalogue.gameEffectLists})
            for (const auto& [name, list] : *lists) files.insert(list.begin(), list.end());
        // Word files depend on the vocabulary as well as the catalogue, so they are worked out by
        // wordFiles and not read from a table.
        for (const auto& [word, file] : content::wordFiles(catalogue, records->tables.vocabulary)) files.insert(file);
        // Opening the stream is what creates the file; the temporary closes it at the end of the
        // statement.
        for (const auto& file : files) std::ofstream(root_ / file) << "";
    }
    ~StandInSounds() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Member order matters: standIns comes before fixture, so the folder exists when fixture is built
// on it and is removed after fixture is gone. bank refers into fixture and so comes last.
class Sounds : public ::testing::Test {
protected:
    Sounds() : fixture(7, "Linux", standIns.root()) {
        fixture.loadShipped();
        content::loadImageOptions(fixture.game());
        content::loadMenuSounds(fixture.game());
        content::loadGameSounds(fixture.game());
    }
    // Copies the entries of one kind in the order they happened, so tests can index the first play
    // or the second stop.
    std::vector<engine::AudioJournalEntry> journal(Action action) {
        std::vector<engine::AudioJournalEntry> entries;
        for (const auto& entry : fixture.rt().audio().journal())
            if (entry.action == action) entries.push_back(entry);
        return entries;
    }
    // Gives "(none)" for a word without a sound, so a failed comparison prints a readable text
    // instead of dereferencing nothing.
    std::string wordFile(const std::string& key) const {
        auto sound = bank.word(key);
        return sound ? sound->path : "(none)";
    }

    StandInSounds standIns;
    ContentGame fixture;
    const core::SoundBank& bank = fixture.game().sounds;
};

TEST_F(Sounds, EveryWordKeyHasItsFile) {
    EXPECT_EQ(bank.gameSounds.size(), 209u + 8u);  // the colour words of the colour-word cards included
    for (const auto& [key, sound] : bank.gameSounds) ASSERT_TRUE(sound) << key;
    const auto& vocabulary = fixture.game().vocabulary;
    for (const auto* list : {&vocabulary.firstImageSet, &vocabulary.secondImageSet, &vocabulary.thirdImageSet,
                             &vocabulary.fourthImageSet, &vocabulary.firstShapeSet, &vocabulary.secondShapeSet,
                             &vocabulary.thirdShapeSet, &vocabulary.firstColorSet, &vocabulary.secondColorSet,
                             &vocabulary.thirdColorSet, &vocabulary.fourthColorSet, &vocabulary.pictureSet})
        for (const auto& name : *list) EXPECT_TRUE(bank.word(name)) << name;
    for (const auto& key : {"zero", "circles", "squares", "stars", "triangles", "apple", "banana", "apples", "bananas",
                            "xylophones", "flowers", "cakes", "waffles", "twoToothbrushes", "tenBalloons"})
        EXPECT_TRUE(bank.word(key)) << key;
    // These keys have no recording; the lookup must answer with an empty result.
    EXPECT_FALSE(bank.word("over100"));
    EXPECT_FALSE(bank.word("dotsOne"));
    EXPECT_FALSE(bank.word("pieCard"));
}

TEST_F(Sounds, EveryNumberSpeaksItself) {
    const auto& numbers = fixture.game().vocabulary.firstImageSet;
    // The list supplies both the key and the expected path, so this loop alone would accept a
    // misspelt or misplaced number. The spelled-out words after it guard against that for a few
    // entries.
    for (int n = 1; n <= 100; ++n) EXPECT_EQ(wordFile(numbers[n]), "Audio/" + numbers[n] + ".mp3") << n;
    EXPECT_EQ(wordFile("fortySeven"), "Audio/fortySeven.mp3");
    EXPECT_EQ(wordFile("fortyFive"), "Audio/fortyFive.mp3");
    EXPECT_EQ(wordFile("zero"), "Audio/zero.mp3");
}

TEST_F(Sounds, PicturesSpeakTheirOwnNamesExceptTheSharedRecordings) {
    EXPECT_EQ(wordFile("yellowBus"), "Audio/yellowBus.mp3");
    EXPECT_EQ(wordFile("oneFrog"), "Audio/oneFrog.mp3");
    EXPECT_EQ(wordFile("blueWord"), "Audio/blueWord.mp3");
    // Left is the key, right the recording it borrows: "twoBoots" speaks boots.mp3, as the group
    // size is not part of the recording.
    const std::vector<std::pair<std::string, std::string>> shared{
        {"cakes", "rectangleCake"},       {"pies", "trianglePie"},    {"cookies", "starCookie"},
        {"pizzas", "octagonPizza"},       {"waffles", "squareWaffle"}, {"twoToothbrushes", "toothbrushes"},
        {"twoBoots", "boots"},            {"fiveTomatoes", "tomatoes"}, {"fiveBackpacks", "backpacks"},
        {"tenStars", "stars"},            {"tenBalloons", "balloons"}};
    for (const auto& [key, file] : shared) EXPECT_EQ(wordFile(key), "Audio/" + file + ".mp3") << key;
}

TEST_F(Sounds, NumberWordsByValueShareTheWordRecordings) {
    ASSERT_EQ(bank.gameNumSounds.size(), 30);
    // The index is the number itself, starting at 1, and the entry equals the sound found under
    // the word.
    EXPECT_EQ(bank.gameNumSounds[1], bank.word("one"));
    EXPECT_EQ(bank.gameNumSounds[30]->path, "Audio/thirty.mp3");
}

TEST_F(Sounds, EffectsMenuSoundsAndListsAreLoaded) {
    EXPECT_EQ(bank.introMenuSound->path, "Audio/outdoors.mp3");
    EXPECT_EQ(bank.bgSevenMusic->path, "Audio/farm.mp3");
    EXPECT_EQ(bank.titleSound->path, "Audio/trellimo.mp3");
    EXPECT_EQ(bank.explodeSound->path, "Audio/pop1.mp3");
    EXPECT_EQ(bank.attentionSound->path, "Audio/pop.mp3");
    EXPECT_EQ(bank.howManyApplesSound->path, "Audio/howManyApplesTakeAway.mp3");
    EXPECT_EQ(bank.colorsAndItemsMatchingInstructions2->path, "Audio/pickAColorThenAnotherCard.mp3");
    // ASSERT ends the test on a wrong size, so the loop does not index past a short list.
    ASSERT_EQ(bank.introSounds.size(), 14);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(bank.introSounds[n]->path, "Audio/intro" + std::to_string(n) + ".mp3");
    ASSERT_EQ(bank.goodJobSounds.size(), 6);
    EXPECT_EQ(bank.goodJobSounds[6]->path, "Audio/awesome.mp3");
    ASSERT_EQ(bank.popSounds.size(), 3);
    EXPECT_EQ(bank.solveTheEquationSound[1]->path, "Audio/keepItUp.mp3");
    EXPECT_EQ(bank.whatsMissingSound[2]->path, "Audio/heresAnotherOne.mp3");
    EXPECT_TRUE(bank.countingSound2 && bank.whichOneIsAnSound && bank.victoryMusicSound && bank.applauseSound);
}

TEST_F(Sounds, PlayingReplacesWhatTheChannelPlayedAtFullVolume) {
    auto& audio = fixture.rt().audio();
    // The volume is lowered first, so that reading 1 at the end proves that playing restored it.
    audio.setVolume(22, 0.3);
    level::playReservedChannel(fixture.game(), bank.goodJobSounds[1], 22);
    level::playReservedChannel(fixture.game(), bank.goodJobSounds[2], 22, 2);
    auto plays = journal(Action::play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].sound, "Audio/terrific.mp3");
    EXPECT_EQ(plays[1].loops, 2);
    // One stop for two plays: the channel was idle at the first, and the second had to cut the
    // first off.
    EXPECT_EQ(journal(Action::stop).size(), 1u);
    EXPECT_EQ(audio.volume(22), 1);
}

TEST_F(Sounds, SoundsOffSilenceEffectsButNotMusic) {
    auto& game = fixture.game();
    auto& audio = fixture.rt().audio();
    // Music is started directly on the audio, which accounts for the single play expected below.
    audio.play(1, bank.introMenuSound, -1);
    game.savedData.enableSounds = false;
    level::playReservedChannel(game, bank.flipSound, 14);
    level::playReservedChannel(game, bank.word("seven"), content::takeCardChannel(game.tunables));
    // With sounds off this call must neither start the music again nor stop it: the journal keeps
    // its one play, has no stop, and channel 1 goes on playing.
    level::playReservedChannel(game, bank.introMenuSound, 1);
    EXPECT_EQ(journal(Action::play).size(), 1u);
    EXPECT_TRUE(journal(Action::stop).empty());
    EXPECT_TRUE(audio.isPlaying(1));
}

TEST_F(Sounds, AMissingSoundOnlyQuietensItsChannel) {
    // The empty result of the lookup goes straight into the player, which must accept it without
    // recording a play.
    level::playReservedChannel(fixture.game(), bank.word("over100"), 18);
    EXPECT_TRUE(journal(Action::play).empty());
}

TEST_F(Sounds, CardWordsAlternateSoThatOnlyTheThirdCutsOffTheFirst) {
    auto& game = fixture.game();
    for (const char* word : {"one", "two", "three"})
        level::playReservedChannel(game, bank.word(word), content::takeCardChannel(game.tunables));
    auto plays = journal(Action::play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].channel, 18);
    EXPECT_EQ(plays[1].channel, 19);
    EXPECT_EQ(plays[2].channel, 18);
    // No time passes between the calls, so "one" is still playing on 18 when "three" takes that
    // channel; "two" on 19 is left alone.
    auto stops = journal(Action::stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].channel, 18);
}

TEST(Channels, AlternatingRolesMoveOnAfterEverySound) {
    // The turn of every role is kept in the tunables, so a fresh object starts them all from the
    // beginning. Taking the five roles interleaved shows that they do not advance one another.
    core::Tunables tunables;
    std::vector<int> card, wrong, count, name, pop;
    for (int i = 0; i < 4; ++i) {
        card.push_back(content::takeCardChannel(tunables));
        wrong.push_back(content::takeWrongChannel(tunables));
        count.push_back(content::takeCountChannel(tunables));
        name.push_back(content::takeCharNameChannel(tunables));
        pop.push_back(content::takePopChannel(tunables));
    }
    EXPECT_EQ(card, (std::vector<int>{18, 19, 18, 19}));
    EXPECT_EQ(wrong, (std::vector<int>{19, 20, 19, 20}));
    EXPECT_EQ(count, (std::vector<int>{24, 25, 24, 25}));
    EXPECT_EQ(name, (std::vector<int>{9, 10, 9, 10}));
    // Pops differ from the other roles: they move from 26 to 27 once and then stay there.
    EXPECT_EQ(pop, (std::vector<int>{26, 27, 27, 27}));
}

TEST_F(Sounds, StopButtonSoundStopsTheShortSoundPlayer) {
    fixture.rt().audio().playShort(bank.clickSound, [] {});
    level::stopButtonSound(fixture.game());
    EXPECT_EQ(journal(Action::stopShort).size(), 1u);
}

TEST(RandomizeTable, OneEntryIsLeftAsItIsWithoutADraw) {
    ContentGame fixture;
    std::vector<int> one{42};
    // Building the fixture may already have drawn numbers, so the count is compared with this
    // value and not with 0.
    auto before = fixture.rt().random().draws();
    level::randomizeTable(fixture.rt(), one);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(fixture.rt().random().draws(), before);
}

TEST(RandomizeTable, ShufflesInOneSecondMatchAndReseedTheGame) {
    ContentGame fixture;
    auto& rt = fixture.rt();
    std::vector<int> first(9), second(9);
    std::iota(first.begin(), first.end(), 1);
    std::iota(second.begin(), second.end(), 1);
    level::randomizeTable(rt, first);
    // A draw after each shuffle exposes the generator's state. The clock is not stepped in
    // between, so equal draws mean that the shuffle reseeds from the current second; without that,
    // the second shuffle would carry on from another state.
    int drawAfterFirst = rt.random().range(1, 1000);
    level::randomizeTable(rt, second);
    int drawAfterSecond = rt.random().range(1, 1000);
    EXPECT_EQ(first, second);
    EXPECT_EQ(drawAfterFirst, drawAfterSecond);
    // Two equal results could both have lost an entry, so sorting back to 1-9 checks that the
    // shuffle keeps all the numbers.
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> ordered(9);
    std::iota(ordered.begin(), ordered.end(), 1);
    EXPECT_EQ(sorted, ordered);
}

TEST(RandomizeTable, LaterSecondsGiveOtherOrders) {
    ContentGame fixture;
    std::set<std::vector<int>> orders;
    for (int second = 0; second < 20; ++second) {
        std::vector<int> list{1, 2, 3, 4, 5, 6};
        orders.insert(level::randomizeTable(fixture.rt(), list));
        // Sixty steps bring the clock to the next second and thereby to another seed. The list
        // starts in the same order each time, so differences come from the seed alone.
        for (int frame = 0; frame < 60; ++frame) fixture.rt().step();
    }
    // Six entries have 720 orders, so 20 shuffles should rarely coincide; asking for more than 10
    // leaves ample room for chance.
    EXPECT_GT(orders.size(), 10u);
}

}  // namespace
}  // namespace content_tests
