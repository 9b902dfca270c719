/*
 * Turns data records into the content tables: vocabulary lists, placements, equation pairs, board
 * layouts, the sound catalogue and the settings. The vocabulary readers are driven by tables of
 * names and member pointers, and pictureNames searches two of those same tables to resolve a list
 * name at run time. Malformed pairs and unknown store names are reported through the FieldReader
 * and skipped, so reading goes on with the remaining entries.
 */
#include "content/record_readers.h"

#include <cmath>
#include <limits>

#include "content/vocabulary_lists.h"

namespace content {

// Returns a copy of the named list as plain strings. Name lists are searched first, then picture
// lists, whose entries are reduced to their image names. No value means the name is in neither
// table, which differs from a known list that is empty.
std::optional<std::vector<std::string>> pictureNames(const core::Vocabulary& vocabulary, const std::string& listName) {
    for (const auto& named : nameLists)
        if (listName == named.name) return (vocabulary.*named.list).items;
    for (const auto& named : pictureLists) {
        if (listName != named.name) continue;
        std::vector<std::string> names;
        for (const auto& entry : vocabulary.*named.list) names.push_back(entry.image);
        return names;
    }
    return std::nullopt;
}

// Each list is rebuilt and assigned whole, so earlier contents are replaced, not extended.
void readVocabularyLists(const FieldReader& fields, core::Vocabulary& vocabulary) {
    for (const auto& named : nameLists) vocabulary.*named.list = core::OneBasedList<std::string>(fields.texts(named.name));
    for (const auto& named : pictureLists) {
        core::OneBasedList<core::PictureEntry> entries;
        for (const auto& entry : fields.records(named.name)) entries.items.push_back({entry.text("image")});
        vocabulary.*named.list = std::move(entries);
    }
}

// Rows are stored as read; loadImageOptions later adds the screen centre to the game's own copy,
// leaving these untouched.
void readPlacements(const FieldReader& fields, core::Vocabulary& vocabulary) {
    for (const auto& named : placementTables) {
        core::OneBasedList<core::OneBasedList<double>> rows;
        for (auto& row : fields.numberRows(named.name)) rows.items.emplace_back(std::move(row));
        vocabulary.*named.table = std::move(rows);
    }
}

namespace {

// The pairs are small sums; a number an int cannot hold is a typing fault, never a value to cast.
bool holdsAsInt(double number) {
    // 2.5 fails the first test, and so does NaN, which equals nothing. Infinity passes it but
    // fails the range test.
    return std::trunc(number) == number && std::abs(number) <= std::numeric_limits<int>::max();
}

}  // namespace

void readEquationLists(const FieldReader& fields, core::Vocabulary& vocabulary) {
    for (const auto& named : equationLists) {
        core::OneBasedList<core::EquationPair> pairs;
        for (const auto& pair : fields.numberRows(named.name)) {
            // The size is tested first, so pair[0] and pair[1] are read only when they exist, and
            // the casts below see only values that passed holdsAsInt.
            if (pair.size() != 2 || !holdsAsInt(pair[0]) || !holdsAsInt(pair[1])) {
                fields.problem(std::string(named.name) + " should hold pairs of whole numbers");
                // A skipped pair takes no place: if the second of three is bad, the third becomes
                // number 2.
                continue;
            }
            pairs.items.push_back({static_cast<int>(pair[0]), static_cast<int>(pair[1])});
        }
        vocabulary.*named.list = std::move(pairs);
    }
}

namespace {

// Keys are taken as the data gives them, without a check against the sound name tables; the
// loaders pass over a key that has no row there.
std::map<std::string, std::vector<std::string>> readFileLists(const FieldReader& fields) {
    std::map<std::string, std::vector<std::string>> lists;
    for (const auto& name : fields.keys()) lists[name] = fields.texts(name);
    return lists;
}

}  // namespace

// A layout's number is its place in the data. One whose slots are all rejected is still added,
// empty, so the layouts after it keep their numbers.
core::OneBasedList<std::vector<engine::Point>> readMatchingLayouts(const FieldReader& fields) {
    core::OneBasedList<std::vector<engine::Point>> layouts;
    for (const auto& layout : fields.records("layouts")) {
        std::vector<engine::Point> slots;
        for (const auto& slot : layout.numberRows("slots")) {
            if (slot.size() != 2) {
                layout.problem("slots should hold (x, y) pairs");
                // Within a layout, the slots after a skipped one move up by one number.
                continue;
            }
            slots.push_back({slot[0], slot[1]});
        }
        layouts.items.push_back(std::move(slots));
    }
    return layouts;
}

SoundCatalogue readSoundCatalogue(const FieldReader& fields) {
    SoundCatalogue catalogue;
    catalogue.menuSounds = fields.record("menuSounds").textTable();
    catalogue.menuSoundLists = readFileLists(fields.record("menuSoundLists"));
    catalogue.gameEffects = fields.record("gameEffects").textTable();
    catalogue.gameEffectLists = readFileLists(fields.record("gameEffectLists"));
    catalogue.wordLists = fields.texts("wordLists");
    catalogue.extraWords = fields.texts("extraWords");
    catalogue.wordFiles = fields.record("wordFiles").textTable();
    catalogue.effectFiles = fields.texts("effectFiles");
    catalogue.musicFiles = fields.texts("musicFiles");
    return catalogue;
}

namespace {

// Expects the store's own record, such as iTunes, and takes the table nested in it under
// "affiliates".
core::AffiliateTable readAffiliateTable(const FieldReader& fields) { return {fields.record("affiliates").textTable()}; }

std::map<core::Store, std::string> readLinksByStore(const FieldReader& fields) {
    std::map<core::Store, std::string> links;
    for (const auto& [name, link] : fields.textTable()) {
        // Links are keyed by store value rather than by text, so only names that storeNamed
        // recognises enter the map.
        if (auto store = core::storeNamed(name)) {
            links[*store] = link;
        } else {
            fields.problem("\"" + name + "\" is not a store");
        }
    }
    return links;
}

}  // namespace

core::SettingsRecord readSettingsRecord(const FieldReader& fields) {
    core::SettingsRecord settings;
    settings.parentsButtonDelay = fields.flag("parentsButtonDelay");
    auto prompt = fields.record("alertLinkValues");
    // A reference, so the assignments below write straight into settings; with a copy they would
    // be lost.
    auto& values = settings.alertLinkValues;
    values.frequency = prompt.number("frequency");
    values.iterations = prompt.number("iterations");
    values.title = prompt.text("title");
    values.description = prompt.text("description");
    values.yesButton = prompt.text("yesButton");
    values.noButton = prompt.text("noButton");
    values.remindButton = prompt.text("remindButton");
    settings.privacyPolicy = fields.text("privacyPolicy");
    settings.rateURL = fields.text("rateURL");
    settings.iTunes = readAffiliateTable(fields.record("iTunes"));
    settings.googlePlay = readAffiliateTable(fields.record("googlePlay"));
    settings.promoLinks = readLinksByStore(fields.record("promoLinks"));
    settings.bramblebyURL = fields.text("bramblebyURL");
    return settings;
}

}  // namespace content
