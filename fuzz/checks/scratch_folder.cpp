/*
 * Makes a uniquely named scratch folder, in shared memory when that is writable, and deletes it
 * with its contents on destruction.
 */
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "fuzz_checks.h"

namespace fuzz_checks {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::error_code error;
    fs::path base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                          : fs::temp_directory_path();
    std::string pattern = (base / "hayloft-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, so path_ can take the finished name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + base.string());
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
}

}  // namespace fuzz_checks
