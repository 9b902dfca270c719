#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace core {

// Reading a save file's bytes for what is plainly meant, whatever an editor or a copy did to them. The game
// itself always writes them in the one documented form.

// The text as UTF-8: UTF-16 with a byte order mark is converted, NUL bytes are dropped, and a byte that is
// not UTF-8 becomes "?".
std::string plainText(const std::string& bytes);

// One progress line as the game would write it: without surrounding spaces, in lower case.
std::string plainWord(const std::string& line);

// The first JSON object of a settings text: comments are allowed and whatever follows it is ignored.
std::optional<nlohmann::json> firstObject(const std::string& text);

}  // namespace core
