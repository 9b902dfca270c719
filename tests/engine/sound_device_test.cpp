/*
 * Plays sound files through a runtime that opens an audio device, and checks what the channels
 * report and how much decoded sound is kept in memory. Each test gets a new runtime, and
 * decodedSoundBytes is what tells streamed music from sounds decoded whole.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime.h"
#include "support/temp_dir.h"

namespace {

// The real mixer on SDL's silent audio driver, with the game's own sounds.
class SoundDevice : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the runtime opens the device; the override priority wins over a
        // driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        engine::RuntimeConfig config;
        config.resourceDir = HAYLOFT_RESOURCE_DIR;
        config.documentsDir = documents.path();
        config.withSoundDevice = true;
        runtime = std::make_unique<engine::Runtime>(std::move(config));
        // A fatal failure in SetUp skips the test body.
        ASSERT_TRUE(runtime->audio().hasDevice());
    }
    void TearDown() override {
        // The runtime goes first, while the audio subsystem it uses is still up.
        runtime.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    testing_support::TempDir documents;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(SoundDevice, LoopedMusicStreamsAndTheChannelStillAnswersForIt) {
    engine::Audio& audio = runtime->audio();
    audio.play(1, audio.load("Audio/outdoors.mp3"), -1);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_EQ(audio.decodedSoundBytes(), 0u) << "the music was decoded whole";
    audio.setVolume(1, 0.25);
    runtime->step();
    EXPECT_TRUE(audio.isPlaying(1));

    // A short sound on the music's channel replaces it; stopping the channel stops what plays there.
    audio.play(1, audio.load("Audio/click.mp3"));
    EXPECT_GT(audio.decodedSoundBytes(), 0u);
    audio.play(1, audio.load("Audio/outdoors.mp3"), -1);
    audio.stop(1);
    EXPECT_FALSE(audio.isPlaying(1));
}

TEST_F(SoundDevice, DecodedSoundsStayWithinTheirBudget) {
    engine::Audio& audio = runtime->audio();
    std::size_t played = 0, largest = 0;
    // With an error code a missing folder gives an empty loop instead of an exception, and the
    // count below then fails.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(HAYLOFT_RESOURCE_DIR) / "Audio", error)) {
        if (entry.path().extension() != ".mp3") continue;
        std::string path = std::filesystem::relative(entry.path(), HAYLOFT_RESOURCE_DIR).string();
        audio.play(2, audio.load(path));
        // Stopped before measuring, so no sound is still in use.
        audio.stop(2);
        largest = std::max(largest, audio.decodedSoundBytes());
        if (++played == 400) break;
    }
    ASSERT_GT(played, 50u);
    // Allows 4 MiB above the budget.
    EXPECT_LE(largest, engine::Audio::decodedSoundBudgetBytes + (4u << 20)) << "after " << played << " sounds";
}

}  // namespace
