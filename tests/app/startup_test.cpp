/*
 * Checks what the game does from launch until the title screen takes input: the stacking of its
 * layers, the timing of the logo, and the title music with sound settings on and off. Most checks
 * read the audio journal, which records each sound action with its time and channel. The logo test
 * follows one timeline, so its steps depend on the order in which they stand.
 */
#include <gtest/gtest.h>

#include "support/reference_image.h"
#include "support/scenario.h"

namespace {

using engine::AudioJournalEntry;
using testing_support::Scenario;
using testing_support::ScenarioOptions;
using Action = AudioJournalEntry::Action;

TEST(Startup, LayersAndBackgroundsStandInDrawingOrder) {
    Scenario scenario;
    core::Layers& layers = scenario.game().layers;
    const auto& children = scenario.rt().stage().children();
    // Listed from the back to the front, as children are drawn in order. The comparison is by
    // pointer, so a layer that is merely similar does not pass.
    std::vector<engine::DisplayObject*> expected{
        layers.bgThree.get(), layers.bgTwo.get(), layers.bg.get(), layers.mainContainer.get(),
        layers.parentsMenuGroup.get(), layers.balloonGroup.get(), layers.explosions.get(), layers.instructions.get(),
        layers.characterHopGroup.get(), layers.dotsGroup.get(), layers.questionGroup.get(),
        layers.gamePathGroup.get(), layers.cardGroup.get(), layers.equationGroup.get(), layers.logoBackdrop.get(), layers.logoMain.get(),
        layers.bgWhite.get(), layers.bgWhiteTwo.get()};
    // Stops here on a different count, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(children[i].get(), expected[i]) << "position " << i;
    EXPECT_EQ(layers.bg->alpha, 1);
    EXPECT_EQ(layers.bgTwo->alpha, 0);
    EXPECT_EQ(layers.bgThree->alpha, 0);
    EXPECT_EQ(layers.bgWhite->alpha, 0);
    EXPECT_EQ(layers.bg->width(), 800);
    EXPECT_EQ(layers.bg->x, 256);
}

TEST(Startup, LogoFadesInThenFinishInitHandsOverToTheTitle) {
    Scenario scenario(testing_support::referenceScreen());
    auto& game = scenario.game();
    auto logo = game.layers.logoMain;
    EXPECT_EQ(logo->alpha, 0);
    EXPECT_FALSE(game.screenState.buttonsActive);

    // A linear fade over 1100 ms is half way at 550 ms.
    ASSERT_TRUE(scenario.stepUntil([&] { return logo->alpha >= 0.5; }, 2000, "the logo to be half faded in"));
    // Time moves in whole frames, so the fade can pass the half way mark up to a frame late.
    EXPECT_NEAR(scenario.rt().now(), 550, engine::Runtime::frameMs);
    // No channels reserved yet means that finishInit has not run while the logo is still fading
    // in.
    EXPECT_TRUE(scenario.journalOf(Action::reserve).empty());
    EXPECT_TRUE(testing_support::matchesReference(scenario, "startup_logo_half_faded_in"));

    // The cursor is set before stepping on, so the next look returns just the entries made from
    // here, and the look after that starts where this one ended.
    auto heard = scenario.journalCursor();
    ASSERT_TRUE(scenario.stepUntil([&] { return !scenario.journalOf(Action::reserve).empty(); }, 2000,
                                   "finishInit to reserve the menu channels"));
    auto reserve = heard.sinceLastLook();
    ASSERT_EQ(reserve.size(), 1u);
    EXPECT_EQ(reserve[0].action, Action::reserve);
    EXPECT_EQ(reserve[0].channel, 40);
    EXPECT_NEAR(reserve[0].time, 1100, 1e-6);
    EXPECT_EQ(game.screenState.currentState, core::Screen::title);
    EXPECT_NEAR(logo->alpha, 1, 1e-9);
    EXPECT_FALSE(game.screenState.buttonsActive);  // closed until the title screen is in

    // The logo fades out with an exponential ease-in, then the title comes in and opens input with its
    // greeting.
    ASSERT_TRUE(scenario.stepUntil([&] { return game.screenState.buttonsActive; }, 3000, "the title to open input"));
    EXPECT_NEAR(logo->alpha, 0, 1e-9);
    // The title music plays on from the start; the first title screen speaks the title sound.
    EXPECT_EQ(heard.soundsSinceLastLook(), std::vector<std::string>{"Audio/trellimo.mp3"});
    auto greeting = scenario.journalOf(Action::play, 7);
    ASSERT_EQ(greeting.size(), 1u);
    // The sum is 3700 ms from launch; two frames of slack cover steps that each start on a frame
    // boundary.
    EXPECT_NEAR(greeting[0].time, 2200 + 900 + 600, 2 * engine::Runtime::frameMs);
}

TEST(Startup, TitleMusicLoopsOnChannelOne) {
    Scenario scenario;
    auto plays = scenario.journalOf(Action::play, 1);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].sound, "Audio/outdoors.mp3");
    EXPECT_EQ(plays[0].loops, -1);
    EXPECT_EQ(plays[0].time, 0);
    // With the music on, no volume action is journalled at all; the channel simply stands at full
    // volume.
    EXPECT_TRUE(scenario.journalOf(Action::volume, 1).empty());
    EXPECT_DOUBLE_EQ(scenario.rt().audio().volume(1), 1);
}

TEST(Startup, MusicSwitchedOffStillStartsTheTitleMusicSilently) {
    // Declared before the scenario so that it is destroyed after it, and filled first because the
    // settings are read at startup.
    testing_support::TempDir data;
    data.write("savedData.txt",
               R"({"enableSounds":true,"enableMusic":false,"enablePromo":true,"showPopupAt":0,"appOpenNum":4})");
    Scenario scenario(ScenarioOptions{}, data.path());
    ASSERT_EQ(scenario.journalOf(Action::play, 1).size(), 1u);
    // Silence comes from one volume action of 0 and not from skipping the play, so the channel
    // still counts as playing.
    auto volumes = scenario.journalOf(Action::volume, 1);
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].volume, 0);
    EXPECT_TRUE(scenario.rt().audio().isPlaying(1));
}

}  // namespace
