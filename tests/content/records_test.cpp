/*
 * Checks the loading of the content records, first with the shipped files and then with files
 * spoilt on purpose. The shipped tests hold the course to its shape: the number of levels, games
 * and stops, some exact values of level one, and paths that move evenly and join up. The spoilt
 * tests copy the content to a scratch folder, rewrite or remove something there, load it and
 * compare the problem lines word for word. Where they look at the records after a fault, none may
 * have been handed out.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/content_check.h"
#include "content/records.h"
#include "content_fixture.h"

namespace content_tests {
namespace {

TEST(Records, ShippedContentHoldsTheFourteenLevels) {
    ContentGame fixture;
    auto records = fixture.loadShipped();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->levelDetails.size(), 14u);
    EXPECT_EQ(records->gameDetails.size(), 14u);
    for (int level = 1; level <= 14; ++level) {
        const auto* games = records->levelGames(level);
        const auto* map = records->levelMap(level);
        ASSERT_TRUE(games && map) << level;
        int stops = 0;
        // Adds one for each game whose nextWaypoint is true. The count must equal the number of
        // waypoints on the map, so a game gaining or losing the mark needs a leg added or removed
        // in the level paths.
        for (const auto& game : games->games) stops += game.nextWaypoint;
        EXPECT_GE(games->count(), 10) << level;
        EXPECT_LE(games->count(), 14) << level;
        EXPECT_GE(stops, 5) << level;
        EXPECT_LE(stops, 8) << level;
        // The last game must carry the mark too, so no games are left over after the last stop.
        EXPECT_TRUE(games->game(games->count()).nextWaypoint) << level;
        EXPECT_EQ(static_cast<int>(map->waypoints.size()), stops) << level;
        EXPECT_EQ(map->starPaths.size(), 1u) << level;
    }
    // One past the last level gives null rather than a failure, which lets callers probe for the
    // end.
    EXPECT_EQ(records->levelMap(15), nullptr);
}

TEST(Records, LevelOneKeepsItsExampleValues) {
    ContentGame fixture;
    const auto& map = *fixture.loadShipped()->levelMap(1);
    EXPECT_EQ(map.instructions.line1, "Welcome to\nBessie's farm!");
    EXPECT_EQ(map.instructions.line2, "");
    EXPECT_EQ(map.instructions.line3, "Let's go!");
    EXPECT_EQ(map.instructions.scale, 26);
    EXPECT_EQ(map.instructions.spacing, 23);
    EXPECT_EQ(map.instructions.showTime, 1800);
    EXPECT_EQ(map.background.image, "worldBG1");
    EXPECT_EQ(map.background.width, 800);
    EXPECT_EQ(map.background.height, 236);
    EXPECT_EQ(map.icon.image, "worldIcon23");
    EXPECT_EQ(map.hopOffset.x, 2);
    EXPECT_EQ(map.hopOffset.y, -11);
    const auto& leg = map.waypoints.front();
    // Exact comparison works for these fractions, since 59.5 and -1.25 have exact binary forms.
    EXPECT_EQ(leg.start->x, 59.5);
    EXPECT_EQ(leg.start->y, 334);
    EXPECT_EQ(leg.finish->x, 157);
    EXPECT_EQ(leg.finish->y, 338);
    EXPECT_EQ(leg.textOffset.x, -1);
    EXPECT_EQ(leg.textOffset.y, -1.25);
    EXPECT_EQ(leg.charAnim->animType, "hop");
    EXPECT_EQ(leg.charAnim->height, 4);
    EXPECT_EQ(leg.charAnim->frequency, 40);
    EXPECT_EQ(leg.time, 1);
    EXPECT_EQ(leg.smoothing, 3);
    EXPECT_EQ(leg.repeats, 0);
    EXPECT_EQ(leg.origpath.front().x, 59.5);
    EXPECT_EQ(leg.origpath.front().y, 334);
}

// Takes the distance between neighbouring points as one frame's step. No step may reach 2.5, and
// the average must lie within 0.35 of 1. A path of 101 points has 100 steps, so a total length of
// 120 averages 1.2 and passes, while 140 averages 1.4 and fails.
TEST(Records, RecordedPathsMoveAboutOneUnitAFrame) {
    ContentGame fixture;
    auto records = fixture.loadShipped();
    for (const auto& [key, map] : records->levelDetails) {
        for (const auto* walks : {&map.waypoints, &map.starPaths}) {
            for (const auto& walk : *walks) {
                // Stopping here on a short path also keeps the division by the number of steps
                // below away from zero.
                ASSERT_GT(walk.origpath.size(), 20u) << key;
                double longest = 0, total = 0;
                for (std::size_t i = 1; i < walk.origpath.size(); ++i) {
                    double step = std::hypot(walk.origpath[i].x - walk.origpath[i - 1].x,
                                             walk.origpath[i].y - walk.origpath[i - 1].y);
                    longest = std::max(longest, step);
                    total += step;
                }
                EXPECT_LT(longest, 2.5) << key;
                EXPECT_NEAR(total / static_cast<double>(walk.origpath.size() - 1), 1.0, 0.35) << key;
                // Only walks with snapto at 0 are held to their recorded ends: the first point to
                // the start's x and the last to the finish's y.
                if (walk.snapto == 0) {
                    EXPECT_EQ(walk.origpath.front().x, walk.start->x) << key;
                    EXPECT_EQ(walk.origpath.back().y, walk.finish->y) << key;
                }
            }
        }
    }
}

TEST(Records, LegsOfAPathJoinAtTheStops) {
    ContentGame fixture;
    for (const auto& [key, map] : fixture.loadShipped()->levelDetails) {
        // Starts at the second leg, since the first has none before it. The ends must be exactly
        // equal, and a failure names the later leg counted from one, so i = 1 reports leg 2.
        for (std::size_t i = 1; i < map.waypoints.size(); ++i) {
            EXPECT_EQ(map.waypoints[i].start->x, map.waypoints[i - 1].finish->x) << key << " leg " << i + 1;
            EXPECT_EQ(map.waypoints[i].start->y, map.waypoints[i - 1].finish->y) << key << " leg " << i + 1;
        }
    }
}

// A copy of the shipped content folder in which a test can spoil one file.
class SpoiltContent : public ::testing::Test {
protected:
    SpoiltContent() {
        root_ = scratchFolder("records");
        copyShippedContent(root_);
    }
    ~SpoiltContent() override { std::filesystem::remove_all(root_); }

    // Replaces the whole file; the temporary stream closes at the end of the statement, so a load
    // that follows sees the new text.
    void write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
    // Returns the problems and leaves the records in records_, so a test can look at both. Each
    // call replaces the records of the call before, and after a fault records_ is empty.
    std::vector<std::string> load() {
        engine::Files files(root_, root_);
        std::vector<std::string> problems;
        records_ = content::loadRecords(files, problems);
        return problems;
    }

    std::filesystem::path root_;
    std::shared_ptr<const content::Records> records_;
};

TEST_F(SpoiltContent, AMissingFileIsNamed) {
    std::filesystem::remove(root_ / content::files::sounds);
    auto problems = load();
    // Exactly one line is expected: a missing file must not bring further complaints about what it
    // should have held. Stopping here also guards the index below.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "content/sounds.json: the file is missing");
    EXPECT_FALSE(records_);
}

TEST_F(SpoiltContent, AFileThatIsNotJsonIsNamed) {
    write(content::files::gameDetails, "{ \"level1\": ");
    auto problems = load();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "content/gameDetails.json: the file is not valid JSON");
}

TEST_F(SpoiltContent, EveryBadFieldIsNamedWithItsRecord) {
    // Spoils several things at once: nextWaypoint is a string, startRange has a fraction, startNum
    // is a word other than random, skip is left out, and level3 follows level1 with no level2
    // between them.
    write(content::files::gameDetails, R"({"level1": {"game1": {
        "gameType": "counting", "nextWaypoint": "yes", "grayBGY": 140,
        "question": {"line1": "", "line2": "", "scale": 1, "offsetY": -30},
        "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 0, "startRange": 1.5, "endRange": 4, "category": "numbers"},
        "counting": {"rowNum": 4, "columnNum": 1, "spacing": 10, "startNum": "any"}}},
      "level3": {}})");
    auto problems = load();
    EXPECT_FALSE(records_);
    // The order counts as well as the words. The fault in the level keys comes first, and loading
    // still goes on into level1 to name each bad field there, so one run shows them all.
    const std::vector<std::string> expected{
        "content/gameDetails.json: holds keys other than level1, level2, ... without gaps",
        "content/gameDetails.json: level1: game1: nextWaypoint should be true or false",
        "content/gameDetails.json: level1: game1: cards: startRange should be a whole number",
        "content/gameDetails.json: level1: game1: counting: startNum should be a whole number or \"random\"",
        "content/gameDetails.json: level1: game1: counting: skip is missing"};
    EXPECT_EQ(problems, expected);
}

// The shipped game records with one field of one game rewritten.
class SpoiltGameField : public SpoiltContent,
                        public ::testing::WithParamInterface<std::tuple<std::string, std::string, nlohmann::json, std::string>> {
protected:
    // The path is a JSON pointer inside one game, such as /cards/category. The rest of the file is
    // written back with its shipped values, so any problem comes from this one field.
    void spoil(const std::string& level, const std::string& game, const std::string& path, const nlohmann::json& value) {
        auto games = nlohmann::json::parse(std::ifstream(root_ / content::files::gameDetails));
        games[level][game][nlohmann::json::json_pointer(path)] = value;
        write(content::files::gameDetails, games.dump());
    }
};

TEST_P(SpoiltGameField, IsALoadFaultNamedWithItsPlace) {
    const auto& [place, path, value, expected] = GetParam();
    // Splits the place at its space: "level13 game5" gives the keys level13 and game5.
    auto level = place.substr(0, place.find(' '));
    auto game = place.substr(place.find(' ') + 1);
    spoil(level, game, path, value);
    auto problems = load();
    EXPECT_FALSE(records_);
    EXPECT_EQ(problems, std::vector<std::string>{expected});
    // The content check reports the same line: it can only check records that load.
    EXPECT_EQ(content::checkContent(engine::Files(root_, root_)), problems);
}

// Each row holds the place, the field, the spoilt value and the one line it must bring. "7x"
// starts with a digit but must not pass as 7. 1e12 has no fraction, yet it is far beyond a 32-bit
// int and gets the same line as a number that is not whole.
INSTANTIATE_TEST_SUITE_P(
    Faults, SpoiltGameField,
    ::testing::Values(
        std::make_tuple("level13 game5", "/questions/questionType2", "7x",
                        "content/gameDetails.json: level13: game5: questions: questionType2 \"7x\" should be a whole "
                        "number or \"random\""),
        std::make_tuple("level1 game2", "/gameType", "puzzle",
                        "content/gameDetails.json: level1: game2: gameType \"puzzle\" is not a kind of game "
                        "(matching, equation, counting, sequence or question)"),
        std::make_tuple("level1 game2", "/cards/category", "numbrs",
                        "content/gameDetails.json: level1: game2: cards: category \"numbrs\" is not a card category"),
        std::make_tuple("level7 game1", "/equations/sign", "x",
                        "content/gameDetails.json: level7: game1: equations: sign \"x\" is not +, - or \"random\""),
        std::make_tuple("level1 game2", "/questions/questionType1", "Which number are",
                        "content/gameDetails.json: level1: game2: questions: questionType1 \"Which number are\" is not "
                        "a question the game asks"),
        std::make_tuple("level1 game1", "/counting/skip", 1e12,
                        "content/gameDetails.json: level1: game1: counting: skip should be a whole number")));

TEST_F(SpoiltContent, TablesOfTheWrongShapeDoNotLoad) {
    auto vocabulary = nlohmann::json::parse(std::ifstream(root_ / content::files::vocabulary));
    // Removes the entry at index 5, the sixth of six, which gives the 5 in the message. The
    // layouts lose their last entry below, going from 17 to 16. Both files are spoilt before one
    // load, which must report the two together.
    vocabulary["howManyAreCategories"].erase(5);
    write(content::files::vocabulary, vocabulary.dump());
    auto layouts = nlohmann::json::parse(std::ifstream(root_ / content::files::matchingLayouts));
    layouts["layouts"].erase(layouts["layouts"].size() - 1);
    write(content::files::matchingLayouts, layouts.dump());
    EXPECT_EQ(load(), (std::vector<std::string>{"content/vocabulary.json: howManyAreCategories holds 5 entries, not 6",
                                                "content/matchingLayouts.json: holds 16 layouts, not 17"}));
    EXPECT_FALSE(records_);
}

TEST_F(SpoiltContent, TheSettingsRecordLoadsWithTheContent) {
    // The first load is of the untouched copy and must succeed before records_ is read. The
    // second, after the edits, must leave records_ empty again.
    ASSERT_EQ(load(), std::vector<std::string>{});
    EXPECT_EQ(records_->settings.alertLinkValues.iterations, 3);
    EXPECT_EQ(records_->settings.alertLinkValues.yesButton, "Rate 5 stars");
    EXPECT_EQ(records_->settings.iTunes.affiliates.at("default"), "&at=hayloft&ct=game");
    EXPECT_TRUE(records_->settings.promoLinks.empty()) << "the game promotes nothing";
    EXPECT_EQ(records_->settings.privacyPolicy, "privacy.html");
    auto settings = nlohmann::json::parse(std::ifstream(root_ / content::files::settings));
    // One setting gets the wrong type and another is removed, so both kinds of fault must be named
    // in the same load.
    settings["alertLinkValues"]["iterations"] = "three";
    settings.erase("privacyPolicy");
    write(content::files::settings, settings.dump());
    EXPECT_EQ(load(), (std::vector<std::string>{"settings.json: alertLinkValues: iterations should be a number",
                                                "settings.json: privacyPolicy is missing"}));
    EXPECT_FALSE(records_);
}

TEST_F(SpoiltContent, GamesMustBeNumberedWithoutGaps) {
    write(content::files::gameDetails, R"({"level1": {"game2": {}}})");
    auto problems = load();
    ASSERT_FALSE(problems.empty());
    // Only the first line is compared. The numbering fault must lead, and whatever else the empty
    // game2 record brings is left open.
    EXPECT_EQ(problems[0], "content/gameDetails.json: level1: holds keys other than game1, game2, ... without gaps");
}

}  // namespace
}  // namespace content_tests
