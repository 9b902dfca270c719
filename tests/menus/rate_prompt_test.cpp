#include <gtest/gtest.h>

#include "menus/alert_link.h"
#include "menus/store_links.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Scenario;
using testing_support::ScenarioOptions;

ScenarioOptions withStore(core::Store store) {
    ScenarioOptions options;
    options.profile.store = store;
    return options;
}

// Twenty starts of the app on one data folder with a prompt due every `frequency` starts, three times at
// most, each prompt answered with one button: the counters live in the settings file from start to start.
TEST(RatePrompt, TwentyStartsShowThePromptWhenDueUntilItIsAnsweredOrSpent) {
    constexpr int remindLater = 2, noThanks = 1, rate = 3;
    struct Case {
        int frequency;
        int answer;
        std::vector<int> shownOn;
        int appOpenNum;  // after the twentieth start
        std::size_t storePagesOpened;
    };
    for (const auto& c : std::vector<Case>{{5, remindLater, {5, 10, 15}, 20, 0},
                                           {5, noThanks, {5}, 31, 0},
                                           {5, rate, {5}, 31, 0},  // a touch build opens nothing without the gate
                                           {0, rate, {}, 20, 0}}) {
        SCOPED_TRACE(testing::Message() << "frequency " << c.frequency << ", answer " << c.answer);
        testing_support::TempDir data;
        std::vector<int> shown;
        std::size_t opened = 0;
        for (int start = 1; start <= 20; ++start) {
            Scenario scenario(withStore(core::Store::iTunes), data.path());
            core::Game& game = scenario.game();
            game.settings.alertLinkValues.frequency = c.frequency;
            game.settings.alertLinkValues.iterations = 3;
            game.settings.rateURL = "https://store.invalid/rate";  // a build with a page to rate on
            // Counters that would make a prompt due at once, were there any prompting.
            if (c.frequency == 0 && start == 1) game.savedData.showPopupAt = 1;
            scenario.stepMs(1200);
            if (const auto& alert = scenario.rt().pendingAlert()) {
                shown.push_back(start);
                EXPECT_EQ(alert->buttons, (std::vector<std::string>{"No thanks", "Remind me later", "Rate 5 stars"}));
                EXPECT_EQ(alert->message, "Help spread the word by rating us 5 stars!");
                scenario.rt().answerAlert(c.answer);
                scenario.stepFrames(1);
            }
            opened += scenario.rt().openedUrls().size();
        }
        EXPECT_EQ(shown, c.shownOn);
        EXPECT_EQ(opened, c.storePagesOpened);
        Scenario last(withStore(core::Store::iTunes), data.path());
        EXPECT_EQ(last.game().savedData.appOpenNum, c.appOpenNum);
    }
}

// On a remote build (where the prompt may open the store) rating opens the page once and ends the prompting.
TEST(RatePrompt, RatingOpensTheStorePageOnceAndEndsThePrompting) {
    Scenario scenario(withStore(core::Store::ouya));
    scenario.stepMs(1200);
    core::Game& game = scenario.game();
    core::AlertLinkValues values;
    values.frequency = 2;
    values.iterations = 2;
    menus::alertLinkNew(game, values, "https://store.invalid/rate?id=1");
    menus::alertLinkNew(game, values, "https://store.invalid/rate?id=1");
    ASSERT_TRUE(scenario.rt().pendingAlert());
    scenario.rt().answerAlert(3);
    scenario.stepFrames(1);
    ASSERT_EQ(scenario.rt().openedUrls().size(), 1u);
    EXPECT_EQ(scenario.rt().openedUrls()[0], "https://store.invalid/rate?id=1");
    EXPECT_EQ(game.savedData.appOpenNum, 5);
    for (int i = 0; i < 10; ++i) menus::alertLinkNew(game, values, "u");
    EXPECT_FALSE(scenario.rt().pendingAlert());
}

// Keeps the prompt settings as loaded, unlike the tests above: the start is counted although no
// prompt gets scheduled.
TEST(RatePrompt, ThisBuildNeverPromptsButCountsEveryStart) {
    Scenario scenario;
    scenario.stepMs(1200);
    EXPECT_FALSE(scenario.rt().pendingAlert());
    EXPECT_EQ(scenario.game().savedData.appOpenNum, 1);
    EXPECT_EQ(scenario.game().savedData.showPopupAt, 0);
}

TEST(StoreLinks, AffiliateSuffixFollowsTheStore) {
    struct Case {
        core::Store store;
        const char* expected;
    };
    for (Case c : {Case{core::Store::googlePlay, "https://s/app"}, Case{core::Store::amazon, "https://s/app"},
                   Case{core::Store::iTunes, "https://s/app?at=hayloft&ct=game"}, Case{core::Store::ouya, "https://s/app"},
                   Case{core::Store::samsung, "https://s/app"}, Case{core::Store::amazonFireTV, "https://s/app"}}) {
        Scenario scenario(withStore(c.store));
        scenario.stepMs(1200);
        EXPECT_EQ(menus::storeLinkWithAffiliate(scenario.game(), "https://s/app"), c.expected) << c.store;
    }
}

TEST(StoreLinks, ACountryEntryWinsOverTheDefault) {
    Scenario scenario(withStore(core::Store::iTunes));
    scenario.stepMs(1200);
    scenario.game().settings.appStore->affiliates["US"] = "&at=us";
    menus::openAppStoreURL(scenario.game(), "https://s/app");
    EXPECT_EQ(scenario.rt().openedUrls().back(), "https://s/app?at=us");
}

// The suffix's parameters begin the link's query when it has none, and join it with "&" when it has one.
TEST(StoreLinks, TheSuffixJoinsTheLinksQuery) {
    struct Case {
        const char* link;
        const char* suffix;
        const char* opened;
    };
    Scenario scenario(withStore(core::Store::iTunes));
    scenario.stepMs(1200);
    for (Case c : {Case{"https://s/app", "&at=us", "https://s/app?at=us"},
                   Case{"https://s/app?id=7", "&at=us", "https://s/app?id=7&at=us"},
                   Case{"https://s/app?id=7", "?at=us", "https://s/app?id=7&at=us"},
                   Case{"https://s/app", "at=us", "https://s/app?at=us"},
                   Case{"https://s/app?", "&at=us", "https://s/app?at=us"},
                   Case{"https://s/app?id=7", "", "https://s/app?id=7"}}) {
        scenario.game().settings.appStore->affiliates["US"] = c.suffix;
        EXPECT_EQ(menus::storeLinkWithAffiliate(scenario.game(), c.link), c.opened) << c.link << " + " << c.suffix;
    }
}

}  // namespace
