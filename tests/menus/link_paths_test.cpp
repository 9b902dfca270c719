#include "menu_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "content/records.h"
#include "menus/carousel.h"
#include "menus/store_links.h"

namespace menu_tests {
namespace {

using engine::TouchPhase;

const std::vector<std::string>& opened(Menus& menus) { return menus.scenario().rt().openedUrls(); }

// A press held on one point for the given time, then let go.
void holdAt(Menus& menus, double x, double y, double ms) {
    menus.touch(TouchPhase::began, x, y);
    menus.scenario().stepMs(ms);
    menus.touch(TouchPhase::ended, x, y);
    menus.scenario().stepMs(100);
}

void holdObject(Menus& menus, const engine::Ref<engine::DisplayObject>& object, double ms) {
    auto centre = object->contentBounds().center();
    holdAt(menus, centre.x, centre.y, ms);
}

void holdPromoPanel(Menus& menus, double ms) { holdObject(menus, menus.game().menus.title.promo, ms); }

void centrePromotionalItem(Menus& menus) {
    menus.toCarousel();
    auto index = menus::itemOfLevel(menus.game(), core::Carousel::selectableChar);
    ASSERT_TRUE(index) << "this build shows no promotional item";
    menus.carousel().itemIndex = *index;
    ASSERT_TRUE(menus.stepUntil([&] { return menus.carousel().centredIndex == *index; }));
    menus.scenario().stepMs(1000);
}

void holdCarouselCentre(Menus& menus, double ms) { holdAt(menus, menus.game().screen.halfW, menus.game().screen.halfH, ms); }

// Tries a link button of the parents menu after pressing the for-parents button for the given time:
// short of the hold the menu stays shut, so the button lies off screen and a tap on it opens nothing.
void parentsMenuButton(Menus& menus, const std::string& name, double ms) {
    holdObject(menus, menus.game().menus.title.forParentsButton, ms);
    menus.stepUntil([&] { return menus.open(); }, 2000);
    menus.scenario().stepMs(500);
    const auto& parents = menus.game().menus.parents;
    const auto& target = name == "privacyPolicy" ? parents.privacyPolicyButton : parents.rateAppButton;
    ASSERT_TRUE(target);
    menus.scenario().tapObject(target);
    menus.scenario().stepMs(100);
}

// The rate prompt made due on this start, answered with "Rate 5 stars".
std::unique_ptr<Menus> rateAnswered(core::Store store) {
    auto options = withStorePages(storeProfile(store));
    options.start = false;
    auto menus = std::make_unique<Menus>(options);
    menus->scenario().start();
    // The prompt is counted once the logo is in, after the record is taken from the content.
    menus->game().settings.alertLinkValues.frequency = 1;
    EXPECT_TRUE(menus->stepUntil([&] { return menus->scenario().rt().pendingAlert().has_value(); }, 4000));
    menus->scenario().rt().answerAlert(3);
    menus->scenario().stepMs(4000);
    return menus;
}

// The address from the loaded settings record and whether it is a store page (which takes the suffix).
struct Address {
    std::string url;
    bool storePage = true;
};

std::string suffixFor(const core::SettingsRecord& record, core::Store store) {
    if (store == core::Store::iTunes) return record.iTunes.affiliates.at("default");
    if (store == core::Store::googlePlay || store == core::Store::amazon) return record.googlePlay.affiliates.at("default");
    return "";
}

// A store page with the store's suffix: its parameters begin the page's query, or join the one it has.
std::string withSuffix(const std::string& page, const core::SettingsRecord& record, core::Store store) {
    std::string suffix = suffixFor(record, store);
    if (!suffix.empty() && suffix.front() == '&') suffix.erase(0, 1);
    if (suffix.empty()) return page;
    return page + (page.find('?') == std::string::npos ? "?" : "&") + suffix;
}

// The privacy page shipped with the game, as the link opener is given it.
std::string privacyPage() {
    return "file://" + std::filesystem::absolute(std::string(HAYLOFT_RESOURCE_DIR) + "/privacy.html").generic_string();
}

// Every address the settings record holds, each as the game may open it on this store.
std::vector<std::string> openableAddresses(const core::SettingsRecord& record, core::Store store) {
    std::vector<std::string> addresses{privacyPage()};
    std::vector<std::string> storePages{record.rateURL, record.bramblebyURL};
    for (const auto& [family, link] : record.promoLinks) storePages.push_back(link);
    for (const auto& page : storePages) addresses.push_back(withSuffix(page, record, store));
    return addresses;
}

struct LinkPath {
    const char* path;
    core::Store store;
    // Runs the path; gated says whether the parental hold is given its full time.
    std::function<void(Menus&, bool gated)> run;
    // The link the gated run opens, from the loaded record; none when the path stays shut on this build.
    std::function<std::optional<Address>(const core::SettingsRecord&, core::Store store)> expected;
};

std::optional<Address> promoLink(const core::SettingsRecord& record, core::Store store) {
    return Address{record.promoLinks.at(store)};
}

constexpr double shortHold = 2900;
constexpr double fullHold = 3100;

const std::vector<LinkPath>& linkPaths() {
    static const std::vector<LinkPath> paths{
        {"title promotion panel, held", core::Store::googlePlay,
         [](Menus& m, bool gated) { holdPromoPanel(m, gated ? fullHold : shortHold); }, promoLink},
        {"title promotion panel, held", core::Store::amazon,
         [](Menus& m, bool gated) { holdPromoPanel(m, gated ? fullHold : shortHold); }, promoLink},
        {"title promotion panel, held", core::Store::iTunes,
         [](Menus& m, bool gated) { holdPromoPanel(m, gated ? fullHold : shortHold); }, promoLink},
        {"carousel promotional item, held", core::Store::googlePlay,
         [](Menus& m, bool gated) {
             centrePromotionalItem(m);
             holdCarouselCentre(m, gated ? fullHold : shortHold);
         },
         promoLink},
        {"carousel promotional item, held", core::Store::iTunes,
         [](Menus& m, bool gated) {
             centrePromotionalItem(m);
             holdCarouselCentre(m, gated ? fullHold : shortHold);
         },
         promoLink},
        {"parents menu privacy button", core::Store::iTunes,
         [](Menus& m, bool gated) { parentsMenuButton(m, "privacyPolicy", gated ? fullHold : shortHold); },
         [](const core::SettingsRecord&, core::Store) { return std::optional<Address>(Address{privacyPage(), false}); }},
        {"parents menu rate button", core::Store::iTunes,
         [](Menus& m, bool gated) { parentsMenuButton(m, "rateApp", gated ? fullHold : shortHold); },
         [](const core::SettingsRecord& r, core::Store) { return std::optional<Address>(Address{r.rateURL}); }},
        {"parents menu rate button", core::Store::googlePlay,
         [](Menus& m, bool gated) { parentsMenuButton(m, "rateApp", gated ? fullHold : shortHold); },
         [](const core::SettingsRecord& r, core::Store) { return std::optional<Address>(Address{r.rateURL}); }},
        // An alert answer is no hold: on a touch build the prompt's store link stays shut.
        {"rate prompt, \"Rate 5 stars\"", core::Store::iTunes, {},
         [](const core::SettingsRecord&, core::Store) { return std::optional<Address>(); }},
        {"rate prompt, \"Rate 5 stars\"", core::Store::googlePlay, {},
         [](const core::SettingsRecord&, core::Store) { return std::optional<Address>(); }},
    };
    return paths;
}

// Every way out of the game on a touch build: short of the parental hold nothing opens; with it, exactly the
// record's address with the store's suffix (none for the privacy page). The rate prompt never opens on touch.
TEST(LinkPaths, OnTouchBuildsEveryLinkWaitsForTheParentalHold) {
    for (const auto& row : linkPaths()) {
        SCOPED_TRACE(std::string(row.path) + " on " + core::storeName(row.store));
        if (row.run) {
            Menus shortOfIt(withStorePages(storeProfile(row.store)));
            row.run(shortOfIt, false);
            EXPECT_TRUE(opened(shortOfIt).empty()) << "opened without the hold: " << opened(shortOfIt).front();
            Menus held(withStorePages(storeProfile(row.store)));
            row.run(held, true);
            const auto& record = held.game().settings;
            auto want = row.expected(record, row.store);
            ASSERT_TRUE(want);
            std::string url = want->storePage ? withSuffix(want->url, record, row.store) : want->url;
            EXPECT_EQ(opened(held), std::vector<std::string>{url});
            auto every = openableAddresses(record, row.store);
            EXPECT_NE(std::find(every.begin(), every.end(), url), every.end());
        } else {
            auto answered = rateAnswered(row.store);
            EXPECT_TRUE(opened(*answered).empty()) << "the prompt opened " << opened(*answered).front();
            EXPECT_GT(answered->game().savedData.appOpenNum, 3) << "the answer still ends the prompting";
        }
    }
}

// Remote builds have no parents menu and no promotion: their only link is the rate prompt's, which opens the
// record's store page with that store's suffix when the user chooses to rate.
TEST(LinkPaths, OnRemoteBuildsTheRatePromptOpensTheStorePage) {
    for (core::Store store : {core::Store::ouya, core::Store::amazonFireTV}) {
        SCOPED_TRACE(store);
        auto answered = rateAnswered(store);
        const auto& record = answered->game().settings;
        EXPECT_EQ(opened(*answered), std::vector<std::string>{withSuffix(record.rateURL, record, store)});
    }
}

// The record the content loader reads is the one file that names the rate page.
TEST(LinkPaths, TheRatePageComesFromTheSettingsFile) {
    Menus menus;
    std::ifstream in(std::string(HAYLOFT_RESOURCE_DIR) + "/settings.json");
    std::stringstream text;
    text << in.rdbuf();
    std::smatch found;
    const std::string file = text.str();
    ASSERT_TRUE(std::regex_search(file, found, std::regex(R"re("rateURL"\s*:\s*"([^"]*)")re")));
    EXPECT_EQ(menus.game().settings.rateURL, found[1].str());
}

// The game as it ships names no store page: on every build nothing is promoted, nothing asks to be rated,
// and the only way out is the privacy page installed with the game.
TEST(LinkPaths, TheShippedSettingsOfferOnlyThePrivacyPage) {
    for (core::Store store : core::allStores()) {
        SCOPED_TRACE(store);
        Menus menus(storeProfile(store));
        auto& game = menus.game();
        EXPECT_FALSE(game.menus.parents.rateAppButton);
        EXPECT_FALSE(game.menus.parents.promoOnButton);
        EXPECT_FALSE(game.menus.title.promo && game.menus.title.promo->alpha > 0) << "a promotion panel is shown";
        EXPECT_FALSE(menus::itemOfLevel(game, core::Carousel::selectableChar)) << "a promotional item is in the row";
        auto due = storeProfile(store);
        due.settings = [](core::SettingsRecord& settings) { settings.alertLinkValues.frequency = 1; };
        testing_support::Scenario prompted(due);
        prompted.stepMs(3000);
        EXPECT_FALSE(prompted.rt().pendingAlert()) << "asked to rate with no page to rate on";
        EXPECT_EQ(prompted.game().savedData.appOpenNum, 1) << "the opening is counted all the same";
    }
    Menus menus;
    menus::openPrivacyPolicy(menus.game());
    ASSERT_EQ(opened(menus), std::vector<std::string>{privacyPage()});
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(HAYLOFT_RESOURCE_DIR) + "/privacy.html"));
    // A page the resources do not hold, or one outside them, is no address: nothing would open.
    EXPECT_EQ(menus::pageAddress(menus.game(), "missing.html"), "");
    EXPECT_EQ(menus::pageAddress(menus.game(), "../README.md"), "");
}

}  // namespace
}  // namespace menu_tests
