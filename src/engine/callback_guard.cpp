#include "engine/callback_guard.h"

#include <algorithm>

namespace engine {

namespace {
// A callback that fails on every frame is reported by its first words, not once a frame for the whole run.
constexpr std::size_t keptFailures = 100;
}

void CallbackGuard::record(const char* source, const std::string& what) {
    ++count_;
    std::string line = std::string(source) + " threw: " + what;
    if (failures_.size() >= keptFailures || std::find(failures_.begin(), failures_.end(), line) != failures_.end()) return;
    failures_.push_back(line);
    log_.print(line);
}

}  // namespace engine
