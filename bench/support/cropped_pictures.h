#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bench {

// A resource folder for the peer scene: its pictures (both sizes) cut down to the box of their pixels
// that are not wholly transparent, and the fonts. Both engines draw these, so neither has transparent
// margins to leave out and both fill the same pixels. False (with a line on stderr) when it fails.
bool writeCroppedPictures(const std::filesystem::path& resources, const std::filesystem::path& into);

// How alike two pictures of one size are: the share of pixels whose colour differs by more than a
// sixth of full scale in some channel; nothing when they cannot be read or differ in size.
std::optional<double> differingShare(const std::string& a, const std::string& b);

}  // namespace bench
