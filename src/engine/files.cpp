#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return contents.str();
}

bool writeAll(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Files::Files(fs::path resourceDir, fs::path documentsDir)
    : resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir)) {}

std::optional<fs::path> Files::inside(const fs::path& folder, const std::string& name) const {
    fs::path relative(name);
    if (name.empty() || relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    return folder / relative;
}

std::optional<std::string> Files::readResource(const std::string& name) const {
    auto path = inside(resourceDir_, name);
    return path ? readWhole(*path) : std::nullopt;
}

std::optional<std::vector<std::string>> Files::readResourceLines(const std::string& name) const {
    auto text = readResource(name);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

bool Files::resourceExists(const std::string& name) const {
    auto path = inside(resourceDir_, name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::string Files::resourceFile(const std::string& name) const {
    auto path = inside(resourceDir_, name);
    return path ? path->string() : std::string();
}

bool Files::documentExists(const std::string& name) const {
    auto path = inside(documentsDir_, name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> Files::readDocument(const std::string& name) const {
    auto path = inside(documentsDir_, name);
    return path ? readWhole(*path) : std::nullopt;
}

std::optional<std::vector<std::string>> Files::readDocumentLines(const std::string& name) const {
    auto text = readDocument(name);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

bool Files::writeDocument(const std::string& name, const std::string& contents) const {
    auto path = inside(documentsDir_, name);
    if (!path) return false;
    std::error_code error;
    fs::create_directories(path->parent_path(), error);
    std::string temporary = path->string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    // mkstemp makes a private file; the documents are ordinary files of the user.
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temporary.c_str(), path->c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace engine
