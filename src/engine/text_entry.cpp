/*
 * Edits one line of text in whole UTF-8 characters. Committed text is filtered character by
 * character into the line, composing text is kept apart from it and replaced whole, and keys act
 * on the line only while nothing is being composed.
 */
#include "engine/text_entry.h"

#include "engine/utf8.h"

namespace engine {

namespace {

// Control characters would move a caret or end a line in a name; an input method never means them.
bool isControl(std::string_view character) {
    auto lead = static_cast<unsigned char>(character[0]);
    return character.size() == 1 && (lead < 0x20 || lead == 0x7F);
}

}  // namespace

std::optional<std::size_t> utf8Length(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        std::size_t length = utf8SequenceLength(static_cast<unsigned char>(text[i]));
        // The length is checked against the end first, so the loop below never reads past the
        // text.
        if (length == 0 || i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            if (!isUtf8Continuation(text[i + k])) return std::nullopt;
        }
        i += length;
    }
    return characters;
}

void TextEntry::set(std::string_view text) {
    text_.clear();
    composing_.clear();
    add(text);
}

TextEntry::Outcome TextEntry::add(std::string_view typed) {
    auto letters = utf8Length(text_).value_or(0);
    bool changed = false;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t length = utf8SequenceLength(static_cast<unsigned char>(typed[i]));
        std::string_view character = typed.substr(i, length);
        // substr stops at the end of typed, so a character cut short there fails this check too.
        // Stepping one byte lets reading resume at the next valid lead byte.
        if (length == 0 || utf8Length(character) != 1) {
            ++i;  // a stray byte: skipped, never kept
            continue;
        }
        i += length;
        // With a limit of 3 and "ab" in the line, typing "cde" adds "c" and drops the rest.
        if (isControl(character) || letters >= maxLetters_) continue;
        text_ += character;
        ++letters;
        changed = true;
    }
    return changed ? Outcome::changed : Outcome::unchanged;
}

TextEntry::Outcome TextEntry::removeLast() {
    if (text_.empty()) return Outcome::unchanged;
    // Steps back over continuation bytes to the lead byte: "aé" is 3 bytes, so end goes from 2 to
    // 1 and "a" stays.
    std::size_t end = text_.size() - 1;
    while (end > 0 && isUtf8Continuation(text_[end])) --end;
    text_.erase(end);
    return Outcome::changed;
}

TextEntry::Outcome TextEntry::apply(const TextEvent& event) {
    if (event.phase == TextPhase::composing) {
        if (event.text == composing_) return Outcome::unchanged;
        // Invalid UTF-8 is shown as nothing, which also gives the keys back to applyKey.
        composing_ = utf8Length(event.text) ? event.text : std::string();
        return Outcome::changed;
    }
    composing_.clear();
    return add(event.text);
}

TextEntry::Outcome TextEntry::applyKey(const KeyEvent& event) {
    if (event.phase != KeyPhase::down) return Outcome::unchanged;
    // While an input method composes, these keys are its own.
    if (!composing_.empty()) return Outcome::unchanged;
    if (event.keyName == "backspace") return removeLast();
    if (event.keyName == "return" || event.keyName == "keypad enter") return Outcome::done;
    if (event.keyName == "escape") return Outcome::cancelled;
    return Outcome::unchanged;
}

}  // namespace engine
