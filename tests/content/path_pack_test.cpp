/*
 * Checks that level paths read from the compact form match those read from the JSON, and that the
 * JSON is used whenever the compact form does not fit it. The fixture works in a scratch copy of
 * the content, packs the walks it loaded from the JSON and plants a time of 99 in the pack. Each
 * test then changes one of the files, loads again and looks at the first leg's time or the
 * reported problems to see what was read. A final test looks at the pack made by the build itself.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/path_pack.h"
#include "content/records.h"
#include "content_fixture.h"

namespace content_tests {
namespace {

// Binary mode keeps line ends as they are, so the text given to pack and unpack is byte for byte
// what is on disk. A file that cannot be opened reads as an empty string.
std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the bytes are written out before a
// load follows.
void writeWhole(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void expectSameWalk(const content::WalkRecord& a, const content::WalkRecord& b, const std::string& where) {
    // Turns a point into text so that a missing point equals only another missing point, and a
    // failure shows both sides.
    auto point = [](const std::optional<engine::Point>& p) {
        return p ? std::to_string(p->x) + "," + std::to_string(p->y) : std::string("none");
    };
    EXPECT_EQ(point(a.start), point(b.start)) << where;
    EXPECT_EQ(point(a.finish), point(b.finish)) << where;
    EXPECT_EQ(point(a.textOffset), point(b.textOffset)) << where;
    // An ASSERT leaves only this helper, not the test that called it. Here it makes sure that b
    // has a charAnim before the block below reads it, and the later one on origpath does the same
    // for the indexes.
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
    ASSERT_EQ(a.origpath.size(), b.origpath.size()) << where;
    for (std::size_t i = 0; i < a.origpath.size(); ++i) {
        EXPECT_EQ(a.origpath[i].x, b.origpath[i].x) << where << " point " << i;
        EXPECT_EQ(a.origpath[i].y, b.origpath[i].y) << where << " point " << i;
    }
}

// Equal sizes, together with every key of a being found in b, mean that both hold the same levels.
// A key that b lacks makes at() throw, which fails the test.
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
}

// A copy of the shipped content with a compact form of its level paths made by the test itself.
class PackedContent : public ::testing::Test {
protected:
    PackedContent() {
        root_ = scratchFolder("pack");
        copyShippedContent(root_);
        // The shipped folder may bring a pack of its own; removing it leaves the marked one
        // written below as the only pack in the copy.
        std::filesystem::remove(root_ / content::path_pack::file);
        fromJson_ = load(content::PathSource::json);
        std::map<std::string, content::LevelWalks> walks;
        for (const auto& [key, level] : fromJson_->levelDetails) walks[key] = {level.waypoints, level.starPaths};
        // A mark in the compact form that the JSON lacks shows which of the two a load read.
        walks.at("level1").waypoints.front().time = 99;
        writeWhole(root_ / content::path_pack::file, content::path_pack::pack(walks, source()));
    }
    ~PackedContent() override { std::filesystem::remove_all(root_); }

    std::string source() const { return readWhole(root_ / content::files::levelPaths); }
    std::string packed() const { return readWhole(root_ / content::path_pack::file); }
    // Clears the problems first, so the list tells of the latest load only. A test that compares
    // two loads must copy it in between.
    std::shared_ptr<const content::Records> load(content::PathSource paths = content::PathSource::compactWhenCurrent) {
        problems_.clear();
        return content::loadRecords(engine::Files(root_, root_), problems_, paths);
    }
    // Tells the two sources apart: 99 means the compact form was read, and the time in fromJson_
    // means the JSON was.
    static double firstLegTime(const content::Records& records) { return records.levelMap(1)->waypoints.front().time; }

    std::filesystem::path root_;
    std::shared_ptr<const content::Records> fromJson_;
    std::vector<std::string> problems_;
};

TEST_F(PackedContent, TheCompactFormHoldsEveryWalkOfTheJson) {
    auto mark = content::path_pack::unpack(packed(), source());
    ASSERT_TRUE(mark);
    // Without the test's mark the compact form gives exactly what the JSON gives.
    mark->at("level1").waypoints.front().time = firstLegTime(*fromJson_);
    writeWhole(root_ / content::path_pack::file, content::path_pack::pack(*mark, source()));
    auto records = load();
    ASSERT_TRUE(records);
    expectSameLevels(*records, *fromJson_);
}

TEST_F(PackedContent, ACurrentCompactFormIsReadAndTheContentCheckReadsTheJson) {
    auto records = load();
    ASSERT_TRUE(records) << ::testing::PrintToString(problems_);
    EXPECT_EQ(firstLegTime(*records), 99);
    EXPECT_EQ(firstLegTime(*load(content::PathSource::json)), firstLegTime(*fromJson_));
}

TEST_F(PackedContent, AStaleOrDamagedCompactFormIsPassedOverForTheJson) {
    const std::string good = packed();
    // The bytes come in by value, so good stays whole for the other cases. Flipping one bit with
    // 0x10 changes the byte whatever it held.
    auto flipped = [](std::string bytes, std::size_t at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    const std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"one byte of the walks changed", flipped(good, good.size() - 5)},
        {"the hash of its source changed", flipped(good, 9)},
        {"another format's mark", flipped(good, 7)},
        {"a byte too many", good + "x"},
    };
    for (const auto& [what, bytes] : cases) {
        writeWhole(root_ / content::path_pack::file, bytes);
        auto records = load();
        // A pack that cannot be used is not a fault in the content: the load must still succeed,
        // with the JSON's time and not 99.
        ASSERT_TRUE(records) << what;
        EXPECT_EQ(firstLegTime(*records), firstLegTime(*fromJson_)) << what;
    }
}

TEST_F(PackedContent, AnEditedJsonIsReadInsteadOfTheCompactFormMadeBeforeTheEdit) {
    auto paths = nlohmann::json::parse(source());
    // 7 is neither the pack's 99 nor the 1 that level one ships with, so it can only come from the
    // edited JSON.
    paths["level1"]["waypoints"][0]["time"] = 7;
    writeWhole(root_ / content::files::levelPaths, paths.dump());
    auto records = load();
    ASSERT_TRUE(records);
    EXPECT_EQ(firstLegTime(*records), 7);
}

// With a current compact form, spoilt content reports the very lines it reports from the JSON alone.
TEST_F(PackedContent, FaultsAreReportedAsFromTheJson) {
    auto maps = nlohmann::json::parse(readWhole(root_ / content::files::levelMaps));
    const std::vector<std::pair<std::string, std::function<void()>>> spoilings{
        {"a level map fewer", [&] {
             // Each spoiling works on its own copy, so maps stays whole for the next. This one
             // leaves paths for level14 without a map, and the next adds a map for level15 without
             // paths.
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
    };
    for (const auto& [what, spoil] : spoilings) {
        spoil();
        load();
        auto fromPack = problems_;
        load(content::PathSource::json);
        // Two empty lists would also be equal, so this makes sure the spoiling was noticed at all.
        EXPECT_FALSE(fromPack.empty()) << what;
        EXPECT_EQ(fromPack, problems_) << what;
        // Puts both files back byte for byte before the next spoiling. The pack was not touched,
        // so it is current again once the level paths have their old text.
        for (const char* file : {content::files::levelMaps, content::files::levelPaths})
            writeWhole(root_ / file, readWhole(shippedResources() / file));
    }
}

// Uses the resources folder itself and not the fixture's copy, so it passes only after the build
// has made a pack from the present JSON.
TEST(ShippedPack, TheBuildMadeTheCompactFormOfTheShippedJson) {
    auto packed = readWhole(shippedResources() / content::path_pack::file);
    auto walks = content::path_pack::unpack(packed, readWhole(shippedResources() / content::files::levelPaths));
    ASSERT_TRUE(walks) << "no current " << content::path_pack::file << ": the build makes it";
    EXPECT_EQ(walks->size(), 14u);
}

}  // namespace
}  // namespace content_tests
