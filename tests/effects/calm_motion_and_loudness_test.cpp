#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "autoplay/bot.h"
#include "autoplay/menu_player.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Scenario;
using testing_support::ScenarioOptions;
using testing_support::TempDir;

struct LevelSeen {
    int bursts = 0;            // particle bursts started
    std::size_t mostParticles = 0;
    double mostCardTilt = 0;   // degrees, the largest turn of a card seen
    double longestSlide = 0;   // the farthest the cards were seen from where they come to rest
    std::size_t pops = 0;      // balloon pops heard
    bool won = false;
};

// The bot plays level 1 from the title, by touches, through its celebration and balloons to its close.
LevelSeen playLevelOne(bool calm) {
    TempDir data;
    data.write("savedData.txt", std::string(R"({"enableSounds":true,"enableMusic":true,"enablePromo":true,)") +
                                    R"("showPopupAt":0,"appOpenNum":0,"calmMotion":)" + (calm ? "true}" : "false}"));
    Scenario scenario(ScenarioOptions{}, data.path());
    auto& game = scenario.game();
    autoplay::MenuPlayer menus(game, 3);
    std::unique_ptr<autoplay::Bot> bot;
    LevelSeen seen;
    seen.won = scenario.stepUntil([&] {
        if (!bot && game.screenState.currentState == core::Screen::game)
            bot = std::make_unique<autoplay::Bot>(game, autoplay::knownStrategies(), autoplay::BotOptions{.seed = 4});
        seen.mostParticles = std::max(seen.mostParticles, game.particles.particles.size());
        for (const auto& card : game.cardGame.cards)
            if (card && card->object) seen.mostCardTilt = std::max(seen.mostCardTilt, std::abs(card->object->rotation));
        if (game.cardGame.cardTrans && game.layers.cardGroup)
            seen.longestSlide = std::max(seen.longestSlide, game.layers.cardGroup->x - game.cardGame.cardGroupTargetX);
        return game.levelRun.endOfGame && game.celebration.balloons.empty();
    }, 600000, "level 1's close");
    seen.bursts = game.particles.burstCounter;
    for (const auto& play : scenario.journalOf(engine::AudioJournalEntry::Action::play))
        seen.pops += play.channel == 26 || play.channel == 27 ? 1 : 0;
    return seen;
}

// With calm motion on, a whole level throws no particle (no confetti rain, no stars from right cards or
// from balloons), no picked card rocks and the cards of each game come in from just beside their places
// instead of across the screen; the balloons still pop with their sound. Without it, all of that moves as
// before.
TEST(CalmMotion, ALevelThrowsNoParticlesAndRocksNoCard) {
    LevelSeen lively = playLevelOne(false);
    LevelSeen calm = playLevelOne(true);
    ASSERT_TRUE(lively.won);
    ASSERT_TRUE(calm.won);
    EXPECT_GT(lively.bursts, 0);
    EXPECT_GT(lively.mostParticles, 0u);
    EXPECT_EQ(calm.bursts, 0);
    EXPECT_EQ(calm.mostParticles, 0u);
    EXPECT_EQ(calm.mostCardTilt, 0);
    EXPECT_GT(lively.longestSlide, 300) << "from past the right edge";
    EXPECT_GT(calm.longestSlide, 0) << "still a slide, a short one";
    EXPECT_LE(calm.longestSlide, 24);
    EXPECT_EQ(calm.pops, lively.pops) << "the same balloons pop, heard the same";
}

std::string settingsFile(const Scenario& scenario) {
    std::ifstream in(scenario.dataDir() / "savedData.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A settings file from before the switch loads as it was and takes the desktop's wish; a file that holds
// the switch keeps it, and the desktop is not asked. The switch is added to the file, no key renamed.
TEST(CalmMotion, TheDefaultFollowsTheDesktopOnlyWhereTheFileSaysNothing) {
    struct Case {
        std::string file;  // empty: a first start
        bool desktopCalm;
        bool calm;
        bool asked;
    };
    const std::string older = R"({"enableSounds":false,"enableMusic":true,"enablePromo":true,"showPopupAt":0,"appOpenNum":4})";
    const std::string kept = R"({"enableSounds":true,"enableMusic":true,"enablePromo":true,"showPopupAt":0,"appOpenNum":4,"calmMotion":false})";
    for (const auto& c : {Case{"", true, true, true}, Case{"", false, false, true}, Case{older, true, true, true},
                          Case{older, false, false, true}, Case{kept, true, false, false}}) {
        SCOPED_TRACE(c.file.empty() ? "first start" : c.file);
        TempDir data;
        if (!c.file.empty()) data.write("savedData.txt", c.file);
        int asked = 0;
        ScenarioOptions options;
        options.desktopCalmMotion = [&asked, desktop = c.desktopCalm] {
            ++asked;
            return desktop;
        };
        Scenario scenario(options, data.path());
        scenario.stepMs(1500);
        EXPECT_EQ(scenario.game().savedData.calmMotion, c.calm);
        EXPECT_EQ(asked > 0, c.asked);
        if (c.file == older) {
            EXPECT_FALSE(scenario.game().savedData.enableSounds) << "the older file's own switches hold";
        }
        std::string saved = settingsFile(scenario);
        EXPECT_NE(saved.find(std::string("\"calmMotion\":") + (c.calm ? "true" : "false")), std::string::npos) << saved;
        for (const char* key : {"enableSounds", "enableMusic", "enablePromo", "showPopupAt", "appOpenNum"})
            EXPECT_NE(saved.find(std::string("\"") + key + "\""), std::string::npos) << key;
    }
}

}  // namespace

namespace {

// The loudness each call of the journal left a channel at when a sound started on it.
std::map<int, std::vector<double>> loudnessAtPlays(Scenario& scenario) {
    std::map<int, double> volume;
    std::map<int, std::vector<double>> atPlays;
    for (const auto& entry : scenario.rt().audio().journal()) {
        using Action = engine::AudioJournalEntry::Action;
        if (entry.action == Action::volume) volume[entry.channel] = entry.volume;
        if (entry.action == Action::play) atPlays[entry.channel].push_back(volume.contains(entry.channel) ? volume[entry.channel] : 1);
    }
    return atPlays;
}

// Every loudness but silence a channel was set to: music starts, then takes its loudness.
std::vector<double> loudnessSet(Scenario& scenario, int first, int last) {
    std::vector<double> levels;
    for (const auto& entry : scenario.rt().audio().journal())
        if (entry.action == engine::AudioJournalEntry::Action::volume && entry.channel >= first && entry.channel <= last &&
            entry.volume != 0)
            levels.push_back(entry.volume);
    return levels;
}

bool allAre(const std::vector<double>& levels, double level) {
    return !levels.empty() && std::all_of(levels.begin(), levels.end(), [level](double l) { return l == level; });
}

// Music, effects and voices each play at the loudness the settings give them, through the menus and a
// whole level: the menu and level music, the click and the card flips, the title voice, the instructions
// and the card words.
TEST(Loudness, MusicSoundsAndVoicesEachPlayAtTheirOwn) {
    TempDir data;
    data.write("savedData.txt", R"({"enableSounds":true,"enableMusic":true,"enablePromo":true,"showPopupAt":0,"appOpenNum":0,)"
                                R"("musicVolume":0.25,"soundsVolume":0.5,"voicesVolume":0.75})");
    Scenario scenario(ScenarioOptions{}, data.path());
    auto& game = scenario.game();
    autoplay::MenuPlayer menus(game, 3);
    std::unique_ptr<autoplay::Bot> bot;
    ASSERT_TRUE(scenario.stepUntil([&] {
        if (!bot && game.screenState.currentState == core::Screen::game)
            bot = std::make_unique<autoplay::Bot>(game, autoplay::knownStrategies(), autoplay::BotOptions{.seed = 4});
        return game.levelRun.endOfGame;
    }, 600000, "level 1's close"));
    auto levels = loudnessAtPlays(scenario);
    EXPECT_TRUE(allAre(loudnessSet(scenario, 1, 1), 0.25)) << "menu music";
    EXPECT_TRUE(allAre(loudnessSet(scenario, 2, 5), 0.25)) << "level music";
    EXPECT_TRUE(allAre(levels[8], 0.5)) << "the click";
    EXPECT_TRUE(allAre(levels[14], 0.5)) << "card flips";
    EXPECT_TRUE(allAre(levels[7], 0.75)) << "the title voice";
    EXPECT_TRUE(allAre(levels[13], 0.75)) << "the level introduction";
    std::vector<double> words = levels[18];
    EXPECT_NE(std::find(words.begin(), words.end(), 0.75), words.end()) << "card words";
}

// The stores whose carousel clicks through the short-sound player click at the sounds' loudness too.
TEST(Loudness, TheShortClickOfTheStoreBuildsFollowsTheSounds) {
    TempDir data;
    data.write("savedData.txt", R"({"enableSounds":true,"enableMusic":true,"enablePromo":true,"showPopupAt":0,"appOpenNum":0,)"
                                R"("soundsVolume":0.5})");
    ScenarioOptions options;
    options.profile.store = core::Store::googlePlay;
    Scenario scenario(options, data.path());
    auto& game = scenario.game();
    autoplay::MenuPlayer menus(game, 3);
    ASSERT_TRUE(scenario.stepUntil([&] { return game.screenState.currentState == core::Screen::game; }, 60000, "a level"));
    auto clicks = scenario.journalOf(engine::AudioJournalEntry::Action::playShort);
    ASSERT_FALSE(clicks.empty());
    for (const auto& click : clicks) EXPECT_EQ(click.volume, 0.5) << click.sound;
}

// A settings file from before the loudness keys keeps everything at full loudness, as it always played.
TEST(Loudness, AnOlderFileKeepsFullLoudness) {
    TempDir data;
    data.write("savedData.txt", R"({"enableSounds":true,"enableMusic":true,"enablePromo":true,"showPopupAt":0,"appOpenNum":2})");
    Scenario scenario(ScenarioOptions{}, data.path());
    scenario.stepMs(4000);
    const auto& saved = scenario.game().savedData;
    EXPECT_EQ(saved.musicVolume, 1);
    EXPECT_EQ(saved.soundsVolume, 1);
    EXPECT_EQ(saved.voicesVolume, 1);
    EXPECT_EQ(saved.appOpenNum, 3);
    auto levels = loudnessAtPlays(scenario);
    EXPECT_TRUE(allAre(levels[7], 1)) << "the title voice";
}

}  // namespace
