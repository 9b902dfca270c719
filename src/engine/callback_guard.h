#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/log.h"

namespace engine {

// The runtime's boundary around every call into the game (timers, tween completions, frame listeners,
// touch, key and named-event handlers, alert answers, the short-sound completion): nothing a callback
// throws escapes the frame loop. A failure is logged once with its source, counted, and the game goes on.
class CallbackGuard {
public:
    explicit CallbackGuard(Log& log) : log_(log) {}

    // Runs fn; when it throws, records the failure and returns a default result (a touch or key handler
    // that throws has not consumed its event).
    template <class Fn>
    auto run(const char* source, Fn&& fn) -> decltype(fn()) {
        try {
            return fn();
        } catch (const std::exception& error) {
            record(source, error.what());
        } catch (...) {
            record(source, "an unknown exception");
        }
        if constexpr (!std::is_void_v<decltype(fn())>) return {};
    }

    // Every failure caught so far, as logged (a failure repeated with the same words appears once).
    const std::vector<std::string>& failures() const { return failures_; }
    std::size_t failureCount() const { return count_; }

private:
    void record(const char* source, const std::string& what);

    Log& log_;
    std::vector<std::string> failures_;
    std::size_t count_ = 0;
};

}  // namespace engine
