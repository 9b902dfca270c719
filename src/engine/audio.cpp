/*
 * Keeps the state of numbered channels against the game clock and passes the same calls to a sound
 * device when there is one. A call that changes a channel checks its input, goes into the journal,
 * changes the state and then reaches the device. advance, given the time once a frame, sets the
 * clock the other methods read, moves fades, drops ended sounds and last runs the short sound's
 * completion. The short-sound player shares the channel table, using the channel just after the
 * reserved ones.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/mp3_duration.h"

namespace engine {

namespace {
// Used for a sound whose length can't be read, so that without a device it still ends after a
// second.
constexpr double unknownDurationMs = 1000;
}

// One slot more than there are channels lets a channel number index the table directly; slot 0
// stays unused.
Audio::Audio(Files& files, Log& log, CallbackGuard& guard, std::unique_ptr<AudioDevice> device, bool keepJournal)
    : files_(files), log_(log), guard_(guard), device_(std::move(device)), keepJournal_(keepJournal), channels_(channelCount + 1) {}

Audio::~Audio() = default;

std::size_t Audio::decodedSoundBytes() const { return device_ ? device_->decodedBytes() : 0; }

SoundRef Audio::load(const std::string& resourcePath) {
    if (auto cached = cache_.find(resourcePath); cached != cache_.end()) return cached->second;
    auto bytes = files_.readResource(resourcePath);
    if (!bytes) {
        log_.printOnce("sound:" + resourcePath, "missing sound " + resourcePath + ": it will play nothing");
        // The miss is cached too, so the file is not looked for again.
        cache_[resourcePath] = nullptr;
        return nullptr;
    }
    auto sound = std::make_shared<Sound>(Sound{resourcePath, mp3DurationMs(*bytes).value_or(unknownDurationMs)});
    cache_[resourcePath] = sound;
    return sound;
}

bool Audio::validChannel(int channel) {
    if (channel >= 1 && channel <= channelCount) return true;
    log_.printOnce("channel:" + std::to_string(channel), "audio channel " + std::to_string(channel) + " does not exist");
    return false;
}

void Audio::record(AudioJournalEntry entry) {
    if (!keepJournal_) return;
    // Callers pass 0 for the time; it is replaced here by the time of the last advance, so calls
    // between two frames share it.
    entry.time = now_;
    journal_.push_back(std::move(entry));
}

void Audio::play(int channel, const SoundRef& sound, int loops) {
    if (!sound || !validChannel(channel)) return;
    record({0, AudioJournalEntry::Action::play, channel, sound->path, loops});
    Channel& state = channels_[static_cast<std::size_t>(channel)];
    // Volume and any running fade stay with the channel and apply to the new sound.
    state.sound = sound;
    state.loops = loops;
    state.startedAt = now_;
    if (device_) device_->play(channel, *sound, loops);
}

void Audio::stop(int channel) {
    if (!validChannel(channel)) return;
    record({0, AudioJournalEntry::Action::stop, channel});
    channels_[static_cast<std::size_t>(channel)].sound = nullptr;
    if (device_) device_->stop(channel);
}

void Audio::fadeOut(int channel, double ms) {
    if (!validChannel(channel)) return;
    record({0, AudioJournalEntry::Action::fadeOut, channel, {}, 0, 0, ms});
    channels_[static_cast<std::size_t>(channel)].sound = nullptr;
    if (device_) device_->fadeOut(channel, ms);
}

void Audio::setVolume(int channel, double volume) {
    if (!validChannel(channel)) return;
    record({0, AudioJournalEntry::Action::volume, channel, {}, 0, volume});
    Channel& state = channels_[static_cast<std::size_t>(channel)];
    state.volume = volume;
    // A fade left running would overwrite this volume in the next advance.
    state.fadeTarget.reset();
    applyVolume(channel);
}

double Audio::volume(int channel) const {
    if (channel < 1 || channel > channelCount) return 0;
    return channels_[static_cast<std::size_t>(channel)].volume;
}

void Audio::fadeTo(int channel, double target, double ms) {
    if (!validChannel(channel)) return;
    record({0, AudioJournalEntry::Action::fade, channel, {}, 0, target, ms});
    Channel& state = channels_[static_cast<std::size_t>(channel)];
    // Starts from the volume reached so far, so a fade begun during another doesn't jump; the
    // volume first moves in the next advance.
    state.fadeFrom = state.volume;
    state.fadeTarget = target;
    state.fadeStart = now_;
    state.fadeMs = ms;
}

void Audio::reserveChannels(int count) {
    // The short-sound player plays on the channel after the reserved ones: keep one free for it.
    reserved_ = std::clamp(count, 0, channelCount - 1);
    // The clamped count is recorded: 60 becomes 47, which leaves channel 48 for short sounds.
    record({0, AudioJournalEntry::Action::reserve, reserved_});
    if (device_) device_->reserve(reserved_);
}

bool Audio::naturallyEnded(const Channel& channel, double now) const {
    if (!channel.sound || channel.loops < 0) return false;
    // Loops are extra repeats, so a sound of 2000 ms with 2 loops ends 6000 ms after its start.
    return now - channel.startedAt >= channel.sound->durationMs * (channel.loops + 1);
}

bool Audio::isPlaying(int channel) const {
    if (channel < 1 || channel > channelCount) return false;
    const Channel& state = channels_[static_cast<std::size_t>(channel)];
    if (!state.sound) return false;
    return device_ ? device_->isPlaying(channel) : !naturallyEnded(state, now_);
}

void Audio::playShort(const SoundRef& sound, std::function<void()> onComplete, double volume) {
    if (!sound) return;
    record({0, AudioJournalEntry::Action::playShort, shortChannel(), sound->path, 0, volume});
    Channel& state = channels_[static_cast<std::size_t>(shortChannel())];
    state.volume = volume;
    state.fadeTarget.reset();
    // Set before play so that the sound starts at its own loudness.
    applyVolume(shortChannel());
    state.sound = sound;
    state.loops = 0;
    state.startedAt = now_;
    // Replaces the completion of a short sound still playing, which is then never called.
    shortCompletion_ = std::move(onComplete);
    if (device_) device_->play(shortChannel(), *sound, 0);
}

void Audio::stopShort() {
    record({0, AudioJournalEntry::Action::stopShort, shortChannel()});
    channels_[static_cast<std::size_t>(shortChannel())].sound = nullptr;
    shortCompletion_ = nullptr;
    if (device_) device_->stop(shortChannel());
}

void Audio::applyVolume(int channel) {
    if (device_) device_->setVolume(channel, channels_[static_cast<std::size_t>(channel)].volume);
}

void Audio::advance(double now) {
    now_ = now;
    for (int channel = 1; channel <= channelCount; ++channel) {
        Channel& state = channels_[static_cast<std::size_t>(channel)];
        if (state.fadeTarget) {
            double progress = state.fadeMs <= 0 ? 1 : (now - state.fadeStart) / state.fadeMs;
            if (progress >= 1) {
                state.volume = *state.fadeTarget;
                state.fadeTarget.reset();
            } else {
                // Going from 1 to 0.2 over 400 ms, the volume 100 ms in is 1 + (0.2 - 1) * 0.25 =
                // 0.8.
                state.volume = *state.fadeFrom + (*state.fadeTarget - *state.fadeFrom) * progress;
            }
            applyVolume(channel);
        }
        if (state.sound && !isPlaying(channel)) state.sound = nullptr;
    }
    if (shortCompletion_ && !channels_[static_cast<std::size_t>(shortChannel())].sound) {
        // Moved out and cleared before the call, because the callback may start another short
        // sound, whose completion must not be wiped afterwards.
        auto completion = std::move(shortCompletion_);
        shortCompletion_ = nullptr;
        guard_.run("short-sound completion", completion);
    }
}

}  // namespace engine
