#pragma once

#include <cstdint>
#include <string>

#include "core/children/family_figures.h"
#include "core/game.h"

namespace menus {

// When the page is looked at: the wall clock and local time's offset from UTC, in seconds.
struct PageClock {
    std::int64_t now = 0;
    std::int64_t utcOffset = 0;
};

// A line of the page's words in the game's font and grey; anchorX 0 starts it at x, 1 ends it there.
engine::Ref<engine::Text> figuresText(core::Game& game, engine::Group& group, const std::string& text, double size,
                                      engine::Point at, double anchorX = 0.5);

// The panel of one child's figures: the levels as the row of the animals, the problems missed most and the
// minutes of the last days as bars.
void drawFigures(core::Game& game, engine::Group& group, const core::ChildFigures& figures, PageClock clock);

}  // namespace menus
