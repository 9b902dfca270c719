/*
 * Checks the vocabulary, the sound catalogue and the resource files against what the game needs
 * from them. One group of functions compares tables with fixed names and lengths; another gathers
 * into sets the files the records name, which are then looked up on disk; a third opens the
 * shipped pictures and fonts themselves. The record checks write through a CheckReport and carry
 * on after a problem, so one run lists as much as it can.
 */
#include <filesystem>
#include <optional>
#include <set>

#include "content/check_report.h"
#include "content/content_check.h"
#include "content/sound_names.h"
#include "content/sounds.h"
#include "content/vocabulary_lists.h"
#include "engine/fonts.h"
#include "engine/picture_file.h"

namespace content {

namespace {

// The entry count each vocabulary list must have, by list name. The map is also the roll of lists
// that vocabularyPictures walks, so a list left out here has neither its length checked nor its
// pictures gathered by that walk.
const std::map<std::string, int>& listLengths() {
    static const std::map<std::string, int> lengths{
        {"firstImageSet", 100},  {"secondImageSet", 10},    {"thirdImageSet", 10},     {"fourthImageSet", 10},
        {"fifthImageSet", 10},   {"sixthImageSet", 10},     {"dotImages", 10},         {"howManyAreCategories", 6},
        {"howManyAreList", 9},   {"howManyImageList", 6},   {"howManyGroupList", 6},   {"howManyApplesList", 2},
        {"sequenceImageList", 5}, {"sequenceCardList", 5},  {"firstShapeSet", 10},     {"secondShapeSet", 10},
        {"thirdShapeSet", 10},   {"firstColorSet", 8},      {"secondColorSet", 8},     {"thirdColorSet", 8},
        {"fourthColorSet", 8},   {"pictureSet", 23}};
    return lengths;
}

// The lists whose pictures speak their own word when they are shown on a card.
const std::vector<std::string> spokenLists{"firstImageSet", "secondImageSet", "thirdImageSet", "fourthImageSet",
                                           "firstShapeSet", "secondShapeSet", "thirdShapeSet", "firstColorSet",
                                           "secondColorSet", "thirdColorSet",  "fourthColorSet", "pictureSet",
                                           "howManyImageList", "howManyGroupList", "howManyApplesList",
                                           "sequenceImageList"};

// Gathers bare picture names, without folder or extension. Being a set, it keeps a picture shared
// by several lists once.
std::set<std::string> vocabularyPictures(const core::Vocabulary& vocabulary) {
    std::set<std::string> pictures;
    for (const auto& [name, length] : listLengths()) {
        if (name == "howManyAreCategories") continue;  // categories are spoken, never shown
        // A name that gives no list adds no pictures here; checkVocabulary reports it as holding 0
        // entries.
        for (const auto& picture : pictureNames(vocabulary, name).value_or(std::vector<std::string>{})) pictures.insert(picture);
    }
    for (int n = 0; n <= 9; ++n) pictures.insert(std::to_string(n) + "Digit");
    pictures.insert("blankWideCard");
    pictures.insert("dotsCard0");
    // Each entry of the list is a stem for ten pictures: an image called "apple" asks for apple1
    // to apple10.
    for (int n = 1; n <= 10; ++n)
        for (const auto& fruit : vocabulary.howManyApplesList) pictures.insert(fruit.image + std::to_string(n));
    return pictures;
}

// Gathers sound files from the single sounds, the sound lists, the spoken words, the carousel
// voices and the loudness sorting. A file named in several of these places appears once.
std::set<std::string> catalogueFiles(const Records& records) {
    const auto& catalogue = records.tables.sounds;
    std::set<std::string> files;
    for (const auto* table : {&catalogue.menuSounds, &catalogue.gameEffects})
        for (const auto& [name, file] : *table) files.insert(file);
    for (const auto* lists : {&catalogue.menuSoundLists, &catalogue.gameEffectLists})
        for (const auto& [name, list] : *lists) files.insert(list.begin(), list.end());
    for (const auto& [word, file] : wordFiles(catalogue, records.tables.vocabulary)) files.insert(file);
    for (const auto& row : records.carousel.rows) files.insert(row.voice);
    // The loudness sorting names files too: each must be there.
    for (const auto* kind : {&catalogue.effectFiles, &catalogue.musicFiles}) files.insert(kind->begin(), kind->end());
    return files;
}

// Works for tables of single sounds and of lists alike, since it only counts keys. The check goes
// one way: a table may hold names that are not required.
template <class Names, class Table>
void requireNames(const Names& names, const Table& table, const std::string& part, const CheckReport& report) {
    for (const auto& named : names)
        report.require(table.count(named.name) > 0, files::sounds, part + " lacks " + named.name);
}

}  // namespace

void checkVocabulary(const core::Vocabulary& vocabulary, const CheckReport& report) {
    for (const auto& [name, length] : listLengths()) {
        auto names = pictureNames(vocabulary, name);
        int size = names ? static_cast<int>(names->size()) : 0;
        report.require(size == length, files::vocabulary,
                       name + " holds " + std::to_string(size) + " entries, not " + std::to_string(length));
    }
    // Each entry carries a label and a pointer to a member of the vocabulary, so a table added to
    // placementTables is checked without a change here.
    for (const auto& named : placementTables) {
        const auto& table = vocabulary.*named.table;
        // A table of another size is skipped after the report, because the loop below reads rows 1
        // to 20 by number.
        if (!report.require(table.size() == 20, files::placements, std::string(named.name) + " needs 20 rows")) continue;
        // Row n needs 2 + 2n numbers up to 10 and just 2 after that: row 1 has 4, row 10 has 22,
        // row 11 has 2.
        for (int n = 1; n <= 20; ++n)
            report.require(table[n].size() == (n <= 10 ? 2 + 2 * n : 2), files::placements,
                           std::string(named.name) + " row " + std::to_string(n) + " has the wrong length");
    }
    for (const auto& named : equationLists)
        report.require(!(vocabulary.*named.list).empty(), files::equations, std::string(named.name) + " is empty");
}

// Checks that the required names are there, then the lengths of certain lists, then that the
// pictures which speak have a word. Nothing here touches the disk; checkFilesOnDisk does that.
void checkSoundCatalogue(const Records& records, const CheckReport& report) {
    const auto& catalogue = records.tables.sounds;
    requireNames(menuSoundNames, catalogue.menuSounds, "menuSounds", report);
    requireNames(menuSoundListNames, catalogue.menuSoundLists, "menuSoundLists", report);
    requireNames(gameEffectNames, catalogue.gameEffects, "gameEffects", report);
    requireNames(gameEffectListNames, catalogue.gameEffectLists, "gameEffectLists", report);
    const std::map<std::string, std::size_t> listSizes{{"introSounds", 14},       {"popSounds", 3},
                                                       {"solveTheEquationSound", 3}, {"whatComesNextSound", 2},
                                                       {"whatsMissingSound", 2},  {"goodJobSounds", 6}};
    // Only lists found under a name in listSizes are measured; any other list may have any length.
    for (const auto* lists : {&catalogue.menuSoundLists, &catalogue.gameEffectLists})
        for (const auto& [name, list] : *lists)
            if (auto size = listSizes.find(name); size != listSizes.end())
                report.require(list.size() == size->second, files::sounds,
                               name + " holds " + std::to_string(list.size()) + " sounds, not " + std::to_string(size->second));
    for (const auto& name : catalogue.wordLists)
        report.require(pictureNames(records.tables.vocabulary, name).has_value(), files::sounds,
                       "wordLists names \"" + name + "\", which is not a vocabulary list");
    // Looked up by picture name below, so a picture in spokenLists needs a word under exactly its
    // own name.
    auto words = wordFiles(catalogue, records.tables.vocabulary);
    for (const auto& list : spokenLists)
        for (const auto& picture : pictureNames(records.tables.vocabulary, list).value_or(std::vector<std::string>{}))
            report.require(words.count(picture) > 0, files::sounds, "the picture \"" + picture + "\" has no spoken word");
    // These words are required by name, whatever the picture lists contain.
    for (const auto& word : {"zero", "apple", "banana", "circles", "squares", "triangles"})
        report.require(words.count(word) > 0, files::sounds, std::string("the word \"") + word + "\" is missing");
}

std::set<std::string> soundsNamedBy(const Records& records) { return catalogueFiles(records); }

// Builds full resource paths from names that are stored in different ways, so each source below
// adds just the parts its names lack.
std::set<std::string> imagesNamedBy(const Records& records) {
    std::set<std::string> images;
    for (const auto& picture : vocabularyPictures(records.tables.vocabulary)) images.insert("Images/" + picture + ".png");
    images.insert("Images/UI/blankCard.png");
    images.insert("Images/UI/underline.png");
    for (const auto& row : records.carousel.rows) {
        // The character's picture is stored as a whole path, while its eyelids are a bare name
        // that needs folder and extension.
        images.insert(row.picture);
        images.insert("Images/UI/" + row.eyelids.image + ".png");
    }
    for (const auto& [key, map] : records.levelDetails) {
        images.insert("Images/UI/" + map.background.image + ".png");
        images.insert("Images/UI/" + map.icon.image + ".png");
        // Waypoint markers are named by position from 1, so a map with 3 waypoints asks for 1.png,
        // 2.png and 3.png.
        for (std::size_t marker = 1; marker <= map.waypoints.size(); ++marker)
            images.insert("Images/UI/" + std::to_string(marker) + ".png");
    }
    // A how-many question of a fixed form names its picture by its text. The random form names no
    // single picture and is left out, and games without questions are passed over before the
    // record is read.
    for (const auto& [key, level] : records.gameDetails)
        for (const auto& game : level.games)
            if (game.questions && game.questions->questionType1 == QuestionKind::howMany &&
                !game.questions->questionType2.is(QuestionPart::Form::random))
                images.insert("Images/" + game.questions->questionType2.text() + ".png");
    return images;
}

std::vector<std::string> checkShippedPicturesAndFonts(const engine::Files& resources) {
    std::vector<std::string> problems;
    std::error_code error;
    std::set<std::filesystem::path> files;  // sorted, so that the report reads the same each time
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources.resourceDir(), error)) {
        if (entry.is_regular_file(error)) files.insert(entry.path());
    }
    for (const auto& file : files) {
        const std::string extension = file.extension().string();
        // Stays empty for files that are neither pictures nor fonts, so they add no line.
        std::optional<std::string> problem;
        if (extension == ".png") problem = engine::pictureProblem(file);
        if (extension == ".ttf") problem = engine::fontProblem(file);
        if (problem) {
            problems.push_back(file.lexically_relative(resources.resourceDir()).string() + ": does not decode (" +
                               *problem + ")");
        }
    }
    return problems;
}

// Tests only that the named files exist; whether they decode is left to
// checkShippedPicturesAndFonts. Since the names come as sets, a missing file gives one line
// however many records use it.
void checkFilesOnDisk(const Records& records, const engine::Files& resources, const CheckReport& report) {
    for (const auto& file : soundsNamedBy(records)) report.require(resources.resourceExists(file), file, "is missing");
    for (const auto& image : imagesNamedBy(records)) report.require(resources.resourceExists(image), image, "is missing");
}

}  // namespace content
