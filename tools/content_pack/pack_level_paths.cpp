// Writes the compact form of levelPaths.json (content/levelPaths.pack) into a resource folder, made from
// the JSON through the game's own readers:
//
//   hayloft_pack_level_paths RESOURCE_FOLDER
//
// Content that does not load gets no compact form (an old one is removed), so that the game reads the JSON
// and reports its faults as it always does.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <unistd.h>

#include "content/path_pack.h"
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
        std::cerr << "usage: hayloft_pack_level_paths RESOURCE_FOLDER\n";
        return 2;
    }
    std::filesystem::path resources = argv[1];
    engine::Files files(resources, {});
    auto target = resources / content::path_pack::file;
    std::vector<std::string> problems;
    auto records = content::loadRecords(files, problems, content::PathSource::json);
    auto source = files.readResource(content::files::levelPaths);
    if (!records || !source) {
        std::error_code error;
        std::filesystem::remove(target, error);
        std::cerr << "level paths not packed: the content does not load (hayloft --check-content names why)\n";
        return 0;
    }
    std::map<std::string, content::LevelWalks> walks;
    for (const auto& [key, level] : records->levelDetails) walks[key] = {level.waypoints, level.starPaths};
    if (!writeWhole(target, content::path_pack::pack(walks, *source))) {
        std::cerr << "cannot write " << target << '\n';
        return 1;
    }
    return 0;
}
