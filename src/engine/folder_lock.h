#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a folder, through a lock file in it. It never waits; it is released when the object
// goes, and by the system when the process ends however it ends.
class FolderLock {
public:
    enum class Status { held, heldByAnother, failed };
    static constexpr const char* fileName = "hayloft.lock";

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Status status() const { return status_; }
    // Why the lock could not be taken, when it failed.
    const std::string& reason() const { return reason_; }

    // Whether the lock file this lock holds is still the one the folder has: a folder deleted and made
    // again, or a lock file removed, leaves this lock holding nothing another copy could see.
    bool stillHeld() const;
    // After the lock file was lost: takes the folder's lock file again, unless another copy holds it.
    Status retake();

private:
    void take();

    std::filesystem::path folder_;
    int fd_ = -1;
    Status status_ = Status::failed;
    std::string reason_;
};

}  // namespace engine
