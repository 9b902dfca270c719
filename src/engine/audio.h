#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/callback_guard.h"
#include "engine/log.h"

namespace engine {

class Files;
class AudioDevice;

struct Sound {
    std::string path;  // resource path, e.g. "Audio/click.mp3"
    double durationMs = 0;
};
using SoundRef = std::shared_ptr<const Sound>;

// Every audio call, in order, with the game time it was made at. Tests and traces read it to hear the
// game; a run that nobody listens to keeps none (it would grow for as long as the game runs).
struct AudioJournalEntry {
    enum class Action { play, stop, fadeOut, volume, fade, reserve, playShort, stopShort };
    double time = 0;
    Action action = Action::play;
    int channel = 0;
    std::string sound;  // the resource path, for play and playShort
    int loops = 0;      // extra repeats: 0 plays once, -1 forever
    double volume = 0;  // for volume and fade: the target
    double ms = 0;      // for fade and fadeOut: its length
};

// Numbered channels from 1, as the game numbers them. Channel state (what plays, volume, fades) is kept
// in game time so that both backends behave alike; with a real device every call is also played.
class Audio {
public:
    static constexpr int channelCount = 48;

    // keepJournal: record every call in the journal.
    Audio(Files& files, Log& log, CallbackGuard& guard, std::unique_ptr<AudioDevice> device, bool keepJournal);
    ~Audio();

    SoundRef load(const std::string& resourcePath);
    // loops: extra repeats (0 plays once, -1 forever). A new sound on a busy channel replaces it.
    void play(int channel, const SoundRef& sound, int loops = 0);
    void stop(int channel);
    // Stops the channel's sound by fading it out over ms, so that a voice cut off mid-word ends softly
    // rather than with a click. The channel counts as silent at once: a new sound may start on it.
    void fadeOut(int channel, double ms);
    void setVolume(int channel, double volume);
    double volume(int channel) const;
    // Moves the channel's volume to target over ms; the sound keeps playing.
    void fadeTo(int channel, double target, double ms);
    // Keeps channels 1..count out of automatic allocation (the short-sound player uses the others).
    void reserveChannels(int count);
    int reservedChannels() const { return reserved_; }
    bool isPlaying(int channel) const;

    // The short-sound player: one sound at a time on an unreserved channel, at the given loudness, with a
    // call when it ends.
    void playShort(const SoundRef& sound, std::function<void()> onComplete, double volume = 1);
    void stopShort();

    // One frame: moves fades on and notices sounds that ended.
    void advance(double now);
    const std::vector<AudioJournalEntry>& journal() const { return journal_; }
    bool hasDevice() const { return device_ != nullptr; }
    // Decoded sound the device keeps for replay: at most about this much (music is streamed, not kept).
    static constexpr std::size_t decodedSoundBudgetBytes = 4u << 20;
    std::size_t decodedSoundBytes() const;

private:
    struct Channel {
        SoundRef sound;
        int loops = 0;
        double startedAt = 0;
        double volume = 1;
        std::optional<double> fadeFrom, fadeTarget;
        double fadeStart = 0, fadeMs = 0;
    };
    bool validChannel(int channel);
    bool naturallyEnded(const Channel& channel, double now) const;
    void record(AudioJournalEntry entry);
    void applyVolume(int channel);
    int shortChannel() const { return reserved_ + 1; }

    Files& files_;
    Log& log_;
    CallbackGuard& guard_;
    std::unique_ptr<AudioDevice> device_;
    bool keepJournal_;
    std::map<std::string, SoundRef> cache_;
    std::vector<Channel> channels_;
    std::vector<AudioJournalEntry> journal_;
    std::function<void()> shortCompletion_;
    int reserved_ = 0;
    double now_ = 0;
};

// The sound card side: SDL_mixer. Absent when the machine has no sound device.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(int channel, const Sound& sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void fadeOut(int channel, double ms) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual void reserve(int count) = 0;
    virtual bool isPlaying(int channel) const = 0;
    // The bytes of decoded sound it holds for replay.
    virtual std::size_t decodedBytes() const = 0;
};

// Opens SDL_mixer; null (and one log line) when no device can be opened.
std::unique_ptr<AudioDevice> openMixerDevice(Files& files, Log& log, int channelCount);

}  // namespace engine
