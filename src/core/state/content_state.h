#pragma once

#include "engine/audio.h"

namespace core {

// The game options that the game-record decoding writes, with their start values.
struct GameOptions {};

// The loaded sounds and the channel plan's alternating channels.
struct SoundBank {
    engine::SoundRef introMenuSound;
};

// The card vocabulary lists and equation lists.
struct Vocabulary {};

// The shared text objects of the level run and the games.
struct TextObjects {};

}  // namespace core
