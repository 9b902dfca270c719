/*
 * Turns the raw bytes of a save file into clean text, and that text into a single word or a
 * settings object. plainText settles the encoding by converting marked UTF-16 and then putting
 * everything through one UTF-8 check; plainWord and firstObject do no decoding of their own. No
 * state is kept between calls, and malformed input gives a "?" or an empty result, not an
 * exception.
 */
#include "core/save_text.h"

#include <cctype>

namespace core {

namespace {

// The lead byte's high bits tell the sequence length and each later byte carries six bits of the
// code: 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 after its byte order mark; a lone surrogate becomes "?".
std::string fromUtf16(const std::string& bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](std::size_t at) {
        auto high = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
        auto low = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
        return static_cast<char32_t>(high << 8 | low);
    };
    // Starts past the two bytes of the mark; an odd byte left at the end is dropped.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        char32_t code = unit(at);
        // A high surrogate counts only with a low one right after it: 0xD83D 0xDE00 gives 0x10000
        // + 0xF400 + 0x200 = 0x1F600, and the extra step skips the second unit.
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = '?';
        }
        appendUtf8(out, code);
    }
    return out;
}

// The length of the UTF-8 sequence starting at text[at], or 0 when it is not one.
std::size_t utf8Length(const std::string& text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

std::string plainText(const std::string& bytes) {
    std::string text = bytes;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
        text = fromUtf16(bytes, false);
    } else if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE && static_cast<unsigned char>(bytes[1]) == 0xFF) {
        text = fromUtf16(bytes, true);
    }
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Must come before the length test, which would accept NUL as an ordinary one-byte
        // character.
        if (text[at] == '\0') {
            ++at;
            continue;
        }
        std::size_t length = utf8Length(text, at);
        plain += length == 0 ? std::string("?") : text.substr(at, length);
        // A bad byte costs a single step, so 0xC3 0x41 becomes "?A" and the valid character after
        // it survives.
        at += length == 0 ? 1 : length;
    }
    return plain;
}

std::string plainWord(const std::string& line) {
    const char* spaces = " \t\v\f";
    std::size_t first = line.find_first_not_of(spaces);
    if (first == std::string::npos) return {};
    std::string word = line.substr(first, line.find_last_not_of(spaces) - first + 1);
    // The unsigned cast is needed because tolower is undefined for negative char values other than
    // EOF.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

std::optional<nlohmann::json> firstObject(const std::string& text) {
    std::size_t start = text.find('{');
    if (start == std::string::npos) return std::nullopt;
    // The object ends at the brace that closes the first one, strings and comments aside.
    int depth = 0;
    bool inString = false;
    for (std::size_t at = start; at < text.size(); ++at) {
        char c = text[at];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++at;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '/' && at + 1 < text.size() && (text[at + 1] == '/' || text[at + 1] == '*')) {
            std::size_t end = text[at + 1] == '/' ? text.find('\n', at) : text.find("*/", at + 2);
            if (end == std::string::npos) return std::nullopt;
            // Lands on the comment's last character; the loop's own increment then moves past it.
            at = text[at + 1] == '/' ? end : end + 1;
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}' && --depth == 0) {
            // Parses with exceptions off and comments ignored, so a syntax error comes back as a
            // discarded value and ends as nullopt.
            auto parsed = nlohmann::json::parse(text.substr(start, at - start + 1), nullptr, false, true);
            if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
            return parsed;
        }
    }
    return std::nullopt;
}

}  // namespace core
