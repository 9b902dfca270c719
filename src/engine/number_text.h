#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A decimal number written as the whole of text, in the form std::from_chars reads (no sign other than
// a leading minus, no spaces); nothing otherwise. Where the standard library cannot read floating point
// (the web's), the C library reads it under the same rules.
std::optional<double> numberFromText(std::string_view text);

// The shortest text that numberFromText reads back as this very number.
std::string textOfNumber(double value);

}  // namespace engine
