#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The platform libraries for the life of one program run: started by start(), stopped when it goes.
class PlatformSession {
public:
    // Null, with the reason in error, when the platform cannot start.
    static std::unique_ptr<PlatformSession> start(std::string& error);
    ~PlatformSession();
    PlatformSession(const PlatformSession&) = delete;
    PlatformSession& operator=(const PlatformSession&) = delete;

private:
    PlatformSession() = default;
};

// The folder of the running executable; empty when the system cannot tell.
std::filesystem::path executableDir();
// The per-user folder the system gives this organisation's program for its files, made when missing;
// empty when there is none.
std::filesystem::path userDataDir(const std::string& organisation, const std::string& program);
// The monotonic clock in microseconds, the one SDL's performance counter reads: comparable between
// programs on one machine, so a launcher can time another program's frames from its exec.
std::int64_t monotonicMicroseconds();
// A seed that differs from run to run.
std::uint32_t entropySeed();

}  // namespace engine
