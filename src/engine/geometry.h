/*
 * Supplies points, bounding boxes, colours and affine transforms as plain values. Boxes grow
 * through include, and transforms are chained with then and undone with inverse.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

// The empty flag tells a box with nothing in it from one around a single point, which also has
// zero width and height.
struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool empty = true;

    double width() const { return empty ? 0 : xMax - xMin; }
    double height() const { return empty ? 0 : yMax - yMin; }
    Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool contains(Point p) const { return !empty && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }

    void include(Point p) {
        // The first point sets all four edges; otherwise the initial zeros would pull the origin
        // into the box.
        if (empty) {
            xMin = xMax = p.x;
            yMin = yMax = p.y;
            empty = false;
            return;
        }
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    void include(const Bounds& other) {
        if (other.empty) return;
        include(Point{other.xMin, other.yMin});
        include(Point{other.xMax, other.yMax});
    }
};

// Colours are stored as 0..1 per channel; the game speaks in 0-255 and converts with fromRgb255.
struct Color {
    double r = 1, g = 1, b = 1;
    static Color fromRgb255(double r, double g, double b) { return {r / 255.0, g / 255.0, b / 255.0}; }
    bool operator==(const Color&) const = default;
};

// A 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // Applies this transform first and outer second. scale(2, 2).then(translate(10, 0)) takes (1,
    // 1) to (12, 2); the other way round gives (22, 2).
    Affine then(const Affine& outer) const {
        return {outer.a * a + outer.c * b, outer.b * a + outer.d * b,
                outer.a * c + outer.c * d, outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
    }

    Affine inverse() const {
        double det = a * d - b * c;
        // A transform that flattens the plane has no inverse. The result is then all zeros and
        // sends every point to (0, 0), avoiding a division by almost zero.
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Turning by 90 degrees takes (1, 0) to (0, 1), which is clockwise where y grows downwards.
    static Affine rotateDegrees(double degrees) {
        double r = degrees * 3.14159265358979323846 / 180.0;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }
};

}  // namespace engine
