#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/state/vocabulary.h"
#include "engine/geometry.h"

namespace content {

// Which file each sound plays. Files are resource paths ("Audio/click.mp3").
struct SoundCatalogue {
    std::map<std::string, std::string> menuSounds;  // sound name -> file
    std::map<std::string, std::vector<std::string>> menuSoundLists;
    std::map<std::string, std::string> gameEffects;
    std::map<std::string, std::vector<std::string>> gameEffectLists;
    // The spoken words: every entry of these vocabulary lists, and the extra words. A word plays
    // "Audio/" + word + ".mp3" unless wordFiles names another file for it.
    std::vector<std::string> wordLists;
    std::vector<std::string> extraWords;
    std::map<std::string, std::string> wordFiles;
    // Which of the files played are sound effects and which are music; every other one is a voice.
    std::vector<std::string> effectFiles;
    std::vector<std::string> musicFiles;
};

struct Tables {
    // The card vocabulary as written in the data: its placement rows hold offsets from the screen centre.
    core::Vocabulary vocabulary;
    SoundCatalogue sounds;
    // The matching game's board layouts, 1 to 17: each slot's place in card-group units, slot 1 first.
    core::OneBasedList<std::vector<engine::Point>> matchingLayouts;
};

}  // namespace content
