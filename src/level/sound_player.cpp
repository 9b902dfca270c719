#include "level/sound_player.h"

namespace level {

void playReservedChannel(core::Game& game, const engine::SoundRef& sound, int channel, int loops) {
    if (!game.savedData.enableSounds) return;
    auto& audio = game.rt.audio();
    if (audio.isPlaying(channel)) audio.stop(channel);
    audio.setVolume(channel, 1);
    if (sound) audio.play(channel, sound, loops);
}

void stopButtonSound(core::Game& game) { game.rt.audio().stopShort(); }

}  // namespace level
