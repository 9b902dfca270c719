/*
 * Traces a rounded box clockwise on the screen, starting at the top of its top right corner, as
 * four arcs whose ends the straight sides join.
 */
#include "engine/rounded_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

std::vector<Point> roundedEdge(Point origin, double width, double height, double radius, double grow, int stepsPerCorner) {
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
    // Held at zero: an inward grow beyond the radius collapses each corner onto its centre, where
    // a negative reach would flip the arc to the opposite side.
    const double reach = std::max(0.0, r + grow);
    const std::array<Point, 4> centres{Point{origin.x + width - r, origin.y + r}, Point{origin.x + width - r, origin.y + height - r},
                                       Point{origin.x + r, origin.y + height - r}, Point{origin.x + r, origin.y + r}};
    std::vector<Point> edge;
    // Both ends of each arc are kept, so 8 steps per corner give 4 * 9 = 36 points.
    edge.reserve(centres.size() * static_cast<std::size_t>(stepsPerCorner + 1));
    for (std::size_t corner = 0; corner < centres.size(); ++corner) {
        // Down the screen is positive y, so the top right corner turns from -90 to 0 degrees.
        const double start = (static_cast<double>(corner) - 1) * std::numbers::pi / 2;
        for (int step = 0; step <= stepsPerCorner; ++step) {
            const double angle = start + std::numbers::pi / 2 * step / stepsPerCorner;
            edge.push_back({centres[corner].x + reach * std::cos(angle), centres[corner].y + reach * std::sin(angle)});
        }
    }
    return edge;
}

}  // namespace engine
