#include <gtest/gtest.h>

#include "menus/alert_link.h"
#include "menus/store_links.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;
using testing_support::ScenarioOptions;

ScenarioOptions withStore(const std::string& store) {
    ScenarioOptions options;
    options.profile.store = store;
    return options;
}

// Runs starts 1..count of the app, answering every prompt with the given button; returns the starts
// on which the prompt appeared.
std::vector<int> promptedStarts(int count, int answer) {
    Scenario scenario;
    core::AlertLinkValues values;
    values.frequency = 5;
    values.iterations = 3;
    core::Game& game = scenario.game();
    game.savedData.appOpenNum = 0;
    game.savedData.showPopupAt = 0;
    std::vector<int> shown;
    for (int start = 1; start <= count; ++start) {
        menus::alertLinkNew(game, values, "https://example.org/rate");
        if (scenario.rt().pendingAlert()) {
            shown.push_back(start);
            const auto& alert = *scenario.rt().pendingAlert();
            EXPECT_EQ(alert.buttons, (std::vector<std::string>{"No thanks", "Remind me later", "Rate 5 stars"}));
            scenario.rt().answerAlert(answer);
            scenario.stepFrames(1);
        }
    }
    return shown;
}

TEST(RatePrompt, RemindMeLaterComesBackUntilTheLimit) {
    EXPECT_EQ(promptedStarts(30, 2), (std::vector<int>{5, 10, 15}));
}

TEST(RatePrompt, NoThanksEndsThePromptingForGood) { EXPECT_EQ(promptedStarts(30, 1), (std::vector<int>{5})); }

// On a remote build (where the prompt may open the store) rating opens the page once and ends the prompting.
TEST(RatePrompt, RatingOpensTheStorePageOnceAndEndsThePrompting) {
    Scenario scenario(withStore("Ouya"));
    scenario.stepMs(1200);
    core::Game& game = scenario.game();
    core::AlertLinkValues values;
    values.frequency = 2;
    values.iterations = 2;
    menus::alertLinkNew(game, values, "https://example.org/rate?id=1");
    menus::alertLinkNew(game, values, "https://example.org/rate?id=1");
    ASSERT_TRUE(scenario.rt().pendingAlert());
    scenario.rt().answerAlert(3);
    scenario.stepFrames(1);
    ASSERT_EQ(scenario.rt().openedUrls().size(), 1u);
    EXPECT_EQ(scenario.rt().openedUrls()[0], "https://example.org/rate?id=1");
    EXPECT_EQ(game.savedData.appOpenNum, 5);
    for (int i = 0; i < 10; ++i) menus::alertLinkNew(game, values, "u");
    EXPECT_FALSE(scenario.rt().pendingAlert());
}

TEST(RatePrompt, ThisBuildNeverPromptsButCountsEveryStart) {
    Scenario scenario;
    scenario.stepMs(1200);
    EXPECT_FALSE(scenario.rt().pendingAlert());
    EXPECT_EQ(scenario.game().savedData.appOpenNum, 1);
    EXPECT_EQ(scenario.game().savedData.showPopupAt, 0);
}

TEST(StoreLinks, AffiliateSuffixFollowsTheStore) {
    struct Case {
        const char* store;
        const char* expected;
    };
    for (Case c : {Case{"Google Play", "https://s/app"}, Case{"Amazon", "https://s/app"},
                   Case{"iTunes", "https://s/app&at=hayloft&ct=game"}, Case{"Ouya", "https://s/app"},
                   Case{"Samsung", "https://s/app"}, Case{"Amazon FTV", "https://s/app"}}) {
        Scenario scenario(withStore(c.store));
        scenario.stepMs(1200);
        EXPECT_EQ(menus::storeLinkWithAffiliate(scenario.game(), "https://s/app"), c.expected) << c.store;
    }
}

TEST(StoreLinks, ACountryEntryWinsOverTheDefault) {
    Scenario scenario(withStore("iTunes"));
    scenario.stepMs(1200);
    scenario.game().settings.appStore->affiliates["US"] = "&at=us";
    menus::openAppStoreURL(scenario.game(), "https://s/app");
    EXPECT_EQ(scenario.rt().openedUrls().back(), "https://s/app&at=us");
}

}  // namespace
