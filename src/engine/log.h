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
    // Where the few lines the user must see even with the log off go (a picture or font that cannot be
    // read, progress that cannot be kept); without one they are logged.
    void setWarningSink(Sink sink) { warningSink_ = std::move(sink); }
    void print(const std::string& line) const {
        if (sink_) sink_(line);
    }
    // Logs a line only the first time this key is seen (a missing file is reported once, not every frame).
    void printOnce(const std::string& key, const std::string& line) {
        if (reported_.insert(key).second) print(line);
    }
    void warn(const std::string& line) const {
        if (warningSink_) {
            warningSink_(line);
        } else {
            print(line);
        }
    }
    void warnOnce(const std::string& key, const std::string& line) {
        if (reported_.insert(key).second) warn(line);
    }

private:
    Sink sink_;
    Sink warningSink_;
    std::set<std::string> reported_;
};

}  // namespace engine
