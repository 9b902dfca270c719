#include "menu_fixture.h"

#include "core/look.h"
#include "level/level_fixture.h"

namespace menu_tests {
namespace {

using engine::AudioJournalEntry;

// Drags along the band: under 10 units a tap, 60 springs back, 160 moves one item either way.
TEST(Carousel, DragDistancesTapSpringBackOrMoveOneItem) {
    struct Case {
        double dx;
        int startAt;
        int settlesOn;
        bool tapped;
    };
    for (const auto& c : std::vector<Case>{{9, 1, 1, true}, {60, 1, 1, false}, {-60, 1, 1, false}, {160, 1, 0, false},
                                           {-160, 1, 2, false}, {160, 0, 0, false}, {-200, 13, 13, false}}) {
        SCOPED_TRACE(c.dx);
        Menus menus;
        menus.toCarousel();
        menus.carousel().itemIndex = c.startAt;
        menus.scenario().stepMs(1500);
        ASSERT_EQ(menus.carousel().centredIndex, c.startAt);
        menus.drag(c.dx);
        menus.scenario().stepMs(1500);
        EXPECT_EQ(menus.carousel().itemIndex, c.settlesOn);
        EXPECT_EQ(menus.carousel().centredIndex, c.settlesOn);
        EXPECT_NEAR(menus.carousel().menuGroup->x, -c.settlesOn * core::Carousel::itemSpacing, 1e-9);
        // A tap on a sleeper wakes it; no drag does.
        EXPECT_EQ(menus.game().progress.levels[c.startAt + 1].awake, c.tapped || c.startAt == 0);
    }
}

// One tap wakes a sleeper with the alarm and saves it; it is still awake after a restart, and the next tap
// starts its level. Taps above or below the band do nothing.
TEST(Carousel, ATapWakesASleeperWhichStaysAwakeAndTheNextTapStartsItsLevel) {
    Menus menus;
    menus.toCarousel();
    menus.scenario().tap(menus.game().screen.screenEdgeX - 40, menus.game().screen.halfH);
    menus.scenario().stepMs(1500);
    ASSERT_EQ(menus.carousel().centredIndex, 1);
    for (double y : {menus.game().screen.halfH - 101, menus.game().screen.halfH + 101}) {
        menus.scenario().tap(menus.game().screen.halfW, y);
        menus.scenario().stepMs(300);
    }
    EXPECT_FALSE(menus.game().progress.levels[2].awake);
    double tapped = menus.now();
    menus.tapCentre();
    menus.scenario().stepMs(500);
    EXPECT_TRUE(menus.game().progress.levels[2].awake);
    EXPECT_EQ(menus.state(), core::Screen::select);
    bool alarm = false;
    for (const auto& play : menus.scenario().journalOf(AudioJournalEntry::Action::play, 16))
        alarm = alarm || (play.sound == "Audio/alarm.mp3" && play.time >= tapped);
    EXPECT_TRUE(alarm);
    EXPECT_EQ(menus.carousel().items[1].eyelids->alpha, 0);

    Menus restarted(storeProfile(core::Store::desktop), menus.scenario().dataDir());
    EXPECT_TRUE(restarted.game().progress.levels[2].awake);
    restarted.toCarousel();
    restarted.carousel().itemIndex = 1;
    restarted.scenario().stepMs(1500);
    restarted.tapCentre();
    EXPECT_EQ(restarted.state(), core::Screen::game);
    EXPECT_EQ(restarted.game().levelRun.level, 2);
}

// A centred sleeper breathes out as it shrinks and in as it grows; its neighbours pulse silently; the z's
// rise 100 units in 200 frames and start again. With sounds off it breathes without a sound.
TEST(Carousel, ACentredSleeperSnoresInTimeWithItsBreath) {
    for (bool sounds : {true, false}) {
        SCOPED_TRACE(sounds);
        Menus menus;
        menus.game().savedData.enableSounds = sounds;
        menus.toCarousel();
        menus.carousel().itemIndex = 2;
        menus.scenario().stepMs(2000);
        double from = menus.now();
        menus.scenario().stepMs(6200);
        std::vector<AudioJournalEntry> heard;
        for (const auto& play : menus.scenario().journalOf(AudioJournalEntry::Action::play)) {
            if (play.time >= from && (play.channel == 11 || play.channel == 12)) heard.push_back(play);
        }
        if (sounds) {
            // One breath each 1500 ms, in and out by turns, each on its own channel.
            ASSERT_GE(heard.size(), 4u);
            for (std::size_t i = 0; i < heard.size(); ++i) {
                EXPECT_EQ(heard[i].sound, heard[i].channel == 12 ? "Audio/snoreIn1.mp3" : "Audio/snoreOut2.mp3");
                if (i == 0) continue;
                EXPECT_NE(heard[i].channel, heard[i - 1].channel);
                EXPECT_NEAR(heard[i].time - heard[i - 1].time, 1500, 20);
            }
        } else {
            EXPECT_TRUE(heard.empty());
        }
        const auto& items = menus.carousel().items;
        EXPECT_LT(items[1].group->xScale, 1);  // the sleeping neighbours pulse
        EXPECT_LT(items[3].group->xScale, 1);
        EXPECT_EQ(items[4].group->xScale, 1);  // outside the trio nothing moves
        const auto& z = *items[2].z[0];
        EXPECT_GE(z.y, items[2].zInitY - 100.5);
        EXPECT_LE(z.y, items[2].zInitY);
    }
}

// Whichever animal sleeps in the middle or beside it, no "z" rising from it is seen over the sun.
TEST(Carousel, NoRisingZIsSeenOverTheSun) {
    Menus menus;
    menus.toCarousel();
    auto& game = menus.game();
    int seenOnTheSun = 0;
    for (int index = 0; index < 14; ++index) {
        menus.carousel().itemIndex = index;
        for (int frame = 0; frame < 240; ++frame) {
            menus.scenario().stepFrames(1);
            const auto sun = game.sky.sun->contentBounds();
            for (const auto& item : menus.carousel().items) {
                for (const auto& z : item.z) {
                    if (!z || !z->isShownOnScreen()) continue;
                    auto b = z->contentBounds();
                    if (b.xMin < sun.xMax && sun.xMin < b.xMax && b.yMin < sun.yMax && sun.yMin < b.yMax) ++seenOnTheSun;
                }
            }
        }
    }
    EXPECT_EQ(seenOnTheSun, 0) << "frames with a z over the sun";
}

// Stepping from the first world to the third switches the background twice, with the sun, the clouds, the
// bird and the colours of the third world there.
TEST(Carousel, WorldsChangeWithTheTargetCharacter) {
    Menus menus;
    menus.toCarousel();
    auto& game = menus.game();
    menus.carousel().itemIndex = 6;  // Albert
    menus.scenario().stepMs(800);
    EXPECT_EQ(menus.carousel().currentWorld, "World2");
    EXPECT_NEAR(game.layers.bgTwo->alpha, 1, 1e-6);
    EXPECT_NEAR(game.sky.sunTwo->alpha, 1, 1e-6);
    menus.carousel().itemIndex = 10;  // Denki
    menus.scenario().stepMs(800);
    EXPECT_EQ(menus.carousel().currentWorld, "World3");
    EXPECT_NEAR(game.layers.bgThree->alpha, 1, 1e-6);
    EXPECT_NEAR(game.layers.bgTwo->alpha, 0, 1e-6);
    EXPECT_NEAR(game.sky.sun->alpha, 1, 1e-6);
    EXPECT_NEAR(game.layers.cloudGroup->alpha, 0, 1e-6);
    EXPECT_NEAR(game.layers.cloudGroupTwo->alpha, 1, 1e-6);
    EXPECT_NEAR(game.sky.ufo->alpha, 1, 1e-6);
    EXPECT_EQ(game.menus.holdGate.unlockMessage->tint, (engine::Color{1, 1, 1}));
    EXPECT_EQ(game.menus.holdGate.unlockBar->tint, core::textGrey);
    EXPECT_EQ(menus.carousel().items[3].z[0]->tint, (engine::Color{1, 1, 1}));
    menus.scenario().pressKey("escape");
    menus.scenario().stepMs(800);
    EXPECT_EQ(menus.carousel().currentWorld, "World1");
    EXPECT_NEAR(game.layers.bg->alpha, 1, 1e-6);
    EXPECT_NEAR(game.sky.bird->alpha, 1, 1e-6);
}

// On a remote build the arrows step and any other key wakes or starts; the first item ignores "left".
TEST(Carousel, KeysStepWakeAndStartOnRemoteBuilds) {
    for (core::Store store : {core::Store::ouya, core::Store::amazonFireTV}) {
        SCOPED_TRACE(store);
        Menus menus(storeProfile(store));
        menus.scenario().pressKey("return");  // any key on the title starts play
        ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::select; }));
        menus.scenario().pressKey("left");
        menus.scenario().stepMs(1000);
        EXPECT_EQ(menus.carousel().itemIndex, 0);
        menus.scenario().pressKey("right");
        menus.scenario().stepMs(1500);
        EXPECT_EQ(menus.carousel().centredIndex, 1);
        menus.scenario().pressKey("return");
        EXPECT_TRUE(menus.game().progress.levels[2].awake);
        menus.scenario().pressKey("return");
        EXPECT_EQ(menus.state(), core::Screen::game);
        EXPECT_EQ(menus.game().levelRun.level, 2);
    }
}

// With calm motion the characters come in from just beside their places and go back to the title by fading
// where they stand; without it they sweep in from the right and out to the right.
TEST(Carousel, WithCalmMotionTheCharactersFadeInAndOutInsteadOfSweepingAcross) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm);
        auto options = storeProfile(core::Store::desktop);
        options.desktopCalmMotion = [calm] { return calm; };
        Menus menus(options);
        ASSERT_EQ(menus.game().savedData.calmMotion, calm);
        ASSERT_TRUE(menus.scenario().tapNamed("play").missed.empty());
        double farthestIn = 0;
        ASSERT_TRUE(menus.stepUntil([&] {
            const auto& container = menus.game().layers.mainContainer;
            // Built, it waits past the right edge; only what is on screen counts.
            if (container->alpha > 0 && std::abs(container->x) < engine::canvasWidth) farthestIn = std::max(farthestIn, std::abs(container->x));
            return menus.open() && menus.state() == core::Screen::select;
        }));
        EXPECT_EQ(farthestIn > 24, !calm) << "in across the screen only without calm motion: " << farthestIn;
        auto leaving = menus.game().layers.mainContainer;
        const auto back = menus.game().layers.backButton->contentBounds().center();
        menus.touch(engine::TouchPhase::began, back.x, back.y);
        menus.touch(engine::TouchPhase::ended, back.x, back.y);
        double farthestOut = 0;
        const double leftAt = menus.now();
        menus.stepUntil([&] {
            if (leaving->alpha > 0) farthestOut = std::max(farthestOut, std::abs(leaving->x));
            return menus.now() >= leftAt + 1500;
        });
        EXPECT_EQ(menus.state(), core::Screen::title);
        EXPECT_EQ(farthestOut > 24, !calm) << "out across the screen only without calm motion: " << farthestOut;
    }
}

}  // namespace
}  // namespace menu_tests
