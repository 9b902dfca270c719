#include "engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder) { take(); }

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

void FolderLock::take() {
    const std::filesystem::path file = folder_ / fileName;
    reason_.clear();
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    int openError = errno;
    // A lock file made earlier by someone else may be readable only; a shared descriptor locks as well.
    if (fd_ < 0 && openError != ENOENT) {
        fd_ = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        // No file to read means the first open's reason (a folder that may not be written) is the one.
        if (fd_ < 0 && errno != ENOENT) openError = errno;
    }
    if (fd_ < 0) {
        status_ = Status::failed;
        reason_ = "cannot open " + file.string() + ": " + std::strerror(openError);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        status_ = Status::held;
        return;
    }
    status_ = errno == EWOULDBLOCK ? Status::heldByAnother : Status::failed;
    reason_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
}

bool FolderLock::stillHeld() const {
    if (status_ != Status::held) return false;
    struct stat held {}, named {};
    if (::fstat(fd_, &held) != 0 || ::lstat((folder_ / fileName).c_str(), &named) != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

FolderLock::Status FolderLock::retake() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // A folder deleted as a whole is made again, as the next save would make it.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    take();
    return status_;
}

}  // namespace engine
