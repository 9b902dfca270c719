#pragma once

#include <map>
#include <string>

#include "core/state/one_based_list.h"
#include "engine/audio.h"

namespace core {

// Every loaded sound, by the role it plays. A sound whose file is missing stays empty and plays nothing.
struct SoundBank {
    // Music and the menus.
    engine::SoundRef introMenuSound;
    engine::SoundRef bgOneMusic;
    engine::SoundRef bgFiveMusic;
    engine::SoundRef bgSixMusic;
    engine::SoundRef bgSevenMusic;
    engine::SoundRef hiSound;
    engine::SoundRef titleSound;
    engine::SoundRef clickSound;
    engine::SoundRef whosPlayingSound;
    OneBasedList<engine::SoundRef> introSounds;
    OneBasedList<engine::SoundRef> popSounds;

    // Instruction voices. A name ending in 2 is the remote-device variant, which says "pick" for "touch".
    engine::SoundRef numbersAndGroupsInstructions;
    engine::SoundRef numbersAndGroupsInstructions2;
    engine::SoundRef shapesMatchingInstructions;
    engine::SoundRef shapesAndItemsMatchingInstructions;
    engine::SoundRef shapesAndItemsMatchingInstructions2;
    engine::SoundRef itemMatchingInstructions;
    engine::SoundRef colorsMatchingInstructions;
    engine::SoundRef colorsAndItemsMatchingInstructions;
    engine::SoundRef colorsAndItemsMatchingInstructions2;
    engine::SoundRef colorItemsMatchingInstructions;
    engine::SoundRef colorItemsMatchingInstructions2;
    engine::SoundRef numbersMatchingInstructions;
    engine::SoundRef groupsMatchingInstructions;
    engine::SoundRef dotsMatchingInstructions;
    engine::SoundRef numbersAndDotsMatchingInstructions;
    engine::SoundRef colorsAndWordsMatchingInstructions;
    engine::SoundRef colorItemsAndWordsMatchingInstructions;
    OneBasedList<engine::SoundRef> solveTheEquationSound;
    OneBasedList<engine::SoundRef> whatComesNextSound;
    OneBasedList<engine::SoundRef> whatsMissingSound;
    engine::SoundRef countingSound;
    engine::SoundRef countingSound2;
    engine::SoundRef howManySound;
    engine::SoundRef howManyAreSound;
    engine::SoundRef whichCardMostSound;
    engine::SoundRef whichCardLeastSound;
    engine::SoundRef whichNumberFirstSound;
    engine::SoundRef whichNumberLastSound;
    engine::SoundRef whichTwoAddSound;
    engine::SoundRef whichOneIsASound;
    engine::SoundRef whichOneIsAnSound;
    engine::SoundRef whichOneIsSound;  // before a colour word
    engine::SoundRef howManyMoreApplesSound;
    engine::SoundRef howManyMoreBananasSound;
    engine::SoundRef howManyApplesSound;
    engine::SoundRef howManyBananasSound;
    engine::SoundRef peekExplanation;

    // The games' effects and praise.
    engine::SoundRef flipSound;
    engine::SoundRef explodeSound;
    engine::SoundRef cardHopSound;
    engine::SoundRef completedSound;
    engine::SoundRef wiggleSound;
    engine::SoundRef attentionSound;
    engine::SoundRef harpTransitionSound;
    engine::SoundRef wrongSound;
    engine::SoundRef magicSound;
    engine::SoundRef shortClapSound;
    engine::SoundRef victoryMusicSound;
    engine::SoundRef youreDoingGreatSound;
    engine::SoundRef applauseSound;
    OneBasedList<engine::SoundRef> goodJobSounds;

    // Spoken words by picture name, and the number words 1 to 30 by value.
    std::map<std::string, engine::SoundRef> gameSounds;
    OneBasedList<engine::SoundRef> gameNumSounds;

    // The word of a key, or nothing for a key without a word (such as the number card's "over100").
    engine::SoundRef word(const std::string& key) const {
        auto found = gameSounds.find(key);
        return found == gameSounds.end() ? nullptr : found->second;
    }
};

}  // namespace core
