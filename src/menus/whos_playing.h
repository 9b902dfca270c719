#pragma once

#include "core/game.h"

namespace menus {

// The "Who's playing?" screen: one card per child of the family, with their picture and name. A child
// picks their card by touch, or on a remote by moving the hand with the arrows and pressing a pick key;
// their progress then plays and their carousel comes in.

// Whether Play leads here: a family of two or more whose child the command line has not already chosen.
bool familyPicks(const core::Game& game);

// The screen's enter and leave, as the screen table calls them.
void enterWhosPlaying(core::Game& game, core::Screen previous);
void leaveWhosPlaying(core::Game& game, core::Screen next);

// Plays as the family's child at this index (their progress is loaded when another child played) and goes
// on to the carousel; nothing while the screen takes no input.
void pickChild(core::Game& game, std::size_t index);

// Lays the cards out again for the screen's shape, as after a change of window size.
void layOutWhosPlayingCards(core::Game& game);

// The hand and the keys (whos_playing_keys.cpp): the hand starts on the card of the child who played last.
void listenToWhosPlayingKeys(core::Game& game);
void placeWhosPlayingHand(core::Game& game);

}  // namespace menus
