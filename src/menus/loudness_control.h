#pragma once

#include "core/game.h"

namespace menus {

// One loudness of the parents' menu: three bars, the quietest first; a tap on a bar sets the loudness to
// its step (a third, two thirds, all) and writes the settings. None goes silent: the switches do that.
struct Loudness {
    double core::SavedData::*level;
    const char* name;  // the bars are named name + "Loudness1" to "3"
};

inline constexpr Loudness musicLoudness{&core::SavedData::musicVolume, "music"};
inline constexpr Loudness soundsLoudness{&core::SavedData::soundsVolume, "sounds"};
inline constexpr Loudness voicesLoudness{&core::SavedData::voicesVolume, "voices"};

// The bars of one row, right of its switch, at the row's height.
void buildLoudness(core::Game& game, const Loudness& loudness, double y);

}  // namespace menus
