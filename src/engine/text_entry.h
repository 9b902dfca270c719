#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events.h"

namespace engine {

// The number of characters (code points) of valid UTF-8, or nothing when the text is not valid UTF-8.
std::optional<std::size_t> utf8Length(std::string_view text);

// A line of text being typed: the text so far and, while an input method composes a character, what it
// shows meanwhile. It changes only by whole characters, so it always holds valid UTF-8.
class TextEntry {
public:
    enum class Outcome { unchanged, changed, done, cancelled };

    explicit TextEntry(std::size_t maxLetters) : maxLetters_(maxLetters) {}

    const std::string& text() const { return text_; }
    const std::string& composing() const { return composing_; }
    void set(std::string_view text);

    // Typed text is added as far as it fits; composing text replaces what was shown before.
    Outcome apply(const TextEvent& event);
    // Backspace removes the last whole character; Enter finishes, Escape gives up. Other keys do nothing.
    Outcome applyKey(const KeyEvent& event);
    Outcome add(std::string_view typed);
    Outcome removeLast();

private:
    std::size_t maxLetters_;
    std::string text_;
    std::string composing_;
};

}  // namespace engine
