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

}  // namespace content
