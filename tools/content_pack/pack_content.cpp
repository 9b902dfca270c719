// Writes the compact forms of levelPaths.json and gameDetails.json (see src/content/content_pack.h) into a
// resource folder, made from the JSON through the game's own readers:
//
//   hayloft_pack_content RESOURCE_FOLDER
//
// Content that does not load gets no compact forms (old ones are removed), so that the game reads the JSON
// and reports its faults as it always does.
#include <filesystem>
#include <fstream>
#include <iostream>

#include <unistd.h>

#include "content/content_pack.h"
#include "content/records.h"

namespace {

bool writeWhole(const std::filesystem::path& target, const std::string& bytes) {
    // Written beside the target and renamed over it, so that a game starting meanwhile never reads half.
    auto temporary = target;
    temporary += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hayloft_pack_content RESOURCE_FOLDER\n";
        return 2;
    }
    std::filesystem::path resources = argv[1];
    engine::Files files(resources, {});
    std::vector<std::string> problems;
    auto records = content::loadRecords(files, problems, content::ContentSource::json);
    auto paths = files.readResource(content::files::levelPaths);
    auto games = files.readResource(content::files::gameDetails);
    if (!records || !paths || !games) {
        std::error_code error;
        for (const char* pack : {content::content_pack::pathsFile, content::content_pack::gamesFile})
            std::filesystem::remove(resources / pack, error);
        std::cerr << "content not packed: it does not load (hayloft --check-content names why)\n";
        return 0;
    }
    content::content_pack::Walks walks;
    for (const auto& [key, level] : records->levelDetails) walks[key] = {level.waypoints, level.starPaths};
    bool written = writeWhole(resources / content::content_pack::pathsFile, content::content_pack::pack(walks, *paths)) &&
                   writeWhole(resources / content::content_pack::gamesFile,
                              content::content_pack::pack(records->gameDetails, *games));
    if (!written) {
        std::cerr << "cannot write the compact content into " << resources / "content" << '\n';
        return 1;
    }
    return 0;
}
