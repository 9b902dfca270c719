#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <map>

#include "engine/audio.h"
#include "engine/files.h"

namespace engine {

namespace {

class MixerDevice : public AudioDevice {
public:
    MixerDevice(Files& files, Log& log) : files_(files), log_(log) {}
    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(int channel, const Sound& sound, int loops) override {
        // Decoding happens on first use, on this (the only) thread: SDL_mixer's loaders are not thread-safe.
        Mix_Chunk* chunk = chunkFor(sound.path);
        if (chunk) Mix_PlayChannel(channel - 1, chunk, loops);
    }
    void stop(int channel) override { Mix_HaltChannel(channel - 1); }
    void setVolume(int channel, double volume) override {
        Mix_Volume(channel - 1, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5));
    }
    void reserve(int count) override { Mix_ReserveChannels(count); }
    bool isPlaying(int channel) const override { return Mix_Playing(channel - 1) != 0; }

private:
    Mix_Chunk* chunkFor(const std::string& path) {
        auto found = chunks_.find(path);
        if (found != chunks_.end()) return found->second;
        Mix_Chunk* chunk = Mix_LoadWAV(files_.resourceFile(path).c_str());
        if (!chunk) log_.print("cannot decode " + path + ": " + Mix_GetError());
        chunks_[path] = chunk;
        return chunk;
    }

    Files& files_;
    Log& log_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

// ALSA writes its own lines to the terminal when it finds no sound card; our one log line says it all.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<AudioDevice> openMixerDevice(Files& files, Log& log, int channelCount) {
    snd_lib_error_set_handler(quietAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.print(std::string("no sound device (") + SDL_GetError() + "): the game runs silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The audio subsystem stays up: taking it down here costs a tenth of a second before the first
        // frame, and SDL_Quit at the end of the run takes it down anyway.
        log.print(std::string("no sound device (") + Mix_GetError() + "): the game runs silently");
        return nullptr;
    }
    Mix_AllocateChannels(channelCount + 1);
    return std::make_unique<MixerDevice>(files, log);
}

}  // namespace engine
