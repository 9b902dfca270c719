// Loading the content. Every fault of the data files is collected as one line naming its file and place
// (file, level, game, field), and a load with any fault gives no records: the caller where the run is set up
// prints the lines and stops. Nothing here throws on bad data (the JSON is parsed without exceptions and
// every field is read through a check of its form), and every field is parsed here, once, into the typed
// records, so the game's frame loop never parses text or meets a value of the wrong form.
#include "content/records.h"

#include "content/check_report.h"
#include "content/json_fields.h"
#include "content/content_pack.h"
#include "content/record_readers.h"

namespace content {

std::string levelKey(int level) { return "level" + std::to_string(level); }

const LevelMap* Records::levelMap(int level) const {
    auto found = levelDetails.find(levelKey(level));
    return found == levelDetails.end() ? nullptr : &found->second;
}

const LevelGames* Records::levelGames(int level) const {
    auto found = gameDetails.find(levelKey(level));
    return found == gameDetails.end() ? nullptr : &found->second;
}

namespace {

struct ContentFiles {
    nlohmann::json introductions, maps, paths, games, vocabulary, placements, equations, sounds, layouts, settings, carousel;
};

using PackedWalks = content_pack::Walks;
using PackedGames = content_pack::Games;

// What the compact forms hold, each when it was made from its JSON file as it stands.
struct Packed {
    std::optional<PackedWalks> walks;
    std::optional<PackedGames> games;
};

template <class Records>
std::optional<Records> currentPack(const engine::Files& resources, const char* source, const char* pack,
                                   std::optional<Records> (*unpack)(const std::string&, const std::string&)) {
    auto sourceText = resources.readResource(source);
    if (!sourceText) return std::nullopt;
    auto packed = resources.readResource(pack);
    if (!packed) return std::nullopt;
    return unpack(*packed, *sourceText);
}

Packed currentPacks(const engine::Files& resources) {
    return {currentPack(resources, files::levelPaths, content_pack::pathsFile, content_pack::unpackWalks),
            currentPack(resources, files::gameDetails, content_pack::gamesFile, content_pack::unpackGames)};
}

// Whether the packed walks answer for exactly the levels of the maps. Otherwise the JSON is read, so that
// whatever does not match is reported as it always is.
bool fitsMaps(const PackedWalks& walks, const nlohmann::json& maps) {
    if (!maps.is_object() || maps.size() != walks.size()) return false;
    for (auto it = maps.begin(); it != maps.end(); ++it)
        if (!walks.count(it.key())) return false;
    return true;
}

// Parses every file but those whose records are packed.
std::optional<ContentFiles> parseFiles(const engine::Files& resources, Packed& packed, std::vector<std::string>& problems) {
    ContentFiles parsed;
    bool complete = true;
    auto parse = [&](const char* name, nlohmann::json& into) {
        auto json = parseJsonFile(resources.readResource(name), name, problems);
        if (json) into = std::move(*json);
        complete = complete && json.has_value();
    };
    parse(files::levelIntroductions, parsed.introductions);
    parse(files::levelMaps, parsed.maps);
    if (packed.walks && !fitsMaps(*packed.walks, parsed.maps)) packed.walks.reset();
    if (!packed.walks) parse(files::levelPaths, parsed.paths);
    if (!packed.games) parse(files::gameDetails, parsed.games);
    parse(files::vocabulary, parsed.vocabulary);
    parse(files::placements, parsed.placements);
    parse(files::equations, parsed.equations);
    parse(files::sounds, parsed.sounds);
    parse(files::matchingLayouts, parsed.layouts);
    parse(files::carousel, parsed.carousel);
    parse(files::settings, parsed.settings);
    if (!complete) return std::nullopt;
    return parsed;
}

// The keys "level1", "level2", ... of a file, in level order, with a problem for any other key.
std::vector<std::string> levelKeys(const FieldReader& file) {
    std::vector<std::string> keys;
    for (int level = 1; file.has(levelKey(level)); ++level) keys.push_back(levelKey(level));
    if (file.keys().size() != keys.size()) file.problem("holds keys other than level1, level2, ... without gaps");
    return keys;
}

void readWalks(const FieldReader& path, LevelMap& level) {
    for (const auto& walk : path.records("waypoints")) level.waypoints.push_back(readWalkRecord(walk));
    for (const auto& walk : path.records("starPaths")) level.starPaths.push_back(readWalkRecord(walk));
}

std::map<std::string, LevelMap> readLevelDetails(const ContentFiles& parsed, std::optional<PackedWalks>& packed,
                                                 std::vector<std::string>& problems) {
    FieldReader maps(parsed.maps, files::levelMaps, problems);
    FieldReader introductions(parsed.introductions, files::levelIntroductions, problems);
    std::optional<FieldReader> paths;
    if (!packed) paths.emplace(parsed.paths, files::levelPaths, problems);
    std::map<std::string, LevelMap> levels;
    for (const auto& key : levelKeys(maps)) {
        auto map = maps.record(key);
        LevelMap level;
        level.instructions = readInstructions(introductions.record(key));
        level.background = readMapPicture(map.record("background"));
        level.offset = map.point("offset");
        level.pathOffset = map.point("pathOffset");
        level.hopOffset = map.point("hopOffset");
        level.icon = readMapPicture(map.record("icon"));
        if (paths) {
            readWalks(paths->record(key), level);
        } else {
            auto& walks = packed->at(key);
            level.waypoints = std::move(walks.waypoints);
            level.starPaths = std::move(walks.starPaths);
        }
        levels[key] = std::move(level);
    }
    if (levelKeys(introductions).size() != levels.size()) introductions.problem("does not hold one entry per level map");
    if (paths && levelKeys(*paths).size() != levels.size()) paths->problem("does not hold one entry per level map");
    return levels;
}

LevelGames readLevelGames(const FieldReader& level) {
    LevelGames games;
    for (int n = 1; level.has("game" + std::to_string(n)); ++n)
        games.games.push_back(readGameRecord(level.record("game" + std::to_string(n))));
    if (level.keys().size() != games.games.size()) level.problem("holds keys other than game1, game2, ... without gaps");
    return games;
}

std::map<std::string, LevelGames> readGameDetails(const ContentFiles& parsed, std::optional<PackedGames>& packed,
                                                  std::vector<std::string>& problems) {
    if (packed) return std::move(*packed);
    FieldReader file(parsed.games, files::gameDetails, problems);
    std::map<std::string, LevelGames> levels;
    for (const auto& key : levelKeys(file)) levels[key] = readLevelGames(file.record(key));
    return levels;
}

Tables readTables(const ContentFiles& parsed, std::vector<std::string>& problems) {
    Tables tables;
    readVocabularyLists(FieldReader(parsed.vocabulary, files::vocabulary, problems), tables.vocabulary);
    readPlacements(FieldReader(parsed.placements, files::placements, problems), tables.vocabulary);
    readEquationLists(FieldReader(parsed.equations, files::equations, problems), tables.vocabulary);
    tables.sounds = readSoundCatalogue(FieldReader(parsed.sounds, files::sounds, problems));
    tables.matchingLayouts = readMatchingLayouts(FieldReader(parsed.layouts, files::matchingLayouts, problems));
    return tables;
}

}  // namespace

std::shared_ptr<const Records> loadRecords(const engine::Files& resources, std::vector<std::string>& problems,
                                           ContentSource source) {
    Packed packed;
    if (source == ContentSource::compactWhenCurrent) packed = currentPacks(resources);
    auto parsed = parseFiles(resources, packed, problems);
    if (!parsed) return nullptr;
    auto before = problems.size();
    auto records = std::make_shared<Records>();
    records->levelDetails = readLevelDetails(*parsed, packed.walks, problems);
    records->gameDetails = readGameDetails(*parsed, packed.games, problems);
    records->tables = readTables(*parsed, problems);
    records->settings = readSettingsRecord(FieldReader(parsed->settings, files::settings, problems));
    // The games index the vocabulary's lists and the matching layouts by fixed numbers: tables of the wrong
    // shape are a load fault.
    CheckReport shapes(problems);
    checkVocabulary(records->tables.vocabulary, shapes);
    checkMatchingLayouts(records->tables, shapes);
    records->carousel = readCarousel(FieldReader(parsed->carousel, files::carousel, problems));
    if (problems.size() != before) return nullptr;
    return records;
}

}  // namespace content
