#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// One run of another program, as a launcher sees it.
struct Launched {
    int exitCode = -1;
    std::int64_t execAtUs = 0;   // the monotonic clock just before the exec
    std::int64_t exitedAtUs = 0;
    long peakRssKiB = 0;         // the child's high-water resident set
    std::string out, err;        // what it wrote
};

// What a launcher does while the program runs.
struct Watch {
    std::function<void(int pid, const std::string& line)> line;  // each whole line it writes, on either stream
    std::function<void(int pid)> tick;                           // about every tickMs
    int tickMs = 50;
};

// Runs program with args and waits for it. env sets (a value) or removes (nullopt) variables for it.
Launched launch(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::optional<std::string>>& env = {}, const Watch& watch = {});

// The resident set of a running process now, and its parts; zeros when it cannot be read.
struct Resident {
    long totalKiB = 0;
    long anonymousKiB = 0;  // the heap and other private memory (textures and sounds among it)
    long fileKiB = 0;       // pages of mapped files: the program and its libraries
    long sharedKiB = 0;     // shared memory (the X server's images)
};
Resident resident(int pid);

// The numbers of a frame log (one clock reading a line), in order.
std::vector<std::int64_t> readFrameLog(const std::string& file);

// A scratch folder of this benchmark process's own under the temporary folder, so that two benchmarks
// running at once do not wipe each other's files.
std::filesystem::path scratchFolder(const std::string& name);

// The game binary next to this benchmark's build.
std::string gameBinary();
// The bare window program (bench/bare) next to it.
std::string bareBinary();

}  // namespace bench
