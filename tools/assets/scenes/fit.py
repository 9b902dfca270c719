"""Keeping a drawing clear of its picture's edges: the drawing is measured
as rendered (strokes, rotations and all) and, where it would reach an edge,
shrunk and moved just enough to keep a margin of clear background."""
import math

from common.measure import drawn_box

MARGIN = 3
# How far around the picture the measurement looks for ink that would be cut.
REACH = 160


class Fit:
    """A scale and a move, from drawing units to picture units."""

    def __init__(self, scale, dx, dy):
        self.scale, self.dx, self.dy = scale, dx, dy

    def transform(self):
        return f"translate({self.dx:.2f} {self.dy:.2f}) scale({self.scale:.3f})"

    def point(self, x, y):
        return self.dx + self.scale * x, self.dy + self.scale * y

    def box(self, x0, y0, x1, y1):
        return (*self.point(x0, y0), *self.point(x1, y1))

    def rect(self, x, y, w, h):
        x0, y0, x1, y1 = self.box(x, y, x + w, y + h)
        return tuple(round(v, 2) for v in (x0, y0, x1 - x0, y1 - y0))


def fit_inside(body, width, height, margin=MARGIN):
    """The Fit that keeps body's ink margin units inside width x height: the
    same size where it fits, else shrunk about the bottom centre (where a
    character stands), then moved the least that clears every edge."""
    x0, y0, x1, y1 = drawn_box(body, -REACH, -REACH, width + 2 * REACH, height + 2 * REACH)
    scale = min(1.0, (width - 2 * margin) / (x1 - x0), (height - 2 * margin) / (y1 - y0))
    scale = math.floor(scale * 1000) / 1000

    def place(natural, low, high):
        return round(min(max(natural, low), high), 2)

    dx = place((1 - scale) * width / 2, margin - scale * x0, width - margin - scale * x1)
    dy = place((1 - scale) * height, margin - scale * y0, height - margin - scale * y1)
    return Fit(scale, dx, dy)
