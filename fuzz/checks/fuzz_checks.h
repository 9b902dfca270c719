#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"

// What the fuzz targets prove of one input, shared with the suite, which replays the seed corpus and every
// input a fuzzer once failed on through the same checks. Each check returns what went wrong, or an empty
// text when everything held.
namespace fuzz_checks {

// A fresh folder (in memory when the system has /dev/shm), removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The save files: an input is the whole text of one file, loaded as the game loads it at start. The
// loaded state must be one the game can hold, keep every entry the file stated correctly, and come back
// unchanged through a save and a second load.
class SaveFileBench {
public:
    SaveFileBench();
    std::string settingsFile(std::string_view bytes);
    std::string progressFile(std::string_view bytes);

private:
    ScratchFolder documents_;
    engine::Runtime runtime_;
};

// The content records: an input's first line names one of the data files ("settings.json",
// "content/levelMaps.json"; else its first byte draws one), the rest replaces its text, and the others stay
// as shipped. A load gives records and no problem, or no records and a problem
// line naming the file; records that load pass through the content check without a fault escaping.
class ContentBench {
public:
    ContentBench();
    std::string records(std::string_view bytes);

    // A data file of the resource folder, by its name in the folder, with its shipped text.
    struct DataFile {
        std::string name;
        std::string shipped;
    };

private:
    // The file an input replaces; takes its name (or drawing byte) off the input.
    const DataFile& chosenFile(std::string_view& bytes) const;

    ScratchFolder resources_;
    std::vector<DataFile> files_;
};

// The input script reader: a script that reads gives events in time order that write back to a script
// reading as the same events; one that does not names a line of the text and a reason.
std::string inputScript(std::string_view bytes);

}  // namespace fuzz_checks
