#include "menu_fixture.h"

#include "content/channels.h"

namespace menu_tests {
namespace {

using engine::AudioJournalEntry;

struct FirstTitle {
    double inputOpenedAt = 0;
    double figureRoseAt = 0;
    std::vector<std::string> voices;  // on the title voice's channel, over the first title and the next
};

// Starts the game with the sound switch as it was saved, waits for the title to take input, then switches
// sounds on and goes to the carousel and back.
FirstTitle firstTitle(bool sounds) {
    testing_support::Scenario saved(storeProfile(core::Store::desktop));
    saved.game().savedData.enableSounds = sounds;
    saved.stepMs(1200);

    testing_support::Scenario run(storeProfile(core::Store::desktop), saved.dataDir());
    auto& game = run.game();
    EXPECT_EQ(game.savedData.enableSounds, sounds);
    FirstTitle seen;
    EXPECT_TRUE(run.stepUntil([&] { return static_cast<bool>(game.presenter.group); }, 8000, "the figure"));
    seen.figureRoseAt = run.rt().now();
    EXPECT_TRUE(run.stepUntil([&] { return game.screenState.buttonsActive; }, 8000, "the title's input"));
    seen.inputOpenedAt = run.rt().now();
    run.stepMs(2000);
    game.savedData.enableSounds = true;
    EXPECT_TRUE(run.tapNamed("play").missed.empty());
    EXPECT_TRUE(run.stepUntil([&] { return game.screenState.buttonsActive && game.screenState.currentState == core::Screen::select; },
                              5000, "the carousel"));
    run.pressKey("escape");
    EXPECT_TRUE(run.stepUntil([&] { return game.screenState.buttonsActive && game.screenState.currentState == core::Screen::title; },
                              5000, "the title again"));
    run.stepMs(500);
    for (const auto& play : run.journalOf(AudioJournalEntry::Action::play, content::channel::titleVoice))
        seen.voices.push_back(play.sound);
    return seen;
}

// The first title says the game's name only when sounds are on; with sounds off it is silent and is never
// heard in that run, since the next title greets with "hi". The title's timing is the same either way.
TEST(TitleScreen, WithSoundsOffTheFirstTitleIsSilentAndKeepsItsTiming) {
    FirstTitle on = firstTitle(true);
    FirstTitle off = firstTitle(false);
    EXPECT_EQ(on.voices, (std::vector<std::string>{"Audio/trellimo.mp3", "Audio/hi.mp3"}));
    EXPECT_EQ(off.voices, (std::vector<std::string>{"Audio/hi.mp3"}));
    EXPECT_EQ(off.inputOpenedAt, on.inputOpenedAt);
    EXPECT_EQ(off.figureRoseAt, on.figureRoseAt);
    EXPECT_NEAR(off.inputOpenedAt - off.figureRoseAt, 300, 1000.0 / 60);
}

}  // namespace
}  // namespace menu_tests
