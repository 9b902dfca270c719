#pragma once

#include <functional>
#include <set>
#include <string>

namespace engine {

// The diagnostic log: plain lines, no levels. On a device the sink is empty and nothing is written.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    void setSink(Sink sink) { sink_ = std::move(sink); }
    void print(const std::string& line) const {
        if (sink_) sink_(line);
    }
    // Logs a line only the first time this key is seen (a missing file is reported once, not every frame).
    void printOnce(const std::string& key, const std::string& line) {
        if (reported_.insert(key).second) print(line);
    }

private:
    Sink sink_;
    std::set<std::string> reported_;
};

}  // namespace engine
