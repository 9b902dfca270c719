#include "core/kept_original.h"

#include <ctime>

namespace core {

namespace {

std::string stamp(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// A name no kept copy has yet: two copies in one second are told apart by a count.
std::string freeName(const engine::Files& files, const std::string& base) {
    std::string name = base;
    for (int n = 2; files.documentExists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::string keepOriginal(engine::Runtime& rt, const std::string& fileName, const std::string& original,
                         std::string& failure) {
    engine::Files& files = rt.files();
    const std::string prefix = fileName + ".unreadable-";
    const std::string name = freeName(files, prefix + stamp(rt.wallClockSeconds()));
    engine::FileWrite kept = files.writeDocument(name, original);
    if (!kept) {
        failure = kept.reason;
        return {};
    }
    // The stamps sort as the times do, and a count after one stamp sorts after it.
    auto copies = files.documentsStartingWith(prefix);
    for (std::size_t i = 0; i + keptOriginals < copies.size(); ++i) files.removeDocument(copies[i]);
    return name;
}

}  // namespace core
