#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The platform libraries for the life of one program run: each opens when first used, and those opened are
// shut down when the session goes.
class PlatformSession {
public:
    PlatformSession();
    ~PlatformSession();
    PlatformSession(const PlatformSession&) = delete;
    PlatformSession& operator=(const PlatformSession&) = delete;
};

// The folder of the running executable; empty when the system cannot tell.
std::filesystem::path executableDir();
// The per-user folder the system gives this organisation's program for its files, made when missing;
// empty when there is none.
std::filesystem::path userDataDir(const std::string& organisation, const std::string& program);
// The raw monotonic clock in microseconds, the one SDL's performance counter reads: comparable between
// programs on one machine, so a launcher can time another program's frames from its exec.
std::int64_t monotonicMicroseconds();
// A seed that differs from run to run.
std::uint32_t entropySeed();
// Whether the desktop asks programs to keep motion down: KDE's animation speed at instant (kdeglobals),
// GTK's animations off (gtk-4.0 or gtk-3.0 settings.ini), or GNOME's animations off
// (org.gnome.desktop.interface enable-animations, read with gsettings); in a browser, the page's
// prefers-reduced-motion. False where nothing says so.
bool desktopPrefersCalmMotion();

}  // namespace engine
