/*
 * Turns text into doubles and back, with one pair of functions built on the C library for the web
 * and another on charconv elsewhere. Both readers refuse text that is not used up to its end.
 */
#include "engine/number_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

// strtod would accept "+5" or "0x10", so these are refused first, and "-0x10" too.
bool readsAsFromChars(std::string_view text) {
    if (text.empty()) return false;
    std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.front() == '+' || digits.front() == ' ') return false;
    return !(digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
}

}  // namespace

std::optional<double> numberFromText(std::string_view text) {
    if (!readsAsFromChars(text)) return std::nullopt;
    // strtod needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

std::string textOfNumber(double value) {
    char buffer[32];
    // Tries ever more digits until the text reads back equal: 0.25 gives "0.2", then "0.25", and
    // stops. 17 digits are enough for any double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

#else

std::optional<double> numberFromText(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" reads as 12 without an error, so the end is checked too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string textOfNumber(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

#endif

}  // namespace engine
