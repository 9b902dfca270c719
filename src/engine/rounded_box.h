#pragma once

#include <vector>

#include "engine/geometry.h"

namespace engine {

// The edge of a box with rounded corners as points in order around it, each corner a quarter circle of
// stepsPerCorner segments. grow moves the edge outward (inward when negative) by that distance, so two
// such edges a pixel apart bound the rim where the box fades into what lies under it. The radius is held
// to half the shorter side: a box of that radius is a capsule.
std::vector<Point> roundedEdge(Point origin, double width, double height, double radius, double grow, int stepsPerCorner);

}  // namespace engine
