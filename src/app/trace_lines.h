#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/card.h"
#include "core/state/modes.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/events.h"

namespace app {

// One line of a trace each: a JSON object whose first fields are "t" (game time in whole ms, rounded
// down, so that a script line of that time lands on the same frame) and "kind".
using TraceLine = nlohmann::ordered_json;

TraceLine runLine(std::uint32_t seed);
TraceLine audioLine(const engine::AudioJournalEntry& entry);
TraceLine screenLine(double time, core::Screen screen, std::optional<core::Screen> from);
TraceLine saveLine(double time, const std::string& file, bool written);
TraceLine linkLine(double time, const std::string& url);
// A line of the input script that could not be played as written.
TraceLine scriptProblemLine(double time, int scriptLine, const std::string& problem);
TraceLine alertLine(double time, const engine::AlertRequest& alert, std::optional<int> choice);
TraceLine namedEventLine(double time, const engine::NamedEvent& event);
TraceLine touchLine(const engine::TouchDelivery& delivery);
TraceLine keyLine(const engine::KeyDelivery& delivery);
// The dealt cards: id, face name and the canvas point at the centre of each card's picture; active when
// input is open.
TraceLine cardsLine(double time, const std::vector<core::CardRef>& cards, bool active);

}  // namespace app
