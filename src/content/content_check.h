#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/records.h"
#include "engine/files.h"

namespace content {

// Proves what the decoding and the games rely on, for every record of the resource folder: the levels end
// on a stop, every kind, category and question is known, every draw that repeats until a condition holds
// can end, ranges lie within their lists and layouts, and every picture and sound exists. Returns one
// line per problem; none when everything holds.
std::vector<std::string> checkContent(const engine::Files& resources);

// The same proof for records already loaded.
std::vector<std::string> checkRecords(const Records& records, const engine::Files& resources);

// Decodes every picture and opens every font the resource folder ships (a file damaged on the way shows
// as a pink box or as no text at all). Returns one line per file that does not.
std::vector<std::string> checkShippedPicturesAndFonts(const engine::Files& resources);

// Every image and every sound file the records name, as resource paths ("Images/seven.png").
std::set<std::string> imagesNamedBy(const Records& records);
std::set<std::string> soundsNamedBy(const Records& records);

}  // namespace content
