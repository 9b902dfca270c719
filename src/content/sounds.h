#pragma once

#include <map>
#include <string>

#include "content/tables.h"
#include "core/game.h"

namespace content {

// Loads the music, the menu and title sounds, the instruction voices, the introductions and the pops.
void loadMenuSounds(core::Game& game);
// Loads the games' effects, the praise voices, the spoken words and the number words.
void loadGameSounds(core::Game& game);

// Every spoken word of the catalogue with the file it plays.
std::map<std::string, std::string> wordFiles(const SoundCatalogue& catalogue, const core::Vocabulary& vocabulary);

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

}  // namespace content
