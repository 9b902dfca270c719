#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/content_check.h"
#include "content/records.h"
#include "fuzz_checks.h"

namespace fuzz_checks {

namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeWhole(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using DataFile = ContentBench::DataFile;

// The recorded walks hold hundreds of points each, and reading them is most of a load. The bench's copies
// keep every eighth and the last: the same fields of the same form, read by the same code, at a pace
// that lets a fuzzer try thousands of inputs a minute.
constexpr std::size_t keptPointStep = 8;

void thinRecordedPoints(nlohmann::json& node) {
    if (node.is_array()) {
        for (auto& item : node) thinRecordedPoints(item);
        return;
    }
    if (!node.is_object()) return;
    for (auto& [key, value] : node.items()) {
        if (key == "origpath" && value.is_array() && value.size() > keptPointStep) {
            nlohmann::json kept = nlohmann::json::array();
            for (std::size_t i = 0; i < value.size(); i += keptPointStep) kept.push_back(value[i]);
            if ((value.size() - 1) % keptPointStep != 0) kept.push_back(value.back());
            value = std::move(kept);
        } else {
            thinRecordedPoints(value);
        }
    }
}

std::string benchCopy(const std::string& shipped) {
    auto parsed = nlohmann::json::parse(shipped, nullptr, false);
    if (parsed.is_discarded()) return shipped;
    thinRecordedPoints(parsed);
    return parsed.dump();
}

// The data files the records are read from: those at the top of the shipped resource folder and in its
// content folder, in name order. (The picture and sound folders are linked, never written.)
std::vector<DataFile> dataFiles(const fs::path& shippedDir) {
    std::vector<DataFile> found;
    for (const fs::path& folder : {shippedDir, shippedDir / "content"}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json" || !entry.is_regular_file()) continue;
            found.push_back({fs::relative(entry.path(), shippedDir).string(), benchCopy(readWhole(entry.path()))});
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return found;
}

// The bench's copy of the shipped folder: its data files copied (the inputs replace them), its pictures,
// sounds and fonts linked, for the content check's look at the files the records name.
void copyResources(const fs::path& shipped, const std::vector<DataFile>& files, const fs::path& into) {
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.is_directory() && entry.path().filename() != "content") {
            fs::create_directory_symlink(entry.path(), into / entry.path().filename());
        } else if (entry.is_regular_file() && entry.path().extension() != ".json") {
            fs::copy_file(entry.path(), into / entry.path().filename());
        }
    }
    for (const auto& file : files) {
        fs::create_directories((into / file.name).parent_path());
        writeWhole(into / file.name, file.shipped);
    }
}

std::string loadAndCheck(const fs::path& folder) {
    engine::Files resources(folder, {});
    std::vector<std::string> problems;
    auto records = content::loadRecords(resources, problems);
    if (records && !problems.empty()) return "records loaded with problems: " + problems.front();
    if (!records && problems.empty()) return "no records and no problem named";
    for (const auto& problem : problems) {
        if (problem.empty()) return "an empty problem line";
    }
    if (records) content::checkRecords(*records, resources);
    return {};
}

}  // namespace

ContentBench::ContentBench() : files_(dataFiles(HAYLOFT_RESOURCE_DIR)) {
    copyResources(HAYLOFT_RESOURCE_DIR, files_, resources_.path());
    // Every input changes one file of a whole that holds: the copies load and pass the content check.
    engine::Files resources(resources_.path(), {});
    std::vector<std::string> problems;
    auto records = content::loadRecords(resources, problems);
    if (records) problems = content::checkRecords(*records, resources);
    if (!problems.empty()) throw std::runtime_error("the bench's copy of the content does not hold: " + problems.front());
}

const DataFile& ContentBench::chosenFile(std::string_view& bytes) const {
    auto lineEnd = bytes.find('\n');
    if (lineEnd != std::string_view::npos) {
        auto named = std::find_if(files_.begin(), files_.end(),
                                  [&](const DataFile& file) { return file.name == bytes.substr(0, lineEnd); });
        if (named != files_.end()) {
            bytes.remove_prefix(lineEnd + 1);
            return *named;
        }
    }
    const DataFile& drawn = files_[static_cast<unsigned char>(bytes.front()) % files_.size()];
    bytes.remove_prefix(1);
    return drawn;
}

std::string ContentBench::records(std::string_view bytes) {
    if (bytes.empty() || files_.empty()) return {};
    const DataFile& replaced = chosenFile(bytes);
    const fs::path path = resources_.path() / replaced.name;
    writeWhole(path, bytes);
    std::string failure;
    try {
        failure = loadAndCheck(resources_.path());
    } catch (const std::exception& error) {
        failure = std::string("threw: ") + error.what();
    }
    writeWhole(path, replaced.shipped);
    return failure.empty() ? failure : replaced.name + ": " + failure;
}

}  // namespace fuzz_checks
