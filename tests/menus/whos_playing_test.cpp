#include "menu_fixture.h"

#include "app/input_script.h"
#include "app/script_player.h"
#include "content/channels.h"
#include "core/progress_file.h"
#include "support/family.h"
#include "support/reference_image.h"

namespace menu_tests {
namespace {

using core::Screen;
using testing_support::Scenario;
using testing_support::ScenarioOptions;
using testing_support::TempDir;

using Member = testing_support::FamilyMember;
using testing_support::writeFamily;

const std::vector<Member> eightChildren{{"Anna"}, {"Ben", 3}, {"Maximilian-Alexander"}, {"Ella Sophie Marie"},
                                        {"Zoë"}, {"Lu"}, {"Jo"}, {"Sam"}};

// A started game on a family's data folder, settled on the title with its input open.
class FamilyGame {
public:
    FamilyGame(const std::vector<Member>& members, ScenarioOptions options = storeProfile(core::Store::desktop),
               std::optional<std::string> childAsked = std::nullopt) {
        writeFamily(dir_, members);
        scenario_ = std::make_unique<Scenario>(testing_support::unstarted(options), dir_.path());
        game().childAsked = childAsked;
        scenario_->start();
        settleOn(Screen::title);
    }

    Scenario& scenario() { return *scenario_; }
    core::Game& game() { return scenario_->game(); }
    const TempDir& dir() const { return dir_; }
    Screen state() { return game().screenState.currentState; }
    core::WhosPlaying& picker() { return game().menus.whosPlaying; }

    void settleOn(Screen screen) {
        ASSERT_TRUE(scenario_->stepUntil([&] { return state() == screen && game().screenState.buttonsActive; }, 20000,
                                         std::string(core::screenName(screen))));
    }
    // Keys as a keyboard gives them, with their codes, so that the Fire TV's relay names them too.
    void press(const std::string& key) {
        static const std::map<std::string, int> codes{{"left", 37}, {"up", 38}, {"right", 39}, {"down", 40},
                                                      {"return", 13}, {"escape", 27}};
        scenario_->pressKey(key, codes.at(key));
    }
    void play() {
        if (game().isRemote()) return press("return");
        ASSERT_TRUE(scenario_->tapNamed("play").missed.empty());
    }
    void back() {
        if (game().isRemote()) return press("escape");
        ASSERT_TRUE(scenario_->tapNamed("back").missed.empty());
    }
    // The card the hand's fingertip points into, if any.
    std::optional<std::size_t> cardUnderHand() {
        const auto& hand = picker().hand;
        if (!hand || !hand->isShownOnScreen()) return std::nullopt;
        const engine::Bounds box = hand->contentBounds();
        const engine::Point tip{box.xMin + 10 * hand->xScale, box.yMin + 7 * hand->yScale};
        for (std::size_t i = 0; i < picker().cards.size(); ++i) {
            if (picker().cards[i]->contentBounds().contains(tip)) return i;
        }
        return std::nullopt;
    }

private:
    TempDir dir_;
    std::unique_ptr<Scenario> scenario_;
};

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
    return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin && inner.yMax <= outer.yMax;
}

engine::Bounds screenBounds(const core::Game& game) {
    const auto& s = game.screen;
    return {s.screenOriginX, s.screenOriginY, s.screenEdgeX, s.screenEdgeY, false};
}

// Play leads to the picker only in a family of two or more whose child the command line has not chosen;
// otherwise it leads to the carousel and Back from there to the title, as in a family of one.
TEST(WhosPlaying, PlayLeadsToThePickerOnlyWhereAChildIsStillToChoose) {
    struct Case {
        const char* what;
        std::vector<Member> family;
        std::optional<std::string> childAsked;
        bool picks;
        bool picture;
    };
    const Case cases[] = {
        {"one child", {{"Child 1"}}, std::nullopt, false, false},
        {"two children", {{"Anna"}, {"Ben", 3}}, std::nullopt, true, true},
        {"two children, one named on the command line", {{"Anna"}, {"Ben", 3}}, "Ben", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FamilyGame family(c.family, storeProfile(core::Store::desktop), c.childAsked);
        EXPECT_EQ(family.scenario().shownCount("playingChild"), c.picture ? 1u : 0u);
        family.play();
        const Screen next = c.picks ? Screen::whosPlaying : Screen::select;
        family.settleOn(next);
        EXPECT_EQ(family.scenario().shownCount("child2"), c.picks ? 1u : 0u);
        if (c.picks) continue;
        EXPECT_EQ(family.game().progress.levels[3].completed, c.childAsked.has_value()) << "the named child's progress plays";
        family.back();
        family.settleOn(Screen::title);
    }
}

// A touched card says the usual click, plays that child's progress on the carousel, and what the child
// then does is saved to their own file; the other child's file is not touched.
TEST(WhosPlaying, ATouchedCardPlaysThatChildAndSavesToTheirFileOnly) {
    FamilyGame family({{"Anna"}, {"Ben", 3}});
    const std::string annasFile = family.dir().read("levelData.txt");
    auto heard = family.scenario().journalCursor();
    family.play();
    family.settleOn(Screen::whosPlaying);
    auto voices = testing_support::only(heard.sinceLastLook(), engine::AudioJournalEntry::Action::play, content::channel::titleVoice);
    ASSERT_FALSE(voices.empty());
    EXPECT_EQ(voices.back().sound, "Audio/whosPlaying.mp3");
    auto& game = family.game();
    auto card = family.scenario().shown("child2");
    ASSERT_TRUE(card);
    EXPECT_TRUE(family.scenario().tapObject(card).takenBy(card));
    EXPECT_EQ(heard.soundsSinceLastLook(), std::vector<std::string>{"Audio/click.mp3"});
    family.settleOn(Screen::select);
    EXPECT_EQ(game.children.playing().name, "Ben");
    family.scenario().stepMs(1000);
    EXPECT_EQ(game.menus.carousel.star->alpha, 1) << "Ben finished the first level: its star shows";
    EXPECT_EQ(game.menus.carousel.items[4].eyelids->alpha, 1) << "Ben's fifth character still sleeps";

    // To the fifth character, and a tap wakes it.
    for (int step = 0; step < 4; ++step) {
        family.scenario().tap(game.screen.screenEdgeX - 30, game.screen.halfH);
        family.scenario().stepMs(900);
    }
    ASSERT_EQ(game.menus.carousel.centredIndex, 4);
    family.scenario().tap(game.screen.halfW, game.screen.halfH);
    family.scenario().stepMs(500);
    auto bens = core::decodeProgress(family.dir().read(core::progressFileOf(game.children.playing())));
    EXPECT_TRUE(bens.progress.levels[5].awake);
    EXPECT_TRUE(bens.progress.levels[3].completed);
    EXPECT_EQ(family.dir().read("levelData.txt"), annasFile);
}

class WhosPlayingByKeys : public ::testing::TestWithParam<core::Store> {};

// On a remote the hand starts on the card of the child who played last, goes where the arrows point
// (along a row into the next, and between rows), and the pick key plays as the child it points at.
TEST_P(WhosPlayingByKeys, TheHandGoesWhereTheArrowsPointAndTheKeyPicksItsCard) {
    FamilyGame family({{"Anna"}, {"Ben"}, {"Cleo"}, {"Dan"}, {"Eve", 2}}, storeProfile(GetParam()));
    family.play();
    family.settleOn(Screen::whosPlaying);
    ASSERT_EQ(family.picker().columns, 3) << "the moves below are read on three columns";
    EXPECT_EQ(family.cardUnderHand(), 0u);
    // The second row holds Dan and Eve, centred below the three of the first.
    const std::pair<const char*, std::size_t> moves[] = {{"right", 1}, {"right", 2}, {"down", 4}, {"left", 3},
                                                         {"left", 2}, {"right", 3}, {"right", 4}, {"right", 0},
                                                         {"up", 0},   {"left", 4}};
    for (const auto& [key, card] : moves) {
        family.press(key);
        EXPECT_EQ(family.cardUnderHand(), card) << "after " << key;
    }
    family.press("return");
    family.settleOn(Screen::select);
    EXPECT_EQ(family.game().children.playing().name, "Eve");
    EXPECT_TRUE(family.game().progress.levels[2].completed);
}

INSTANTIATE_TEST_SUITE_P(Remotes, WhosPlayingByKeys, ::testing::Values(core::Store::ouya, core::Store::amazonFireTV),
                         [](const auto& info) { return info.param == core::Store::ouya ? "Ouya" : "FireTV"; });

// On a touch build the hand waits for keys: a child who touched Play sees none until their first key, which
// brings it onto the card of the child who played last, and a mouse move puts it away again; one who came by
// keys finds it there at once.
TEST(WhosPlaying, OnATouchBuildTheFirstKeyBringsTheHand) {
    FamilyGame touched({{"Anna"}, {"Ben"}, {"Cleo", 1}});
    touched.play();
    touched.settleOn(Screen::whosPlaying);
    EXPECT_EQ(touched.cardUnderHand(), std::nullopt);
    touched.press("right");
    EXPECT_EQ(touched.cardUnderHand(), 0u) << "the first key only shows the hand";
    touched.press("right");
    touched.press("right");
    EXPECT_EQ(touched.cardUnderHand(), 2u);
    // A mouse move puts the hand away; the next key brings it back where it was.
    touched.scenario().driver().touch(engine::TouchPhase::moved, 100, 100, engine::hoverTouchId);
    touched.scenario().stepFrames(1);
    EXPECT_EQ(touched.cardUnderHand(), std::nullopt);
    touched.press("right");
    EXPECT_EQ(touched.cardUnderHand(), 2u);
    touched.press("return");
    touched.settleOn(Screen::select);
    EXPECT_EQ(touched.game().children.playing().name, "Cleo");

    FamilyGame byKeys({{"Anna"}, {"Ben"}});
    // The first key shows the keys' hand on Play; the next presses it.
    byKeys.press("return");
    byKeys.press("return");
    byKeys.settleOn(Screen::whosPlaying);
    EXPECT_EQ(byKeys.cardUnderHand(), 0u);
}

class WhosPlayingBack : public ::testing::TestWithParam<core::Store> {};

// Back from the carousel comes back to the picker, which asks again; Back there leads to the title, which
// shows the child picked last. Nothing of the picker runs on, and no listener is left behind.
TEST_P(WhosPlayingBack, FromTheCarouselToThePickerAndOnToTheTitle) {
    FamilyGame family({{"Anna"}, {"Ben", 3}}, storeProfile(GetParam()));
    const std::size_t listenersAtTitle = family.game().rt.events().listenerCount();
    family.play();
    family.settleOn(Screen::whosPlaying);
    if (family.game().isRemote()) {
        family.press("right");
        family.press("return");
    } else {
        ASSERT_TRUE(family.scenario().tapNamed("child2").missed.empty());
    }
    family.settleOn(Screen::select);
    auto heard = family.scenario().journalCursor();
    family.back();
    family.settleOn(Screen::whosPlaying);
    auto voices = testing_support::only(heard.sinceLastLook(), engine::AudioJournalEntry::Action::play, content::channel::titleVoice);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].sound, "Audio/whosPlaying.mp3");
    EXPECT_EQ(family.cardUnderHand(), family.game().isRemote() ? std::optional<std::size_t>(1) : std::nullopt)
        << "the hand waits on the card of the child who played";
    family.back();
    family.settleOn(Screen::title);
    family.scenario().stepMs(1500);
    EXPECT_FALSE(family.picker().keyListener.running());
    EXPECT_EQ(family.scenario().shownCount("child1"), 0u);
    auto picture = family.game().menus.title.playingChild;
    ASSERT_TRUE(picture && picture->isShownOnScreen());
    EXPECT_EQ(picture->path(), "Images/UI/childFace2.png");
    EXPECT_EQ(family.game().rt.events().listenerCount(), listenersAtTitle);
}

INSTANTIATE_TEST_SUITE_P(Stores, WhosPlayingBack, ::testing::Values(core::Store::desktop, core::Store::ouya, core::Store::amazonFireTV),
                         [](const auto& info) { return info.param == core::Store::amazonFireTV ? std::string("FireTV") : std::string(core::storeName(info.param)); });

// Eight children fit on every shape of screen, and again after the window changes shape while they show:
// every card on the screen and clear of the others, the heading and the back button; every name within
// its card, its letters at least 12 pixels tall, the longest name too.
TEST(WhosPlaying, EightCardsFitAndStayReadableOnEveryScreenShape) {
    ScenarioOptions options = storeProfile(core::Store::desktop);
    options.pixelWidth = 1280;
    options.pixelHeight = 720;
    FamilyGame family(eightChildren, options);
    family.play();
    family.settleOn(Screen::whosPlaying);
    auto& game = family.game();
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}, std::pair{600, 900},
                                 std::pair{768, 1024}, std::pair{1440, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        family.scenario().rt().setScreenSize(width, height);
        family.scenario().stepFrames(1);
        const auto& cards = family.picker().cards;
        ASSERT_EQ(cards.size(), 8u);
        const engine::Bounds heading = family.picker().heading->contentBounds();
        EXPECT_TRUE(inside(heading, screenBounds(game)));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const engine::Bounds box = cards[i]->contentBounds();
            EXPECT_TRUE(inside(box, screenBounds(game))) << "card " << i + 1;
            EXPECT_FALSE(overlap(box, heading)) << "card " << i + 1;
            EXPECT_FALSE(overlap(box, game.layers.backButton->contentBounds())) << "card " << i + 1;
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(box, cards[j]->contentBounds())) << i + 1 << " and " << j + 1;
            auto* name = dynamic_cast<engine::Text*>(cards[i]->children()[2].get());
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), eightChildren[i].name);
            EXPECT_TRUE(inside(name->contentBounds(), box)) << name->text();
            EXPECT_GE(name->fontSize() * name->yScale * game.rt.fit().pixelsPerUnit, 12) << name->text();
        }
    }
}

// The title's picture of who plays stays in its corner on every shape of screen, on the screen and clear of
// every button a store build shows there.
TEST(WhosPlaying, TheTitlesPictureOfWhoPlaysStaysClearOfItsButtons) {
    FamilyGame family({{"Anna"}, {"Ben", 3}}, withStorePages(storeProfile(core::Store::googlePlay)));
    family.scenario().stepMs(1500);
    auto& game = family.game();
    const auto& title = game.menus.title;
    ASSERT_TRUE(title.promo && title.promo->isShownOnScreen()) << "a build with its promotion, every corner taken";
    for (auto [width, height] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{600, 900},
                                 std::pair{1440, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        family.scenario().rt().setScreenSize(width, height);
        family.scenario().stepMs(800);
        const engine::Bounds picture = title.playingChild->contentBounds();
        EXPECT_TRUE(inside(picture, screenBounds(game)));
        for (const auto& button : {engine::Ref<engine::DisplayObject>(title.forParentsButton), engine::Ref<engine::DisplayObject>(title.promo),
                                   engine::Ref<engine::DisplayObject>(title.playArrow), engine::Ref<engine::DisplayObject>(game.layers.backButton)}) {
            EXPECT_FALSE(overlap(picture, button->contentBounds())) << button->name;
        }
    }
}

// An input script reaches the cards by their names, child1 to child8 in the family's order.
TEST(WhosPlaying, AnInputScriptTapsACardByItsName) {
    FamilyGame family({{"Anna"}, {"Ben", 3}});
    const int now = static_cast<int>(family.game().rt.now());
    auto script = app::parseInputScript(std::to_string(now) + " tap-name play\n" + std::to_string(now + 2500) + " tap-name child2\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptEvent>>(script));
    app::ScriptPlayer player(family.scenario().rt(), std::get<std::vector<app::ScriptEvent>>(script));
    family.scenario().stepMs(3000);
    EXPECT_TRUE(player.finished());
    family.settleOn(Screen::select);
    EXPECT_EQ(family.game().children.playing().name, "Ben");
}

// The picker of eight as a desktop shows it on a 4:3 screen, and as a remote build shows it on a 16:9 one,
// the hand on the child who played last.
TEST(WhosPlaying, Pictures) {
    FamilyGame desktop(eightChildren, testing_support::referenceScreen(storeProfile(core::Store::desktop)));
    desktop.play();
    desktop.settleOn(Screen::whosPlaying);
    EXPECT_TRUE(testing_support::matchesReference(desktop.scenario(), "menus_whos_playing_800x600"));
    ScenarioOptions wide = storeProfile(core::Store::ouya);
    wide.pixelWidth = 683;
    wide.pixelHeight = 384;
    FamilyGame remote(eightChildren, wide);
    remote.play();
    remote.settleOn(Screen::whosPlaying);
    EXPECT_TRUE(testing_support::matchesReference(remote.scenario(), "menus_whos_playing_1280x720"));
}

// Names typed in other scripts show their own letters on the cards; only a character no font of the game
// has (here the Chinese one) is a box.
TEST(WhosPlaying, NamesInOtherScriptsPicture) {
    const std::vector<Member> family{{"Зоя"}, {"Νίκος"}, {"Ünal"}, {"Ngọc"}, {"Արամ"}, {"ნინო"}, {"Ben Ελένη"}, {"李"}};
    FamilyGame desktop(family, testing_support::referenceScreen(storeProfile(core::Store::desktop)));
    desktop.play();
    desktop.settleOn(Screen::whosPlaying);
    EXPECT_TRUE(testing_support::matchesReference(desktop.scenario(), "menus_whos_playing_scripts_800x600"));
}

}  // namespace
}  // namespace menu_tests
