/*
 * Ties the text keys of the sound catalogue to members of core::SoundBank, so that loaders can
 * fill the bank by walking a table instead of naming each member in code. A row pairs a key with a
 * pointer to member; the loader looks the key up among the catalogue's files and assigns the
 * result through the pointer. Single sounds and lists of sounds have separate row types and tables
 * because their member types differ. The tables are also split between menu and game, matching the
 * two loading calls, which read different sections of the catalogue.
 */
#pragma once

#include "core/state/sound_bank.h"

namespace content {

// The sound bank's members by the names of the sound catalogue.
struct NamedSound {
    // Must equal the key in the data exactly, including case, because the loader finds it by
    // string equality.
    const char* name;
    // Points to a member without naming a bank, so the tables can be compile-time constants; a
    // loader writes game.sounds.*sound to reach the member in one game's bank.
    engine::SoundRef core::SoundBank::*sound;
};
// Counterpart of NamedSound for members that hold several sounds under one key.
struct NamedSoundList {
    const char* name;
    // Loading replaces the whole list, in the order of the catalogue's files, so its length comes
    // from the data and may be zero.
    core::OneBasedList<engine::SoundRef> core::SoundBank::*list;
};

// Matched against the catalogue's menuSounds. A row whose key is absent there sets its member to
// null, and a key without a row here is not loaded, so a new menu sound needs both.
inline constexpr NamedSound menuSoundNames[] = {
    {"introMenuSound", &core::SoundBank::introMenuSound},
    {"bgOneMusic", &core::SoundBank::bgOneMusic},
    {"bgFiveMusic", &core::SoundBank::bgFiveMusic},
    {"bgSixMusic", &core::SoundBank::bgSixMusic},
    {"bgSevenMusic", &core::SoundBank::bgSevenMusic},
    {"hiSound", &core::SoundBank::hiSound},
    {"titleSound", &core::SoundBank::titleSound},
    {"clickSound", &core::SoundBank::clickSound},
    {"whosPlayingSound", &core::SoundBank::whosPlayingSound},
    {"numbersAndGroupsInstructions", &core::SoundBank::numbersAndGroupsInstructions},
    {"numbersAndGroupsInstructions2", &core::SoundBank::numbersAndGroupsInstructions2},
    {"shapesMatchingInstructions", &core::SoundBank::shapesMatchingInstructions},
    {"shapesAndItemsMatchingInstructions", &core::SoundBank::shapesAndItemsMatchingInstructions},
    {"shapesAndItemsMatchingInstructions2", &core::SoundBank::shapesAndItemsMatchingInstructions2},
    {"itemMatchingInstructions", &core::SoundBank::itemMatchingInstructions},
    {"colorsMatchingInstructions", &core::SoundBank::colorsMatchingInstructions},
    {"colorsAndItemsMatchingInstructions", &core::SoundBank::colorsAndItemsMatchingInstructions},
    {"colorsAndItemsMatchingInstructions2", &core::SoundBank::colorsAndItemsMatchingInstructions2},
    {"colorItemsMatchingInstructions", &core::SoundBank::colorItemsMatchingInstructions},
    {"colorItemsMatchingInstructions2", &core::SoundBank::colorItemsMatchingInstructions2},
    {"numbersMatchingInstructions", &core::SoundBank::numbersMatchingInstructions},
    {"groupsMatchingInstructions", &core::SoundBank::groupsMatchingInstructions},
    {"dotsMatchingInstructions", &core::SoundBank::dotsMatchingInstructions},
    {"numbersAndDotsMatchingInstructions", &core::SoundBank::numbersAndDotsMatchingInstructions},
    {"colorsAndWordsMatchingInstructions", &core::SoundBank::colorsAndWordsMatchingInstructions},
    {"colorItemsAndWordsMatchingInstructions", &core::SoundBank::colorItemsAndWordsMatchingInstructions},
    {"countingSound", &core::SoundBank::countingSound},
    {"countingSound2", &core::SoundBank::countingSound2},
    {"howManySound", &core::SoundBank::howManySound},
    {"howManyAreSound", &core::SoundBank::howManyAreSound},
    {"whichCardMostSound", &core::SoundBank::whichCardMostSound},
    {"whichCardLeastSound", &core::SoundBank::whichCardLeastSound},
    {"whichNumberFirstSound", &core::SoundBank::whichNumberFirstSound},
    {"whichNumberLastSound", &core::SoundBank::whichNumberLastSound},
    {"whichTwoAddSound", &core::SoundBank::whichTwoAddSound},
    {"whichOneIsASound", &core::SoundBank::whichOneIsASound},
    {"whichOneIsAnSound", &core::SoundBank::whichOneIsAnSound},
    {"whichOneIsSound", &core::SoundBank::whichOneIsSound},
    {"howManyMoreApplesSound", &core::SoundBank::howManyMoreApplesSound},
    {"howManyMoreBananasSound", &core::SoundBank::howManyMoreBananasSound},
    {"howManyApplesSound", &core::SoundBank::howManyApplesSound},
    {"howManyBananasSound", &core::SoundBank::howManyBananasSound},
    {"peekExplanation", &core::SoundBank::peekExplanation},
};

// Matched against menuSoundLists. Members such as solveTheEquationSound are lists despite the
// singular name; their rows would not compile in the table of single sounds.
inline constexpr NamedSoundList menuSoundListNames[] = {
    {"introSounds", &core::SoundBank::introSounds},
    {"popSounds", &core::SoundBank::popSounds},
    {"solveTheEquationSound", &core::SoundBank::solveTheEquationSound},
    {"whatComesNextSound", &core::SoundBank::whatComesNextSound},
    {"whatsMissingSound", &core::SoundBank::whatsMissingSound},
};

// Matched against gameEffects. Spoken words have no rows here: they are loaded into a map keyed by
// word, since the data decides which words exist.
inline constexpr NamedSound gameEffectNames[] = {
    {"flipSound", &core::SoundBank::flipSound},
    {"explodeSound", &core::SoundBank::explodeSound},
    {"cardHopSound", &core::SoundBank::cardHopSound},
    {"completedSound", &core::SoundBank::completedSound},
    {"wiggleSound", &core::SoundBank::wiggleSound},
    {"attentionSound", &core::SoundBank::attentionSound},
    {"harpTransitionSound", &core::SoundBank::harpTransitionSound},
    {"wrongSound", &core::SoundBank::wrongSound},
    {"magicSound", &core::SoundBank::magicSound},
    {"shortClapSound", &core::SoundBank::shortClapSound},
    {"victoryMusicSound", &core::SoundBank::victoryMusicSound},
    {"youreDoingGreatSound", &core::SoundBank::youreDoingGreatSound},
    {"applauseSound", &core::SoundBank::applauseSound},
};

// Matched against gameEffectLists by the same list loader that serves the menu, which takes a
// table of any length.
inline constexpr NamedSoundList gameEffectListNames[] = {
    {"goodJobSounds", &core::SoundBank::goodJobSounds},
};

// How many number words gameNumSounds holds: 1 to 30.
inline constexpr int gameNumSoundCount = 30;

}  // namespace content
