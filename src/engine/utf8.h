#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The byte length of the UTF-8 character a lead byte starts, or 0 when it starts none.
std::size_t utf8SequenceLength(unsigned char lead);

inline bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) >> 6) == 0x2; }

struct Utf8Character {
    char32_t code;
    std::size_t length;  // in bytes, at least 1
};

// The character starting at a byte of the text; a stray or cut-off byte reads as one character of its own,
// so that a walk over any text always moves on.
Utf8Character readUtf8(std::string_view text, std::size_t at);

}  // namespace engine
