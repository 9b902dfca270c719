#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FolderLock;

// What reading one file found. A file that is there but is refused (not a regular file, too large, or an
// open that fails for any reason but absence) is not "missing": callers must not treat it as a first start.
struct FileRead {
    enum class Outcome { read, missing, refused };
    Outcome outcome = Outcome::missing;
    std::string text;    // the whole contents, when read
    std::string reason;  // why the file was refused
};

// What replacing one file did. On failure the reason says why and previousKept whether an earlier
// file is there, untouched.
struct FileWrite {
    bool written = false;
    std::string reason;
    bool previousKept = false;
    explicit operator bool() const { return written; }
};

inline constexpr std::uintmax_t noSizeLimit = std::numeric_limits<std::uintmax_t>::max();

// The read-only resource folder and the writable documents folder. Names are relative to their folder;
// a name that would leave its folder (absolute, or with "..") is refused.
class Files {
public:
    Files(std::filesystem::path resourceDir, std::filesystem::path documentsDir);

    std::optional<std::string> readResource(const std::string& name) const;
    std::optional<std::vector<std::string>> readResourceLines(const std::string& name) const;
    bool resourceExists(const std::string& name) const;
    // Full path of a resource file, for libraries that open files themselves; empty when the name is refused.
    std::string resourceFile(const std::string& name) const;
    // The address a web browser opens a page of the resources at: a file address on the desktop
    // (percent-encoded), the page's name beside the game's own page in the web build (the site keeps its
    // pages there); empty when the name is refused or no such page is there.
    std::string pageAddress(const std::string& name) const;

    bool documentExists(const std::string& name) const;
    // Reads a regular file of at most maxBytes; never blocks on a pipe or a device.
    FileRead readDocumentFile(const std::string& name, std::uintmax_t maxBytes = noSizeLimit) const;
    std::optional<std::string> readDocument(const std::string& name) const;
    std::optional<std::vector<std::string>> readDocumentLines(const std::string& name) const;
    // Replaces the file as a whole: the new text goes to a temporary file beside it, is flushed to disk and
    // renamed over the old one. A symbolic link stays a link: the file it leads to is replaced, in its own
    // folder. A replaced file keeps its permissions; a new one gets the process's umask. Only a regular
    // file (or none) is replaced. On any failure the old file is left as it was.
    FileWrite writeDocument(const std::string& name, const std::string& contents) const;
    // Adds text at the end of the file, making it when missing. A last line that a killed run left without
    // its newline is ended first, so a torn line never runs into the new one. One write call: a crash
    // leaves at most the tail of this text missing. Not told to the write observer (an append is no save).
    FileWrite appendDocument(const std::string& name, const std::string& text) const;
    // Moves the file into a subfolder of the documents folder (made when missing) under a name of its own;
    // a file already there under that name is never replaced. Returns whether the file moved.
    FileWrite moveDocument(const std::string& name, const std::string& newName) const;
    // The names of the files directly in the documents folder (or in a folder of it, as in "removed/a")
    // that begin with prefix, in order, each with the folder in front.
    std::vector<std::string> documentsStartingWith(const std::string& prefix) const;
    // Removes one file of the documents folder; false when it is not removed.
    bool removeDocument(const std::string& name) const;
    // Removes the temporary files a write of this document left when the process was killed during it.
    // Returns how many were removed.
    int removeLeftoverTemporaries(const std::string& name) const;
    // Told of every document write and whether it succeeded, for tools that watch a run (traces). One
    // observer at a time; an empty one stops it.
    using WriteObserver = std::function<void(const std::string& name, bool written)>;
    void setWriteObserver(WriteObserver observer) { writeObserver_ = std::move(observer); }

    // The lock this run holds on the documents folder: before each change to the folder it is checked,
    // and a lock whose file was removed or replaced (the folder deleted and made again) refuses that
    // change, as another copy may have started on the folder since; it is taken again when no other copy
    // holds it. None: no check (tests, tools).
    void guardWith(FolderLock* lock) { lock_ = lock; }

    const std::filesystem::path& resourceDir() const { return resourceDir_; }
    const std::filesystem::path& documentsDir() const { return documentsDir_; }

private:
    FileWrite replaceDocument(const std::string& name, const std::string& contents) const;
    // The refusal of a change when the folder's lock was lost; nothing while it holds.
    std::optional<FileWrite> refusedForLostLock(const std::string& name) const;
    std::optional<std::filesystem::path> inside(const std::filesystem::path& folder, const std::string& name) const;

    std::filesystem::path resourceDir_;
    std::filesystem::path documentsDir_;
    WriteObserver writeObserver_;
    FolderLock* lock_ = nullptr;
};

// Reads a regular file of at most maxBytes anywhere (a script, a picture a tool was given); never blocks on
// a pipe or a device.
FileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);
// Writes a whole output file (a trace, a picture) in place, creating or truncating it, and reports any
// write or close that fails, such as on a full disk; reason says why.
FileWrite writeWholeFile(const std::filesystem::path& path, const std::string& contents);

// Splits text into lines ended by "\n", "\r\n" or "\r"; a leading UTF-8 byte order mark is dropped.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace engine
