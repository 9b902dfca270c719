#pragma once

#include "core/game.h"

namespace level {

// The loudness a sound plays at, from the parents' menu: the effects', the music's or, for every other
// file, the voices'.
double loudnessOf(const core::Game& game, const engine::Sound& sound);
// The music's loudness now: none while the music is switched off.
double musicLoudness(const core::Game& game);

// The one player of effects and voices: silent while sounds are switched off. A new sound cuts off whatever
// the channel played; loops counts the extra repeats (0 plays once). An empty sound only silences the channel.
void playReservedChannel(core::Game& game, const engine::SoundRef& sound, int channel, int loops = 0);
// Stops the short-sound player (the menu click of some stores).
void stopButtonSound(core::Game& game);

}  // namespace level
