/*
 * Reads resources and reads, writes, appends, moves, lists and removes documents, with names taken
 * relative to one of two folders. The inside method turns a name into a path or refuses it, and
 * failures come back as values with a reason or as empty results. Calls that write, append, move
 * or remove a document first ask refusedForLostLock whether the folder is still held. A full write
 * goes to a temporary file that is then renamed over the target, so a failed write leaves the old
 * contents in place; an append works on the file itself. The two free functions for whole files
 * take paths as given and check no lock.
 */
#include "engine/files.h"

#include "engine/folder_lock.h"
#include "engine/descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int maxLinkHops = 40;
constexpr std::string_view temporaryMarker = ".tmp-";
// The marker, this length and the alphabet are shared by createTemporary and isTemporaryOf. After
// a change to any of them, leftovers named the earlier way are no longer recognised.
constexpr std::size_t temporarySuffixLength = 6;
constexpr std::string_view temporaryAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string errorText(int error) { return std::strerror(error); }

FileRead refused(std::string reason) { return {FileRead::Outcome::refused, "", std::move(reason)}; }

// Why a file of this kind and size cannot be read, or empty when it can.
std::string unfitReason(const struct stat& info, std::uintmax_t maxBytes) {
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return "larger than " + std::to_string(maxBytes) + " bytes";
    }
    return {};
}

// Reads a whole regular file. The kind is checked before opening, so that no device is opened, and again
// on the open file, which a pipe put there in between cannot block: it is opened without waiting.
FileRead readFile(const fs::path& path, std::uintmax_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // A missing file gives a default result without an error text, unlike a refusal. The same
        // holds below if the file vanishes between the check and the open.
        if (errno == ENOENT) return {};
        return refused(errorText(errno));
    }
    if (auto reason = unfitReason(info, maxBytes); !reason.empty()) return refused(reason);
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) return {};
        return refused(errorText(errno));
    }
    if (::fstat(file.get(), &info) != 0) return refused(errorText(errno));
    if (auto reason = unfitReason(info, maxBytes); !reason.empty()) return refused(reason);
    FileRead result{FileRead::Outcome::read, "", ""};
    // Sized once for what the file holds now, rather than grown and copied as it is read.
    result.text.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(info.st_size), maxBytes)));
    char buffer[16384];
    // Reads until the end of the file instead of trusting the size seen earlier, as the file may
    // have grown or shrunk since.
    while (true) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        // A signal can interrupt a read before it delivers data; that is no failure, and the read
        // is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(errorText(errno));
        if (n == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (result.text.size() > maxBytes) return refused("larger than " + std::to_string(maxBytes) + " bytes");
    }
    return result;
}

// The file a path finally names, following symbolic links in its last part; it need not exist.
// Empty when the links go round in a loop.
fs::path finalTarget(fs::path path) {
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        std::error_code error;
        // A path that does not exist is no link either, so it is returned as the place where a new
        // file will go.
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        fs::path next = fs::read_symlink(path, error);
        if (error) return path;
        // A relative link counts from the folder that holds the link: "saves/a" pointing to "b"
        // leads to "saves/b".
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {};
}

bool isTemporaryOf(const std::string& candidate, const std::string& fileName) {
    std::string prefix = fileName + std::string(temporaryMarker);
    // For a file named "save", "save.tmp-Ab12Cd" matches with 4 + 5 + 6 = 15 characters.
    // "save.tmp-old" fails on its length, and "save.tmp-my.bak" on the dot in its last six
    // characters.
    if (candidate.size() != prefix.size() + temporarySuffixLength || candidate.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    return candidate.find_first_not_of(temporaryAlphabet, prefix.size()) == std::string::npos;
}

// Creates a new temporary file beside target, named so that removeLeftoverTemporaries knows it. The mode
// passes through the umask as any new file's does.
int createTemporary(const fs::path& target, mode_t mode, std::string& name) {
    std::random_device entropy;
    // Both ends of the range are included, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, temporaryAlphabet.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The temporary must lie in the target's own folder, because a rename cannot cross from
        // one file system to another.
        name = target.string() + std::string(temporaryMarker);
        for (std::size_t i = 0; i < temporarySuffixLength; ++i) name += temporaryAlphabet[pick(entropy)];
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a name already taken is worth another try. Any other error returns at once with
        // errno untouched, for the caller to report.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes a finished rename last through a power cut. In a browser the files live in memory, and the
// page copies them to its lasting storage (IndexedDB) at once.
void syncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.keepSaves) Module.keepSaves();
    });
#endif
}

// The order is what protects the old file: write, flush to disk, close, and only then rename. The
// rename swaps the name over in one step, so a reader finds either the old contents or the new,
// whole.
FileWrite replaceFile(const fs::path& target, const std::string& contents) {
    struct stat old {};
    // Uses lstat so that a link at the target is seen as a link and refused below. The rename
    // would replace the link, not the file it names; replaceDocument has followed links before
    // this point.
    bool hadOld = ::lstat(target.c_str(), &old) == 0;
    auto failed = [hadOld](std::string reason) { return FileWrite{false, std::move(reason), hadOld}; };
    if (!hadOld && errno != ENOENT) return failed(errorText(errno));
    if (hadOld && !S_ISREG(old.st_mode)) return failed("not a regular file");
    // An existing file's permission bits are kept. A new file asks for 0666, which a umask of 022
    // cuts to 0644.
    const mode_t mode = hadOld ? (old.st_mode & 07777) : 0666;
    std::string temporary;
    Descriptor file(createTemporary(target, mode, temporary));
    if (file.get() < 0) return failed(errorText(errno));
    int error = 0;
    // Under a umask of 022, an old mode of 0664 would have become 0644 at creation; this puts it
    // back.
    if (hadOld && ::fchmod(file.get(), mode) != 0) {
        error = errno;  // the umask may have taken bits the old file had
    } else if (!writeAll(file.get(), contents) || ::fsync(file.get()) != 0) {
        error = errno;
    }
    // Closing can report a write error that came late, so it counts as a failure too, but an
    // earlier error is kept as the reason.
    if (!file.close() && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        // The text comes from the saved error, since the unlink may have changed errno.
        return failed(errorText(error));
    }
    syncFolder(target.parent_path());
    return {true, "", false};
}

}  // namespace

Files::Files(fs::path resourceDir, fs::path documentsDir)
    : resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir)) {}

std::optional<fs::path> Files::inside(const fs::path& folder, const std::string& name) const {
    fs::path relative(name);
    if (name.empty() || relative.is_absolute()) return std::nullopt;
    // Compares whole path parts, so "a..b" is accepted while "a/../b" is refused, although it
    // would end up inside the folder.
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    return folder / relative;
}

std::optional<std::string> Files::readResource(const std::string& name) const {
    auto path = inside(resourceDir_, name);
    if (!path) return std::nullopt;
    FileRead found = readFile(*path, noSizeLimit);
    if (found.outcome != FileRead::Outcome::read) return std::nullopt;
    // A member of a local is not moved by a plain return, so the move spares a copy of the whole
    // text.
    return std::move(found.text);
}

std::optional<std::vector<std::string>> Files::readResourceLines(const std::string& name) const {
    auto text = readResource(name);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

bool Files::resourceExists(const std::string& name) const {
    auto path = inside(resourceDir_, name);
    std::error_code error;
    // The form with an error code reports a missing file as false instead of throwing.
    return path && fs::is_regular_file(*path, error);
}

std::string Files::resourceFile(const std::string& name) const {
    auto path = inside(resourceDir_, name);
    return path ? path->string() : std::string();
}

std::string Files::pageAddress(const std::string& name) const {
    auto path = inside(resourceDir_, name);
    std::error_code error;
    if (!path || !fs::is_regular_file(*path, error)) return {};
#ifdef __EMSCRIPTEN__
    return name;
#else
    // Bytes other than letters, digits and "-._~/" are written as %XX, so that any folder makes an address.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string address = "file://";
    // The byte must be unsigned: isalnum does not accept negative values, and the shift below has
    // to give an index from 0 to 15. A space (0x20) becomes "%20".
    for (unsigned char c : fs::absolute(*path, error).generic_string()) {
        if (std::isalnum(c) || std::string_view("-._~/").find(static_cast<char>(c)) != std::string_view::npos) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += hex[c >> 4];
            address += hex[c & 15];
        }
    }
    return address;
#endif
}

bool Files::documentExists(const std::string& name) const {
    auto path = inside(documentsDir_, name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

FileRead Files::readDocumentFile(const std::string& name, std::uintmax_t maxBytes) const {
    auto path = inside(documentsDir_, name);
    if (!path) return refused("the name leaves the documents folder");
    return readFile(*path, maxBytes);
}

std::optional<std::string> Files::readDocument(const std::string& name) const {
    FileRead found = readDocumentFile(name);
    if (found.outcome != FileRead::Outcome::read) return std::nullopt;
    return std::move(found.text);
}

std::optional<std::vector<std::string>> Files::readDocumentLines(const std::string& name) const {
    auto text = readDocument(name);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

// An empty result means go ahead: there is no lock, or it is still held. Otherwise this one change
// is refused even when the lock is won back, because another copy may have written in the
// meantime; after a successful retake the next change goes through.
std::optional<FileWrite> Files::refusedForLostLock(const std::string& name) const {
    if (!lock_ || lock_->stillHeld()) return std::nullopt;
    const bool retaken = lock_->retake() == FolderLock::Status::held;
    return FileWrite{false,
                     std::string("the data folder's lock file was removed or replaced, so another copy of the game may "
                                 "have started on it; this save is not written, and ") +
                         (retaken ? "as no other copy holds the folder now, the next one is"
                                  : "while another copy holds the folder, none is"),
                     documentExists(name)};
}

FileWrite Files::writeDocument(const std::string& name, const std::string& contents) const {
    // An empty reason stands for "not refused" here. The observer below is called in either case,
    // so it hears of refused writes as well.
    FileWrite result = refusedForLostLock(name).value_or(FileWrite{});
    if (result.reason.empty()) result = replaceDocument(name, contents);
    if (writeObserver_) writeObserver_(name, result.written);
    return result;
}

FileWrite Files::replaceDocument(const std::string& name, const std::string& contents) const {
    auto path = inside(documentsDir_, name);
    if (!path) return {false, "the name leaves the documents folder", false};
    std::error_code error;
    // An error here is not reported on its own; without the folder, creating the temporary file
    // fails and gives the reason.
    fs::create_directories(path->parent_path(), error);
    // Links are followed first so that the file behind a link is replaced and the link itself
    // stays.
    fs::path target = finalTarget(*path);
    if (target.empty()) return {false, errorText(ELOOP), true};
    return replaceFile(target, contents);
}

namespace {

// Whether a non-empty file's last byte is not a newline.
bool endsInTornLine(int fd, off_t size) {
    // Starting from a newline means that an empty file or a failed read counts as not torn.
    // Reading by position leaves the file offset alone.
    char last = '\n';
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

}  // namespace

FileWrite Files::appendDocument(const std::string& name, const std::string& text) const {
    if (auto refused = refusedForLostLock(name)) return *refused;
    auto path = inside(documentsDir_, name);
    if (!path) return {false, "the name leaves the documents folder", false};
    // Opened for reading as well, because the check for a torn line reads the last byte. Unlike a
    // full write, an append refuses a link in the last part of the path and does not create
    // missing folders.
    Descriptor file(::open(path->c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.get() < 0) return {false, errorText(errno), false};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return {false, errorText(errno), true};
    if (!S_ISREG(info.st_mode)) return {false, "not a regular file", true};
    // A file ending in "a\nb" that is given "c\n" becomes "a\nb\nc\n", so a line cut short earlier
    // does not run into the new one. Text passed without a closing newline gets one only at the
    // next append.
    const std::string contents = endsInTornLine(file.get(), info.st_size) ? "\n" + text : text;
    if (!writeAll(file.get(), contents)) return {false, errorText(errno), true};
    if (!file.close()) return {false, errorText(errno), true};
    return {true, "", true};
}

FileWrite Files::moveDocument(const std::string& name, const std::string& newName) const {
    if (auto refused = refusedForLostLock(name)) return *refused;
    auto from = inside(documentsDir_, name);
    auto to = inside(documentsDir_, newName);
    if (!from || !to) return {false, "the name leaves the documents folder", false};
    std::error_code error;
    fs::create_directories(to->parent_path(), error);
    // link + unlink instead of rename: a link never replaces a file already at the new name.
    if (::link(from->c_str(), to->c_str()) != 0) return {false, errorText(errno), true};
    // If only this step fails, the file is left under both names, and repeating the move then
    // fails at the link.
    if (::unlink(from->c_str()) != 0) return {false, errorText(errno), true};
    return {true, "", false};
}

std::vector<std::string> Files::documentsStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    // "logs/run-" splits into the folder "logs/" and the start "run-". The folder is put back in
    // front of each match, so the results can be passed to the other document methods.
    auto slash = prefix.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : prefix.substr(0, slash + 1);
    const std::string start = prefix.substr(folder.size());
    // An empty folder part is handled apart, because inside refuses empty names.
    auto place = folder.empty() ? std::optional(documentsDir_) : inside(documentsDir_, folder);
    if (!place) return names;
    std::error_code error;
    // A folder that cannot be opened gives an empty walk and so an empty list. Subfolders with a
    // matching name are listed too.
    for (const auto& entry : fs::directory_iterator(*place, error)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(start, 0) == 0) names.push_back(folder + name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::removeDocument(const std::string& name) const {
    auto path = inside(documentsDir_, name);
    if (!path || refusedForLostLock(name)) return false;
    std::error_code error;
    // Also false when there was nothing to remove.
    return fs::remove(*path, error);
}

int Files::removeLeftoverTemporaries(const std::string& name) const {
    auto path = inside(documentsDir_, name);
    // Follows links as replaceDocument does, since the temporaries lie beside the final file. Call
    // this only while no write of the same document is running: its temporary matches as well, and
    // the rename would then fail.
    fs::path target = path ? finalTarget(*path) : fs::path();
    if (target.empty()) return 0;
    const std::string fileName = target.filename().string();
    int removed = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
        if (!isTemporaryOf(entry.path().filename().string(), fileName)) continue;
        // The check for a regular file looks through links, so links need a test of their own.
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (fs::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

FileRead readRegularFile(const fs::path& path, std::uintmax_t maxBytes) { return readFile(path, maxBytes); }

FileWrite writeWholeFile(const fs::path& path, const std::string& contents) {
    // The old contents are gone as soon as the file opens, so a failure after this leaves a
    // partial file, unlike writeDocument.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0) return {false, errorText(errno), false};
    if (!writeAll(file.get(), contents)) return {false, errorText(errno), false};
    if (!file.close()) return {false, errorText(errno), false};
    return {true, "", false};
}

std::vector<std::string> splitLines(const std::string& text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = text.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
    std::vector<std::string> lines;
    // "a\r\nb\n" gives "a" and "b": the pair counts as one break, and a closing break adds no
    // empty line. "a\n\nb" does keep its empty middle line, and a lone "\r" breaks a line too.
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace engine
