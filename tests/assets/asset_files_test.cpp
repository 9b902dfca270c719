#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <nlohmann/json.hpp>

#include "content/content_check.h"
#include "content/records.h"
#include "app/session.h"
#include "engine/files.h"
#include "engine/mp3_duration.h"

namespace {

using nlohmann::json;

engine::Files resources() { return engine::Files(app::defaultResourceDir(), {}); }

json readManifest(const std::string& name) {
    auto text = resources().readResource(name);
    if (!text) return json::object();
    return json::parse(*text, nullptr, false);
}

std::string doubleResolution(const std::string& path) { return path.substr(0, path.size() - 4) + "@2x.png"; }

// Pixel size of a PNG, decoded for real so that a broken file fails here rather than on screen.
std::optional<std::pair<int, int>> decodedSize(const std::string& path) {
    SDL_Surface* surface = IMG_Load(resources().resourceFile(path).c_str());
    if (!surface) return std::nullopt;
    std::pair<int, int> size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

TEST(AssetFiles, EveryImageDecodesAtItsUnitSizeAndTwiceThat) {
    int checked = 0;
    for (const char* manifest : {"Images/manifest-vocab.json", "Images/manifest-scenes.json"}) {
        json images = readManifest(manifest);
        ASSERT_TRUE(images.is_object() && !images.empty()) << manifest;
        for (const auto& [path, units] : images.items()) {
            int width = units.at(0).get<int>(), height = units.at(1).get<int>();
            auto single = decodedSize(path);
            auto sharp = decodedSize(doubleResolution(path));
            ASSERT_TRUE(single.has_value()) << path << ": " << IMG_GetError();
            ASSERT_TRUE(sharp.has_value()) << doubleResolution(path) << ": " << IMG_GetError();
            EXPECT_EQ(*single, std::make_pair(width, height)) << path;
            EXPECT_EQ(*sharp, std::make_pair(2 * width, 2 * height)) << doubleResolution(path);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The game's device format: a file at another rate is resampled on loading, and the resampler drops the
// end of the sound, so every file must decode to the length its frames encode.
TEST(AssetFiles, EverySoundDecodesToItsWholeEncodedLength) {
    constexpr int rate = 44100, channels = 2, bytesPerFrame = channels * 2;
    json sounds = readManifest("Audio/manifest.json");
    ASSERT_TRUE(sounds.is_object() && !sounds.empty());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16SYS, channels, 1024), 0) << Mix_GetError();
    for (const auto& [path, info] : sounds.items()) {
        auto bytes = resources().readResource(path);
        ASSERT_TRUE(bytes.has_value()) << path;
        auto ms = engine::mp3DurationMs(*bytes);
        ASSERT_TRUE(ms.has_value()) << path;
        EXPECT_NEAR(*ms / 1000.0, info.at("seconds").get<double>(), 0.03) << path;
        Mix_Chunk* chunk = Mix_LoadWAV(resources().resourceFile(path).c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        if (!chunk) continue;
        double decodedMs = 1000.0 * chunk->alen / bytesPerFrame / rate;
        EXPECT_NEAR(decodedMs, *ms, 1.0) << path;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Sizes are proven for the files the manifests list: everything the content names must be among them.
TEST(AssetFiles, EveryFileTheContentNamesIsAmongTheCheckedOnes) {
    std::vector<std::string> problems;
    auto records = content::loadRecords(resources(), problems);
    ASSERT_TRUE(records) << (problems.empty() ? "" : problems.front());
    json images = readManifest("Images/manifest-vocab.json");
    images.update(readManifest("Images/manifest-scenes.json"));
    json sounds = readManifest("Audio/manifest.json");
    for (const auto& image : content::imagesNamedBy(*records)) EXPECT_TRUE(images.contains(image)) << image;
    for (const auto& sound : content::soundsNamedBy(*records)) EXPECT_TRUE(sounds.contains(sound)) << sound;
}

// The closed eyes are drawn at the size the carousel record gives them: a record left behind when a face is
// redrawn would stretch its eyelids over the open eyes instead of covering them.
TEST(AssetFiles, EveryCarouselEyelidRecordHasItsImagesSize) {
    std::vector<std::string> problems;
    auto records = content::loadRecords(resources(), problems);
    ASSERT_TRUE(records) << (problems.empty() ? "" : problems.front());
    json images = readManifest("Images/manifest-scenes.json");
    for (const auto& row : records->carousel.rows) {
        auto path = "Images/UI/" + row.eyelids.image + ".png";
        ASSERT_TRUE(images.contains(path)) << row.name << ": " << path;
        EXPECT_EQ(row.eyelids.width, images[path].at(0).get<double>()) << row.name;
        EXPECT_EQ(row.eyelids.height, images[path].at(1).get<double>()) << row.name;
    }
}

}  // namespace
