/*
 * Chooses a folder for the user's documents and writes new files without replacing old ones. The
 * choice falls from the folder an outside program names, to one under home, to the caller's data
 * folder, which is returned unchecked. Writing tries numbered names until one can be created, and
 * reports failure in its result.
 */
#include "engine/user_documents.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/descriptor.h"

extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int mostNameTries = 1000;

// What the program prints for "DOCUMENTS", its last newline gone; empty when it cannot be run or fails.
// It runs directly (never through a shell), with nothing to read and its complaints dropped. A browser
// runs no programs.
#ifdef __EMSCRIPTEN__
std::string askUserDirs(const std::string&) { return {}; }
#else
constexpr std::size_t longestAnswer = 4096;

std::string askUserDirs(const std::string& program) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child; the dup2 below gives it a copy as
    // standard output, which stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
    Descriptor reading(pipeEnds[0]), writing(pipeEnds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string name = program, folderKind = "DOCUMENTS";
    char* argv[] = {name.data(), folderKind.data(), nullptr};
    pid_t child = 0;
    int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the writing end must go before reading, or the read loop would never see the end
    // of the output.
    writing.close();
    if (spawned != 0) return {};
    std::string answer;
    char buffer[512];
    for (;;) {
        ssize_t n = ::read(reading.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Past the limit the output is still read but dropped, so the child can't block on a full
        // pipe; the answer is then refused below, not cut short.
        if (answer.size() < longestAnswer) answer.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    // Waiting collects the child, so no zombie is left, and gives the exit status checked next.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.size() >= longestAnswer) return {};
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    return answer;
}
#endif

bool isFolder(const fs::path& path) {
    std::error_code error;
    return !path.empty() && path.is_absolute() && fs::is_directory(path, error);
}

// Compares the folders themselves, not their spelling, so a link to home counts as home. An error
// counts as different.
bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

}  // namespace

DocumentsLookup DocumentsLookup::ofThisUser() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    const char* home = std::getenv("HOME");
    return {home ? fs::path(home) : fs::path(), "xdg-user-dir"};
#endif
}

DocumentsFolder documentsFolder(const DocumentsLookup& lookup, const fs::path& dataFolder) {
    if (!lookup.userDirsProgram.empty()) {
        fs::path named = askUserDirs(lookup.userDirsProgram);
        if (isFolder(named) && !(isFolder(lookup.home) && sameFolder(named, lookup.home))) {
            return {named, DocumentsPlace::userDocuments};
        }
    }
    if (isFolder(lookup.home) && isFolder(lookup.home / "Documents")) {
        return {lookup.home / "Documents", DocumentsPlace::homeDocuments};
    }
    return {dataFolder, DocumentsPlace::dataFolder};
}

NewFile writeNewFile(const fs::path& folder, const std::string& stem, const std::string& extension,
                     const std::string& contents) {
    for (int attempt = 1; attempt <= mostNameTries; ++attempt) {
        // For "notes" and ".txt" the names are "notes.txt", "notes (2).txt" and so on up to "notes
        // (1000).txt".
        std::string name = stem + (attempt == 1 ? std::string() : " (" + std::to_string(attempt) + ")") + extension;
        fs::path path = folder / name;
        // O_EXCL checks and creates in one step, so a file another program makes meanwhile gives
        // EEXIST and the next number is tried. Other errors end the search, as a new name would
        // not help.
        Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.get() < 0 && errno == EEXIST) continue;
        if (file.get() < 0) return {false, {}, std::strerror(errno)};
        if (!writeAll(file.get(), contents) || ::fsync(file.get()) != 0 || !file.close()) {
            // The reason is copied before unlink, which may change errno. The partial file is then
            // removed, freeing its name.
            std::string reason = std::strerror(errno);
            ::unlink(path.c_str());
            return {false, {}, reason};
        }
        return {true, path, {}};
    }
    return {false, {}, "every name is taken"};
}

}  // namespace engine
