#pragma once

#include <optional>
#include <string>

namespace engine {

// Playing time of an MP3 file in ms, found by walking its frame headers (no decoding), or nothing when
// the data holds no MPEG audio frames.
std::optional<double> mp3DurationMs(const std::string& bytes);

}  // namespace engine
