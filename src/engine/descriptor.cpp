/*
 * Writes a string to an open descriptor in as many write calls as it takes.
 */
#include "engine/descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace engine {

bool writeAll(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            // A return of 0 sets no errno, so EIO gives the caller a reason.
            errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace engine
