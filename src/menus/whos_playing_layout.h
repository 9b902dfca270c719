#pragma once

#include <cstddef>
#include <vector>

#include "core/state/screen.h"
#include "engine/geometry.h"

namespace menus {

// Where the cards of the "Who's playing?" screen stand on a screen of this shape: a grid as large as the
// screen allows below the heading, rows as even as they can be, a short last row centred.
struct WhosPlayingLayout {
    int columns = 1;
    double cardWidth = 0;
    double cardHeight = 0;
    double headingY = 0;
    std::vector<engine::Point> centres;  // in the family's order, row by row
};

// A card's height for its width: the name above, the picture below.
inline constexpr double cardAspect = 1.12;

WhosPlayingLayout layOutWhosPlaying(std::size_t cards, const core::ScreenMetrics& screen);

}  // namespace menus
