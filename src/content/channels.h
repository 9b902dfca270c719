#pragma once

#include "core/state/tunables.h"

namespace content {

// The channel plan: every role has its own audio channel, so sounds of different roles never cut each
// other off. Roles whose sounds follow each other quickly alternate between two channels.
namespace channel {
inline constexpr int menuMusic = 1;
inline constexpr int levelMusicFirst = 2;  // 2 to 5, one per level picture
inline constexpr int levelMusicLast = 5;
inline constexpr int titleVoice = 7;
inline constexpr int menuClick = 8;
inline constexpr int instruction = 11;  // also a sleeping character's first snore
inline constexpr int secondSnore = 12;
inline constexpr int levelIntroduction = 13;
inline constexpr int cardFlip = 14;
inline constexpr int burst = 15;
inline constexpr int hop = 16;  // also the wake-up
inline constexpr int hint = 17;
inline constexpr int levelStart = 18;
inline constexpr int levelStarPop = 19;
inline constexpr int cardWord = 18;   // a picked card's word, on this channel and the next in turn
inline constexpr int wrongPick = 19;  // the sound of a wrong pick, on this channel and the next in turn
inline constexpr int victoryStar = 20;
inline constexpr int gameWonClap = 21;
inline constexpr int praise = 22;
inline constexpr int victoryMusic = 23;
inline constexpr int doingGreat = 29;
inline constexpr int applause = 30;
inline constexpr int reservedCount = 40;
}  // namespace channel

// Each returns the channel for the next sound of its role and moves the role on to its other channel.
// None of them is reset between games or levels.
int takeCardChannel(core::Tunables& tunables);      // cardWord, cardWord + 1, cardWord, ...
int takeWrongChannel(core::Tunables& tunables);     // wrongPick, wrongPick + 1, wrongPick, ...
int takeCountChannel(core::Tunables& tunables);     // 24, 25, 24, ...
int takeCharNameChannel(core::Tunables& tunables);  // 9, 10, 9, ...
int takePopChannel(core::Tunables& tunables);       // 26 for the first pop of the run, 27 for every later one

}  // namespace content
