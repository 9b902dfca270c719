/*
 * Fills the game's sound bank by looking up file paths in the catalogue and loading them through
 * the audio runtime. Fixed sounds go through the name tables, while spoken words are worked out
 * from the vocabulary lists by wordFiles and stored by word. The number words are then picked from
 * the bank by way of the first image set rather than loaded separately.
 */
#include "content/sounds.h"

#include "content/records.h"
#include "content/sound_names.h"
#include "content/vocabulary_lists.h"

namespace content {

namespace {

const SoundCatalogue& catalogue(const core::Game& game) { return game.content->tables.sounds; }

// A template because the name tables are arrays of different lengths.
template <class Names>
void loadSounds(core::Game& game, const Names& names, const std::map<std::string, std::string>& files) {
    for (const auto& named : names) {
        auto file = files.find(named.name);
        // The member is written even when the catalogue has no file, so a sound from an earlier
        // load does not linger.
        game.sounds.*named.sound = file == files.end() ? nullptr : game.rt.audio().load(file->second);
    }
}

template <class Names>
void loadSoundLists(core::Game& game, const Names& names, const std::map<std::string, std::vector<std::string>>& files) {
    for (const auto& named : names) {
        core::OneBasedList<engine::SoundRef> sounds;
        // A missing key leaves the new list empty, and that empty list still replaces the old one.
        if (auto found = files.find(named.name); found != files.end())
            for (const auto& file : found->second) sounds.items.push_back(game.rt.audio().load(file));
        game.sounds.*named.list = std::move(sounds);
    }
}

}  // namespace

std::map<std::string, std::string> wordFiles(const SoundCatalogue& catalogue, const core::Vocabulary& vocabulary) {
    std::map<std::string, std::string> words;
    auto add = [&](const std::string& word) {
        auto exception = catalogue.wordFiles.find(word);
        // Keyed by word, so a word found in two lists gives one entry. Without an exception, "cat"
        // gives "Audio/cat.mp3".
        words[word] = exception == catalogue.wordFiles.end() ? "Audio/" + word + ".mp3" : exception->second;
    };
    // A list name the vocabulary does not know adds no words.
    for (const auto& listName : catalogue.wordLists)
        for (const auto& word : pictureNames(vocabulary, listName).value_or(std::vector<std::string>{})) add(word);
    for (const auto& word : catalogue.extraWords) add(word);
    return words;
}

void loadMenuSounds(core::Game& game) {
    loadSounds(game, menuSoundNames, catalogue(game).menuSounds);
    loadSoundLists(game, menuSoundListNames, catalogue(game).menuSoundLists);
}

void loadGameSounds(core::Game& game) {
    loadSounds(game, gameEffectNames, catalogue(game).gameEffects);
    loadSoundLists(game, gameEffectListNames, catalogue(game).gameEffectLists);
    const auto& vocabulary = game.content->tables.vocabulary;
    game.sounds.gameSounds.clear();
    for (const auto& [word, file] : wordFiles(catalogue(game), vocabulary)) game.sounds.gameSounds[word] = game.rt.audio().load(file);
    game.sounds.gameNumSounds.items.clear();
    // Stops at the smaller bound: 12 entries in the set give 12 sounds, 40 give 30.
    for (int n = 1; n <= gameNumSoundCount && n <= vocabulary.firstImageSet.size(); ++n)
        game.sounds.gameNumSounds.items.push_back(game.sounds.word(vocabulary.firstImageSet[n]));
}

}  // namespace content
