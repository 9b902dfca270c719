/*
 * Checks that the compact forms of the level paths and game records give the same content as the
 * JSON they were made from, and that loading falls back to the JSON when a compact form is stale
 * or damaged. The PackedContent fixture copies the shipped files into a scratch folder, loads them
 * from the JSON and packs the result with two marked values. A later load shows by those values
 * which source it read. The tests then damage packs or edit JSON in that folder, and the last test
 * looks at the shipped packs themselves.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/content_pack.h"
#include "content/records.h"
#include "content_fixture.h"

namespace content_tests {
namespace {

// Read in binary, since the packs depend on exact bytes. A file that is missing or can't be opened
// gives an empty string, not an error.
std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before a load that follows. An existing file is replaced and a missing one is made.
void writeWhole(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The ASSERTs leave only this function; the caller goes on with the next walk. The where text
// tells which walk a failure belongs to.
void expectSameWalk(const content::WalkRecord& a, const content::WalkRecord& b, const std::string& where) {
    // Turns a point into text so that a missing point can be compared too: two missing points are
    // equal, and a missing one differs from a point at 0,0.
    auto point = [](const std::optional<engine::Point>& p) {
        return p ? std::to_string(p->x) + "," + std::to_string(p->y) : std::string("none");
    };
    EXPECT_EQ(point(a.start), point(b.start)) << where;
    EXPECT_EQ(point(a.finish), point(b.finish)) << where;
    EXPECT_EQ(point(a.textOffset), point(b.textOffset)) << where;
    // Stops here when only one side has an animation, because the block below reads both.
    ASSERT_EQ(a.charAnim.has_value(), b.charAnim.has_value()) << where;
    if (a.charAnim) {
        EXPECT_EQ(a.charAnim->animType, b.charAnim->animType) << where;
        EXPECT_EQ(a.charAnim->height, b.charAnim->height) << where;
        EXPECT_EQ(a.charAnim->frequency, b.charAnim->frequency) << where;
        EXPECT_EQ(a.charAnim->degrees, b.charAnim->degrees) << where;
        EXPECT_EQ(a.charAnim->smoothing, b.charAnim->smoothing) << where;
    }
    EXPECT_EQ(a.time, b.time) << where;
    EXPECT_EQ(a.snapto, b.snapto) << where;
    EXPECT_EQ(a.smoothing, b.smoothing) << where;
    EXPECT_EQ(a.repeats, b.repeats) << where;
    // Equal lengths have to be certain before b is read with a's indexes.
    ASSERT_EQ(a.origpath.size(), b.origpath.size()) << where;
    for (std::size_t i = 0; i < a.origpath.size(); ++i) {
        EXPECT_EQ(a.origpath[i].x, b.origpath[i].x) << where << " point " << i;
        EXPECT_EQ(a.origpath[i].y, b.origpath[i].y) << where << " point " << i;
    }
}

// Every field of a game record, written out, so that two records compare field by field.
std::string describe(const content::GameRecord& g) {
    std::ostringstream out;
    // A random number is written as the word alone, so whatever value is left beside it doesn't
    // count. The space after it keeps neighbours apart: 1 and 23 don't read like 12 and 3.
    auto nr = [&](const content::NumberOrRandom& n) { out << (n.isRandom ? std::string("random") : std::to_string(n.value)) << ' '; };
    out << static_cast<int>(g.gameType) << ' ' << g.nextWaypoint << ' ' << g.grayBGY << " | " << g.question.line1 << '/'
        << g.question.line2 << ' ' << g.question.scale << ' ' << g.question.offsetY << ' ' << g.question.spacing << ' '
        << g.question.offsetX << " | " << g.equation.scale << ' ' << g.equation.offsetY << ' ' << g.equation.offsetX << " | "
        << g.cards.scale << ' ' << g.cards.offsetX << ' ' << g.cards.offsetY << ' ' << g.cards.startRange << ' '
        << g.cards.endRange << ' ' << g.cards.answerRange << ' ' << static_cast<int>(g.cards.category) << " |";
    // A block is written only when the record has it, and its name comes first, so a missing block
    // differs from one full of defaults. A new field in a record has to be added here, or a
    // difference in it goes unseen.
    if (const auto& m = g.matching) out << " matching " << m->showMe << ' ' << m->layout << ' ' << m->numRandom;
    if (const auto& e = g.equations)
        out << " equations " << static_cast<int>(e->sign) << ' ' << e->numBlanks << ' ' << e->choiceOneBlank << ' '
            << e->choiceTwoBlank << ' ' << e->answerBlank << ' ' << e->numChoices << ' ' << e->choicesRandom << ' '
            << e->dotsOffsetX << ' ' << e->dotsOffsetY << ' ' << e->scale;
    if (const auto& c = g.counting) {
        out << " counting " << c->rowNum << ' ' << c->columnNum << ' ' << c->spacing << ' ' << c->skip << ' ';
        nr(c->startNum);
    }
    if (const auto& q = g.sequence) {
        out << " sequence " << q->skip << ' ' << q->patternLength << ' ' << q->itemsScale << ' ' << q->itemsSpacing << ' ';
        for (const auto* n : {&q->numChoices, &q->startNum, &q->numItems, &q->blankLocation}) nr(*n);
    }
    if (const auto& q = g.questions) {
        out << " questions " << static_cast<int>(q->questionType1) << ' ' << static_cast<int>(q->questionType2.form) << ' '
            << q->questionType2.number << ' ' << q->questionType2.name << ' ' << q->numAnswers << ' ' << q->numChoices
            << ' ' << q->scattered << ' ';
        nr(q->imageCount);
        nr(q->skip);
    }
    return out.str();
}

// Equal sizes, with each key of a looked up in b, mean the same set of levels. A key that b lacks
// makes at() throw, which also fails the test.
void expectSameLevels(const content::Records& a, const content::Records& b) {
    ASSERT_EQ(a.levelDetails.size(), b.levelDetails.size());
    for (const auto& [key, level] : a.levelDetails) {
        const auto& other = b.levelDetails.at(key);
        ASSERT_EQ(level.waypoints.size(), other.waypoints.size()) << key;
        ASSERT_EQ(level.starPaths.size(), other.starPaths.size()) << key;
        for (std::size_t i = 0; i < level.waypoints.size(); ++i)
            expectSameWalk(level.waypoints[i], other.waypoints[i], key + " waypoint " + std::to_string(i + 1));
        for (std::size_t i = 0; i < level.starPaths.size(); ++i)
            expectSameWalk(level.starPaths[i], other.starPaths[i], key + " star path " + std::to_string(i + 1));
    }
    ASSERT_EQ(a.gameDetails.size(), b.gameDetails.size());
    for (const auto& [key, level] : a.gameDetails) {
        const auto& other = b.gameDetails.at(key);
        ASSERT_EQ(level.count(), other.count()) << key;
        // Games are numbered from 1, so the loop includes count().
        for (int n = 1; n <= level.count(); ++n) EXPECT_EQ(describe(level.game(n)), describe(other.game(n))) << key << " game" << n;
    }
}

// A copy of the shipped content with compact forms made by the test itself.
class PackedContent : public ::testing::Test {
protected:
    // The JSON is loaded before any pack exists in the folder, and the packs are then made from
    // those records.
    PackedContent() {
        root_ = scratchFolder("pack");
        copyShippedContent(root_);
        fromJson_ = load(content::ContentSource::json);
        content::content_pack::Walks walks;
        // Walks and games are both copies, so the marks below leave fromJson_ with the true values
        // the tests compare against.
        for (const auto& [key, level] : fromJson_->levelDetails) walks[key] = {level.waypoints, level.starPaths};
        auto games = fromJson_->gameDetails;
        // Marks in the compact forms that the JSON lacks show which of the two a load read.
        walks.at("level1").waypoints.front().time = 99;
        games.at("level1").games.front().grayBGY = 999;
        // The pack is made together with the text of its JSON, which is what later lets a load
        // tell whether the two still belong together.
        writeWhole(root_ / content::content_pack::pathsFile, content::content_pack::pack(walks, source()));
        writeWhole(root_ / content::content_pack::gamesFile,
                   content::content_pack::pack(games, readWhole(root_ / content::files::gameDetails)));
    }
    // The folder belongs to one test alone, so damage done in it doesn't reach the next.
    ~PackedContent() override { std::filesystem::remove_all(root_); }

    std::string source() const { return readWhole(root_ / content::files::levelPaths); }
    std::string packed() const { return readWhole(root_ / content::content_pack::pathsFile); }
    // Clears problems_ first, so it holds the lines of the latest load only; a test that compares
    // two loads has to copy the first list. Without an argument a current pack is preferred to the
    // JSON.
    std::shared_ptr<const content::Records> load(content::ContentSource paths = content::ContentSource::compactWhenCurrent) {
        problems_.clear();
        return content::loadRecords(engine::Files(root_, root_), problems_, paths);
    }
    // These two read exactly the values the constructor marked: 99 and 999 mean that the packs
    // were read, other values the JSON. The records must have loaded, and level 1 must be there.
    static double firstLegTime(const content::Records& records) { return records.levelMap(1)->waypoints.front().time; }
    static double firstGrayY(const content::Records& records) { return records.levelGames(1)->game(1).grayBGY; }

    std::filesystem::path root_;
    std::shared_ptr<const content::Records> fromJson_;
    std::vector<std::string> problems_;
};

TEST_F(PackedContent, TheCompactFormsHoldEveryRecordOfTheJson) {
    // Made without the test's marks, the compact forms give exactly what the JSON gives.
    content::content_pack::Walks walks;
    // Replaces the marked packs of the constructor, which would differ from the JSON in two
    // places.
    for (const auto& [key, level] : fromJson_->levelDetails) walks[key] = {level.waypoints, level.starPaths};
    writeWhole(root_ / content::content_pack::pathsFile, content::content_pack::pack(walks, source()));
    writeWhole(root_ / content::content_pack::gamesFile,
               content::content_pack::pack(fromJson_->gameDetails, readWhole(root_ / content::files::gameDetails)));
    // Compares contents alone; that such a load does take current packs is shown by the marks in
    // the next test.
    auto records = load();
    ASSERT_TRUE(records);
    expectSameLevels(*records, *fromJson_);
}

TEST_F(PackedContent, CurrentCompactFormsAreReadAndTheContentCheckReadsTheJson) {
    auto records = load();
    ASSERT_TRUE(records) << ::testing::PrintToString(problems_);
    EXPECT_EQ(firstLegTime(*records), 99);
    EXPECT_EQ(firstGrayY(*records), 999);
    // Asked for the JSON, a load leaves even current packs aside, so the marks must not show.
    auto checked = load(content::ContentSource::json);
    EXPECT_EQ(firstLegTime(*checked), firstLegTime(*fromJson_));
    EXPECT_EQ(firstGrayY(*checked), firstGrayY(*fromJson_));
}

TEST_F(PackedContent, AStaleOrDamagedCompactFormIsPassedOverForTheJson) {
    // Works on its own copy and toggles one bit, so the byte is sure to change while the length
    // stays the same.
    auto flipped = [](std::string bytes, std::size_t at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    // Each entry makes its damage from the good bytes, so they don't add up. The labels tie bytes
    // 7, 9 and 17 to parts of the pack's head; if the layout changes, these offsets have to
    // follow.
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> damages{
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"one byte of the records changed", [&](const std::string& good) { return flipped(good, good.size() - 5); }},
        {"another layout's mark", [&](const std::string& good) { return flipped(good, 9); }},
        {"the hash of its source changed", [&](const std::string& good) { return flipped(good, 17); }},
        {"another format's magic", [&](const std::string& good) { return flipped(good, 7); }},
        {"a byte too many", [](const std::string& good) { return good + "x"; }},
    };
    // One pack is damaged while the other stays good, which shows that each is judged by itself.
    for (const char* pack : {content::content_pack::pathsFile, content::content_pack::gamesFile}) {
        const std::string good = readWhole(root_ / pack);
        for (const auto& [what, damage] : damages) {
            writeWhole(root_ / pack, damage(good));
            auto records = load();
            ASSERT_TRUE(records) << pack << ": " << what;
            // Compared as a string, since two const char pointers would compare addresses and not
            // text.
            bool paths = pack == std::string(content::content_pack::pathsFile);
            // With the paths pack damaged, the leg time comes from the JSON while the gray value
            // is still the mark 999. With the games pack damaged it is the reverse: 99 and the
            // JSON's gray value.
            EXPECT_EQ(firstLegTime(*records), paths ? firstLegTime(*fromJson_) : 99) << pack << ": " << what;
            EXPECT_EQ(firstGrayY(*records), paths ? 999 : firstGrayY(*fromJson_)) << pack << ": " << what;
        }
        // Made good again before the loop goes on to the other pack, whose checks expect this
        // one's mark.
        writeWhole(root_ / pack, good);
    }
}

TEST_F(PackedContent, AnEditedJsonIsReadInsteadOfTheCompactFormMadeBeforeTheEdit) {
    auto paths = nlohmann::json::parse(source());
    // Neither 7 here nor 77 below is a mark, so finding them proves that the edited JSON was read
    // and not the pack. Waypoints are a list counted from 0, while games go by names that start at
    // game1.
    paths["level1"]["waypoints"][0]["time"] = 7;
    writeWhole(root_ / content::files::levelPaths, paths.dump());
    auto games = nlohmann::json::parse(readWhole(root_ / content::files::gameDetails));
    games["level1"]["game1"]["grayBGY"] = 77;
    writeWhole(root_ / content::files::gameDetails, games.dump());
    auto records = load();
    ASSERT_TRUE(records);
    EXPECT_EQ(firstLegTime(*records), 7);
    EXPECT_EQ(firstGrayY(*records), 77);
}

// With a current compact form, spoilt content reports the very lines it reports from the JSON alone.
TEST_F(PackedContent, FaultsAreReportedAsFromTheJson) {
    // Parsed once, before anything is spoilt, so that the first two cases both start from whole
    // maps.
    auto maps = nlohmann::json::parse(readWhole(root_ / content::files::levelMaps));
    const std::vector<std::pair<std::string, std::function<void()>>> spoilings{
        {"a level map fewer", [&] {
             auto fewer = maps;
             fewer.erase("level14");
             writeWhole(root_ / content::files::levelMaps, fewer.dump());
         }},
        {"a level map more", [&] {
             auto more = maps;
             more["level15"] = maps["level14"];
             writeWhole(root_ / content::files::levelMaps, more.dump());
         }},
        {"level maps that are not JSON", [&] { writeWhole(root_ / content::files::levelMaps, "{"); }},
        {"no level paths", [&] { std::filesystem::remove(root_ / content::files::levelPaths); }},
        {"game records that are not JSON", [&] { writeWhole(root_ / content::files::gameDetails, "[1,"); }},
    };
    for (const auto& [what, spoil] : spoilings) {
        spoil();
        load();
        // A copy, because the next load clears problems_.
        auto fromPack = problems_;
        load(content::ContentSource::json);
        // Without this, two loads that both reported nothing would pass as equal.
        EXPECT_FALSE(fromPack.empty()) << what;
        EXPECT_EQ(fromPack, problems_) << what;
        // Puts back the files a case may have spoilt or removed. The bytes are those the packs
        // were made with, so the packs are current again for the next case.
        for (const char* file : {content::files::levelMaps, content::files::levelPaths, content::files::gameDetails})
            writeWhole(root_ / file, readWhole(shippedResources() / file));
    }
}

// Works on the shipped folder itself, without the fixture. The packs are unpacked against the
// shipped JSON, so one made from other text fails here, and a missing one reads as empty and fails
// too.
TEST(ShippedPacks, TheBuildMadeTheCompactFormsOfTheShippedJson) {
    auto walks = content::content_pack::unpackWalks(readWhole(shippedResources() / content::content_pack::pathsFile),
                                                    readWhole(shippedResources() / content::files::levelPaths));
    auto games = content::content_pack::unpackGames(readWhole(shippedResources() / content::content_pack::gamesFile),
                                                    readWhole(shippedResources() / content::files::gameDetails));
    ASSERT_TRUE(walks && games) << "the build makes " << content::content_pack::pathsFile << " and "
                                << content::content_pack::gamesFile;
    // One entry for each of the 14 levels; adding a level means changing both numbers.
    EXPECT_EQ(walks->size(), 14u);
    EXPECT_EQ(games->size(), 14u);
}

}  // namespace
}  // namespace content_tests
