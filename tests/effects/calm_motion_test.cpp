#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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
        return game.levelRun.endOfGame && game.celebration.balloons.empty();
    }, 600000, "level 1's close");
    seen.bursts = game.particles.burstCounter;
    for (const auto& play : scenario.journalOf(engine::AudioJournalEntry::Action::play))
        seen.pops += play.channel == 26 || play.channel == 27 ? 1 : 0;
    return seen;
}

// With calm motion on, a whole level throws no particle (no confetti rain, no stars from right cards or
// from balloons) and no picked card rocks; the balloons still pop with their sound. Without it, all of
// that moves as before.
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
