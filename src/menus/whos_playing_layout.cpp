/*
 * Computes a grid of equal cards centred in the area below the heading and returns sizes and
 * centre points, changing no game state. Each possible column count is judged by the card width it
 * allows; the winning width then fixes the height, the steps between cards and the centres.
 */
#include "menus/whos_playing_layout.h"

#include <algorithm>

namespace menus {

namespace {

// The heading shares its band with the back button; below it the cards keep a margin from every edge.
constexpr double headingBand = 72;
constexpr double headingAboveCards = 34;
constexpr double edgeMargin = 12;
constexpr double gapPerWidth = 0.14;
// Two children on a large screen get big cards, not cards the size of the screen.
constexpr double largestCardWidth = 150;

struct Area {
    double left, top, width, height;
};

// A card takes its width plus a gap of 0.14 of it both ways, and the tightest limit wins. An area
// of 480 by 240 with 4 columns and 2 rows allows 105.3 by width and 95.2 by height, so 95.2.
double widthFor(const Area& area, int columns, int rows) {
    double byWidth = area.width / (columns * (1 + gapPerWidth));
    double byHeight = area.height / (rows * (cardAspect + gapPerWidth));
    return std::min({byWidth, byHeight, largestCardWidth});
}

int rowsFor(std::size_t cards, int columns) { return static_cast<int>((cards + columns - 1) / columns); }

// The column count with the largest cards; among equals, the one leaving fewest places empty.
int bestColumns(std::size_t cards, const Area& area) {
    int best = 1;
    for (int columns = 2; columns <= static_cast<int>(cards); ++columns) {
        double width = widthFor(area, columns, rowsFor(cards, columns));
        double bestWidth = widthFor(area, best, rowsFor(cards, best));
        auto empty = [&](int c) { return c * rowsFor(cards, c) - static_cast<int>(cards); };
        // Widths within half a unit count as equal. Five cards at equal widths prefer 3 columns,
        // with 1 place empty, to 4 columns with 3 empty.
        if (width > bestWidth + 0.5 || (width > bestWidth - 0.5 && empty(columns) < empty(best))) best = columns;
    }
    return best;
}

}  // namespace

WhosPlayingLayout layOutWhosPlaying(std::size_t cards, const core::ScreenMetrics& screen) {
    WhosPlayingLayout layout;
    const Area area{screen.screenOriginX + edgeMargin, screen.screenOriginY + headingBand,
                    screen.screenEdgeX - screen.screenOriginX - 2 * edgeMargin,
                    screen.screenEdgeY - screen.screenOriginY - headingBand - edgeMargin};
    if (cards == 0) return layout;
    layout.columns = bestColumns(cards, area);
    const int rows = rowsFor(cards, layout.columns);
    layout.cardWidth = widthFor(area, layout.columns, rows);
    layout.cardHeight = layout.cardWidth * cardAspect;
    const double stepX = layout.cardWidth * (1 + gapPerWidth);
    const double stepY = layout.cardHeight + layout.cardWidth * gapPerWidth;
    const double blockHeight = rows * stepY;
    const double top = area.top + (area.height - blockHeight) / 2;
    const double middleX = area.left + area.width / 2;
    // The heading follows the cards down but never rises above the middle of its band.
    layout.headingY = std::max(screen.screenOriginY + headingBand / 2, top - headingAboveCards);
    for (std::size_t i = 0; i < cards; ++i) {
        const int row = static_cast<int>(i) / layout.columns;
        const int column = static_cast<int>(i) % layout.columns;
        // Five cards in 3 columns leave 2 in the second row, which stand half a step either side
        // of the middle.
        const int inRow = std::min(layout.columns, static_cast<int>(cards) - row * layout.columns);
        const double x = middleX + (column - (inRow - 1) / 2.0) * stepX;
        layout.centres.push_back({x, top + stepY * (row + 0.5)});
    }
    return layout;
}

}  // namespace menus
