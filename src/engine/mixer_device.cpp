#include <SDL.h>
#include <SDL_mixer.h>
#ifndef __EMSCRIPTEN__
#include <alsa/asoundlib.h>
#endif

#include <array>
#include <map>

#include "engine/audio.h"
#include "engine/files.h"

namespace engine {

namespace {

class MixerDevice : public AudioDevice {
public:
    MixerDevice(Files& files, Log& log, int channelCount)
        : files_(files), log_(log), playing_(static_cast<std::size_t>(channelCount) + 1),
          volumes_(static_cast<std::size_t>(channelCount) + 1, MIX_MAX_VOLUME) {}
    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        stopMusic();
        for (auto& [path, decoded] : chunks_) {
            if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A sound looped forever is music: streamed from its file (one stream at a time), not decoded whole.
    void play(int channel, const Sound& sound, int loops) override {
        if (channel == musicChannel_) stopMusic();
        if (loops < 0 && musicChannel_ == 0 && playMusic(channel, sound.path)) return;
        // Decoding happens on first use, on this (the only) thread: SDL_mixer's loaders are not thread-safe.
        Mix_Chunk* chunk = chunkFor(sound.path);
        playing_[static_cast<std::size_t>(channel)] = sound.path;
        if (chunk) Mix_PlayChannel(channel - 1, chunk, loops);
    }
    void stop(int channel) override {
        if (channel == musicChannel_) stopMusic();
        Mix_HaltChannel(channel - 1);
    }
    void fadeOut(int channel, double ms) override {
        if (channel == musicChannel_) return stop(channel);
        Mix_FadeOutChannel(channel - 1, static_cast<int>(ms + 0.5));
    }
    void setVolume(int channel, double volume) override {
        int level = static_cast<int>(volume * MIX_MAX_VOLUME + 0.5);
        volumes_[static_cast<std::size_t>(channel)] = level;
        if (channel == musicChannel_) Mix_VolumeMusic(level);
        Mix_Volume(channel - 1, level);
    }
    void reserve(int count) override { Mix_ReserveChannels(count); }
    std::size_t decodedBytes() const override { return decodedBytes_; }
    bool isPlaying(int channel) const override {
        if (channel == musicChannel_) return Mix_PlayingMusic() != 0;
        return Mix_Playing(channel - 1) != 0;
    }

private:
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastPlayed = 0;
    };

    bool playMusic(int channel, const std::string& path) {
        music_ = Mix_LoadMUS(files_.resourceFile(path).c_str());
        if (!music_) return false;
        Mix_HaltChannel(channel - 1);
        Mix_VolumeMusic(volumes_[static_cast<std::size_t>(channel)]);
        if (Mix_PlayMusic(music_, -1) != 0) {
            log_.print("cannot stream " + path + ": " + Mix_GetError());
            stopMusic();
            return false;
        }
        musicChannel_ = channel;
        return true;
    }

    void stopMusic() {
        if (!music_) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicChannel_ = 0;
    }

    Mix_Chunk* chunkFor(const std::string& path) {
        Decoded& decoded = chunks_[path];
        decoded.lastPlayed = ++plays_;
        if (decoded.chunk) return decoded.chunk;
        decoded.chunk = Mix_LoadWAV(files_.resourceFile(path).c_str());
        if (!decoded.chunk) {
            log_.print("cannot decode " + path + ": " + Mix_GetError());
            chunks_.erase(path);
            return nullptr;
        }
        decodedBytes_ += decoded.chunk->alen;
        evictOver(path);
        return decoded.chunk;
    }

    bool isSounding(const std::string& path) const {
        for (std::size_t channel = 1; channel < playing_.size(); ++channel) {
            if (playing_[channel] == path && Mix_Playing(static_cast<int>(channel) - 1)) return true;
        }
        return false;
    }

    // Beyond the budget, frees the least recently played sounds, never one that is playing nor the one
    // about to play.
    void evictOver(const std::string& keep) {
        while (decodedBytes_ > Audio::decodedSoundBudgetBytes) {
            auto oldest = chunks_.end();
            for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
                if (it->first == keep || isSounding(it->first)) continue;
                if (oldest == chunks_.end() || it->second.lastPlayed < oldest->second.lastPlayed) oldest = it;
            }
            if (oldest == chunks_.end()) return;
            decodedBytes_ -= oldest->second.chunk->alen;
            Mix_FreeChunk(oldest->second.chunk);
            chunks_.erase(oldest);
        }
    }

    Files& files_;
    Log& log_;
    std::map<std::string, Decoded> chunks_;
    std::size_t decodedBytes_ = 0;
    std::uint64_t plays_ = 0;
    std::vector<std::string> playing_;  // by channel: the sound last started there
    std::vector<int> volumes_;          // by channel, as last set
    Mix_Music* music_ = nullptr;
    int musicChannel_ = 0;              // the channel the music stream stands for; 0: none
};

#ifndef __EMSCRIPTEN__
// ALSA writes its own lines to the terminal when it finds no sound card; our one log line says it all.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

std::unique_ptr<AudioDevice> openMixerDevice(Files& files, Log& log, int channelCount) {
#ifndef __EMSCRIPTEN__
    snd_lib_error_set_handler(quietAlsaError);
#endif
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
    return std::make_unique<MixerDevice>(files, log, channelCount);
}

}  // namespace engine
