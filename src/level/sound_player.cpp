/*
 * Chooses a sound's loudness by looking its path up in the content's file lists, and sets it on
 * the channel each time a sound starts there.
 */
#include "level/sound_player.h"

#include <algorithm>

#include "content/records.h"

namespace level {

double loudnessOf(const core::Game& game, const engine::Sound& sound) {
    const auto& sorted = game.content->tables.sounds;
    auto among = [&](const std::vector<std::string>& files) { return std::find(files.begin(), files.end(), sound.path) != files.end(); };
    // Effects are looked up first, so a path in both lists takes the effects' volume.
    if (among(sorted.effectFiles)) return game.savedData.soundsVolume;
    if (among(sorted.musicFiles)) return game.savedData.musicVolume;
    return game.savedData.voicesVolume;
}

double musicLoudness(const core::Game& game) { return game.savedData.enableMusic ? game.savedData.musicVolume : 0; }

void playReservedChannel(core::Game& game, const engine::SoundRef& sound, int channel, int loops) {
    if (!game.savedData.enableSounds) return;
    auto& audio = game.rt.audio();
    if (audio.isPlaying(channel)) audio.stop(channel);
    // Set before play, so the sound never starts at the loudness its predecessor left on the
    // channel.
    audio.setVolume(channel, sound ? loudnessOf(game, *sound) : 1);
    if (sound) audio.play(channel, sound, loops);
}

void stopButtonSound(core::Game& game) { game.rt.audio().stopShort(); }

}  // namespace level
