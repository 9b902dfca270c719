#include "menu_fixture.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "menus/store_links.h"

namespace menu_tests {
namespace {

using engine::AudioJournalEntry;
using engine::TouchPhase;

void openParentsMenu(Menus& menus) {
    const auto& button = *menus.game().menus.title.forParentsButton;
    menus.touch(TouchPhase::began, button.x, button.y);
    menus.scenario().stepMs(3100);
    menus.touch(TouchPhase::ended, button.x, button.y);
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open(); }, 2000));
    menus.scenario().stepMs(500);
}

std::string settingsFile(Menus& menus) {
    std::ifstream in(menus.scenario().dataDir() / "savedData.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t clicksSince(Menus& menus, double from) {
    std::size_t clicks = 0;
    for (const auto& play : menus.scenario().journalOf(AudioJournalEntry::Action::play, 8)) clicks += play.time >= from ? 1 : 0;
    return clicks;
}

// Each switch writes the settings file at once; sounds off clicks and sounds on does not; the music goes
// silent at once and comes back without starting over; the switches hold after a restart.
TEST(ParentsMenu, SwitchesActAtOnceAndSurviveARestart) {
    Menus menus;
    openParentsMenu(menus);
    ASSERT_EQ(menus.state(), core::Screen::parentsMenu);

    double from = menus.now();
    ASSERT_TRUE(menus.scenario().tapNamed("soundOn").missed.empty());
    EXPECT_EQ(clicksSince(menus, from), 1u);
    EXPECT_NE(settingsFile(menus).find("\"enableSounds\":false"), std::string::npos) << settingsFile(menus);
    from = menus.now();
    ASSERT_TRUE(menus.scenario().tapNamed("soundOff").missed.empty());
    EXPECT_EQ(clicksSince(menus, from), 0u);
    EXPECT_TRUE(menus.game().savedData.enableSounds);

    auto musicPlays = menus.scenario().journalOf(AudioJournalEntry::Action::play, 1).size();
    ASSERT_TRUE(menus.scenario().tapNamed("musicOn").missed.empty());
    EXPECT_EQ(menus.scenario().rt().audio().volume(1), 0);
    EXPECT_TRUE(menus.scenario().rt().audio().isPlaying(1));
    ASSERT_TRUE(menus.scenario().tapNamed("musicOff").missed.empty());
    EXPECT_EQ(menus.scenario().rt().audio().volume(1), 1);
    EXPECT_EQ(menus.scenario().journalOf(AudioJournalEntry::Action::play, 1).size(), musicPlays) << "not restarted";

    ASSERT_TRUE(menus.scenario().tapNamed("musicOn").missed.empty());
    ASSERT_TRUE(menus.scenario().tapNamed("soundOn").missed.empty());
    EXPECT_NE(settingsFile(menus).find("\"enableMusic\":false"), std::string::npos);

    Menus restarted(storeProfile(core::Store::desktop), menus.scenario().dataDir());
    EXPECT_FALSE(restarted.game().savedData.enableSounds);
    EXPECT_FALSE(restarted.game().savedData.enableMusic);
    EXPECT_EQ(restarted.scenario().rt().audio().volume(1), 0);
    EXPECT_TRUE(restarted.scenario().journalOf(AudioJournalEntry::Action::play, 7).empty()) << "no greeting";
}

// Calm motion is off at first on a desktop that asks for nothing; its switch turns it on at once, and it
// is kept with the settings.
TEST(ParentsMenu, TheCalmMotionSwitchIsKept) {
    Menus menus;
    openParentsMenu(menus);
    EXPECT_FALSE(menus.game().savedData.calmMotion);
    ASSERT_TRUE(menus.scenario().tapNamed("calmOff").missed.empty());
    EXPECT_TRUE(menus.game().savedData.calmMotion);
    EXPECT_NE(settingsFile(menus).find("\"calmMotion\":true"), std::string::npos) << settingsFile(menus);
    Menus restarted(storeProfile(core::Store::desktop), menus.scenario().dataDir());
    EXPECT_TRUE(restarted.game().savedData.calmMotion);
    EXPECT_EQ(restarted.game().menus.parents.calmOnButton->alpha, 1);
}

// A loudness bar sets its row's loudness at once and writes it: the music playing now turns down, the
// voices' next sound plays at theirs; the loudness holds after a restart.
TEST(ParentsMenu, TheLoudnessBarsSetEachLoudnessApart) {
    Menus menus;
    openParentsMenu(menus);
    ASSERT_TRUE(menus.scenario().tapNamed("musicLoudness2").missed.empty());
    EXPECT_DOUBLE_EQ(menus.scenario().rt().audio().volume(1), 2.0 / 3);
    ASSERT_TRUE(menus.scenario().tapNamed("voicesLoudness1").missed.empty());
    const auto& saved = menus.game().savedData;
    EXPECT_DOUBLE_EQ(saved.voicesVolume, 1.0 / 3);
    EXPECT_EQ(saved.soundsVolume, 1) << "the sounds keep theirs";
    EXPECT_NE(settingsFile(menus).find("\"voicesVolume\":0.333"), std::string::npos) << settingsFile(menus);
    Menus restarted(storeProfile(core::Store::desktop), menus.scenario().dataDir());
    EXPECT_DOUBLE_EQ(restarted.game().savedData.musicVolume, 2.0 / 3);
    EXPECT_DOUBLE_EQ(restarted.game().savedData.voicesVolume, 1.0 / 3);
    EXPECT_DOUBLE_EQ(restarted.scenario().rt().audio().volume(1), 2.0 / 3);
}

// The rows of the parents menu as drawn: each label with the height of the switch beside it.
struct MenuRow {
    std::string label;
    double y;
    bool operator==(const MenuRow&) const = default;
};

void PrintTo(const MenuRow& row, std::ostream* out) { *out << row.label << " at " << row.y; }

std::vector<MenuRow> rowsOf(core::Game& game) {
    const auto& menu = game.menus.parents;
    std::vector<MenuRow> rows;
    for (const auto& label : menu.labels) rows.push_back({label->text(), label->y});
    return rows;
}

// What each build offers: the for-parents button and promotion panel on touch builds, the rate button where
// there is a store to rate in, and 14 carousel items or 15 with the promotional one. The menu's rows are
// only those with a switch, centred on the stripes one spacing apart, each label beside its switch.
TEST(ParentsMenu, EachBuildOffersItsOwnButtonsRowsAndItems) {
    struct Case {
        core::Store store;
        bool storePages, promo;
        bool parentsButton, rateButton, promoPanel;
        std::size_t items;
    };
    const std::vector<Case> cases{
        {core::Store::desktop, true, true, true, false, false, 14},     {core::Store::googlePlay, true, true, true, true, true, 15},
        {core::Store::googlePlay, true, false, true, true, false, 14}, {core::Store::iTunes, true, true, true, true, true, 15},
        {core::Store::samsung, true, true, true, false, true, 15},      {core::Store::amazon, true, true, true, true, true, 14},
        {core::Store::amazonFireTV, true, true, false, true, false, 15},  {core::Store::ouya, true, true, false, true, false, 14},
        {core::Store::ouya, true, false, false, true, false, 14},       {core::Store::googlePlay, false, true, true, false, false, 14},
        {core::Store::iTunes, false, true, true, false, false, 14},     {core::Store::desktop, false, true, true, false, false, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(core::storeName(c.store) + std::string(c.storePages ? " with store pages" : " as shipped") +
                     (c.promo ? ", promo on" : ", promo off"));
        testing_support::TempDir data;
        {
            std::ofstream out(data.path() / "savedData.txt");
            out << R"({"enableSounds":true,"enableMusic":true,"enablePromo":)" << (c.promo ? "true" : "false")
                << R"(,"showPopupAt":0,"appOpenNum":0})";
        }
        auto options = storeProfile(c.store);
        Menus menus(c.storePages ? withStorePages(options) : options, data.path());
        auto& game = menus.game();
        EXPECT_EQ(game.menus.title.forParentsButton->alpha > 0.5, c.parentsButton);
        EXPECT_EQ(static_cast<bool>(game.menus.parents.rateAppButton), c.rateButton);
        EXPECT_EQ(game.menus.title.promo->alpha > 0.5, c.promoPanel);
        EXPECT_EQ(game.menus.carousel.items.size(), c.items);
        const double stripes = game.screen.halfH - 25;
        const auto& parents = game.menus.parents;
        EXPECT_EQ(parents.privacyPolicyButton->y, stripes + 173);
        // The promotion is offered wherever there is something to promote, switched on or off.
        const bool promoRow = c.storePages && c.store != core::Store::desktop;
        // Four rows and more stand closer than three, on taller stripes.
        std::vector<MenuRow> expected =
            promoRow ? std::vector<MenuRow>{{"Music", stripes - 56}, {"Sounds", stripes - 28}, {"Voices", stripes},
                                            {"Calm motion", stripes + 28}, {"Promotion", stripes + 56}}
                     : std::vector<MenuRow>{{"Music", stripes - 42}, {"Sounds", stripes - 14}, {"Voices", stripes + 14},
                                            {"Calm motion", stripes + 42}};
        EXPECT_EQ(rowsOf(game), expected);
        EXPECT_EQ(parents.musicOnButton->y, expected[0].y);
        EXPECT_EQ(parents.soundOffButton->y, expected[1].y);
        EXPECT_EQ(static_cast<bool>(parents.promoOnButton), promoRow);
        EXPECT_EQ(parents.calmOnButton->y, expected[3].y);
        if (promoRow) {
            EXPECT_EQ(parents.promoOffButton->y, expected[4].y);
        }
        EXPECT_EQ(parents.loudnessBars.size(), 9u) << "three bars for each of the music, the sounds and the voices";
    }
}

// The privacy link opens the page installed with the game; the rate button's link takes the store's suffix.
TEST(ParentsMenu, TheLinkButtonsOpenTheirPages) {
    Menus menus(withStorePages(storeProfile(core::Store::iTunes)));
    openParentsMenu(menus);
    ASSERT_TRUE(menus.scenario().tapNamed("privacyPolicy").missed.empty());
    menus.scenario().stepMs(200);
    ASSERT_TRUE(menus.scenario().tapNamed("rateApp").missed.empty());
    const auto& opened = menus.scenario().rt().openedUrls();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], menus::pageAddress(menus.game(), "privacy.html"));
    EXPECT_TRUE(opened[0].starts_with("file:///")) << opened[0];
    EXPECT_EQ(opened[1], menus.game().settings.rateURL + "?at=hayloft&ct=game");
}

// Back during a level: the level's music fades over a second, the menu music returns, nothing is saved, and
// the carousel is back with the same character.
TEST(ParentsMenu, BackDuringALevelFadesItsMusicAndSavesNothing) {
    Menus menus;
    menus.toCarousel();
    menus.tapCentre();
    ASSERT_TRUE(menus.stepUntil([&] { return menus.game().levelRun.gameBackground.alive(); }, 10000));
    menus.scenario().stepMs(1000);
    auto levelFile = [&] {
        std::ifstream in(menus.scenario().dataDir() / "levelData.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::string before = levelFile();
    menus.game().screenState.buttonsActive = true;  // as a game opens it once its cards are in
    double pressed = menus.now() + engine::Runtime::frameMs;
    menus.scenario().pressKey("escape");
    EXPECT_EQ(menus.state(), core::Screen::select);
    bool faded = false;
    for (const auto& fade : menus.scenario().journalOf(AudioJournalEntry::Action::fade, 2))
        faded = faded || (fade.volume == 0 && fade.ms == 1000 && fade.time >= pressed - 1);
    EXPECT_TRUE(faded);
    menus.scenario().stepMs(1100);
    auto plays = menus.scenario().journalOf(AudioJournalEntry::Action::play, 1);
    ASSERT_FALSE(plays.empty());
    EXPECT_NEAR(plays.back().time, pressed + 1000, 20);
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open(); }, 3000));
    EXPECT_EQ(levelFile(), before);
    EXPECT_EQ(menus.carousel().centredIndex, 0);
}

// With calm motion the parents' menu comes in from just beside its place, and goes by fading where it
// stands; without it, it slides in from past the right edge and back out there.
TEST(ParentsMenu, WithCalmMotionItFadesInAndOutInsteadOfSweepingAcross) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm);
        auto options = storeProfile(core::Store::desktop);
        options.desktopCalmMotion = [calm] { return calm; };
        Menus menus(options);
        ASSERT_EQ(menus.game().savedData.calmMotion, calm);
        const auto& group = menus.game().layers.parentsMenuGroup;
        const auto& button = *menus.game().menus.title.forParentsButton;
        menus.touch(engine::TouchPhase::began, button.x, button.y);
        double farthest = 0;
        ASSERT_TRUE(menus.stepUntil([&] {
            if (group->alpha > 0) farthest = std::max(farthest, std::abs(group->x));
            return menus.open() && menus.state() == core::Screen::parentsMenu;
        }));
        menus.touch(engine::TouchPhase::ended, button.x, button.y);
        menus.scenario().stepMs(1500);
        EXPECT_NEAR(group->x, 0, 1e-6);
        if (calm) {
            EXPECT_LE(farthest, 24);
        } else {
            EXPECT_GT(farthest, 300);
        }
        ASSERT_TRUE(menus.scenario().tapNamed("back").missed.empty());
        double leftMost = 0;
        menus.stepUntil([&] {
            if (group->alpha > 0) leftMost = std::max(leftMost, std::abs(group->x));
            return group->alpha == 0;
        });
        EXPECT_EQ(leftMost > 24, !calm) << "out across the screen only without calm motion";
    }
}

}  // namespace
}  // namespace menu_tests
