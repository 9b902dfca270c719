"""Outlines of the ten shapes, shared by the shape cards and by the drawn
pictures that take those shapes."""
import math


def _fmt(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def regular_polygon(cx, cy, radius, sides, rotation=-90.0):
    """Points of a regular polygon; rotation in degrees of the first vertex."""
    return [(cx + radius * math.cos(math.radians(rotation + 360 * i / sides)),
             cy + radius * math.sin(math.radians(rotation + 360 * i / sides)))
            for i in range(sides)]


def star_points(cx, cy, outer, inner, points=5):
    result = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 180 * i / points)
        result.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return result


def polygon(points, attrs):
    return f'<polygon points="{_fmt(points)}" {attrs}/>'


def heart_path(cx, cy, w):
    """A heart w wide centred on (cx, cy); about 0.9 w tall."""
    s = w / 32
    def p(x, y):
        return f"{cx + (x - 16) * s:.2f} {cy + (y - 16.5) * s:.2f}"
    return (f"M{p(16, 29.5)} C{p(9, 24)} {p(1, 18.5)} {p(1, 10.5)} "
            f"C{p(1, 5.5)} {p(5, 2)} {p(9, 2)} C{p(12.5, 2)} {p(15, 4)} {p(16, 6.5)} "
            f"C{p(17, 4)} {p(19.5, 2)} {p(23, 2)} C{p(27, 2)} {p(31, 5.5)} {p(31, 10.5)} "
            f"C{p(31, 18.5)} {p(23, 24)} {p(16, 29.5)} Z")


def shape_outline(kind, cx, cy, size):
    """SVG element (without paint) for one of the ten shapes, about size
    units across, as a tag prefix to which paint attributes are appended."""
    h = size / 2
    if kind == "square":
        return f'<rect x="{cx - h * 0.86:.2f}" y="{cy - h * 0.86:.2f}" width="{size * 0.86:.2f}" height="{size * 0.86:.2f}" rx="{size * 0.04:.2f}"'
    if kind == "circle":
        return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{h * 0.92:.2f}"'
    if kind == "triangle":
        pts = regular_polygon(cx, cy + h * 0.18, h * 1.08, 3)
        return f'<polygon points="{_fmt(pts)}" stroke-linejoin="round"'
    if kind == "rectangle":
        return f'<rect x="{cx - h:.2f}" y="{cy - h * 0.6:.2f}" width="{size:.2f}" height="{size * 0.6:.2f}" rx="{size * 0.04:.2f}"'
    if kind == "oval":
        return f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{h:.2f}" ry="{h * 0.64:.2f}"'
    if kind == "star":
        pts = star_points(cx, cy + h * 0.06, h * 1.02, h * 0.46)
        return f'<polygon points="{_fmt(pts)}" stroke-linejoin="round"'
    if kind == "heart":
        return f'<path d="{heart_path(cx, cy, size * 0.98)}"'
    if kind == "rhombus":
        pts = [(cx, cy - h * 1.05), (cx + h * 0.72, cy), (cx, cy + h * 1.05), (cx - h * 0.72, cy)]
        return f'<polygon points="{_fmt(pts)}" stroke-linejoin="round"'
    if kind == "octagon":
        pts = regular_polygon(cx, cy, h * 0.98, 8, rotation=-90 + 22.5)
        return f'<polygon points="{_fmt(pts)}" stroke-linejoin="round"'
    if kind == "pentagon":
        pts = regular_polygon(cx, cy + h * 0.06, h * 0.98, 5)
        return f'<polygon points="{_fmt(pts)}" stroke-linejoin="round"'
    raise KeyError(kind)


def shape(kind, cx, cy, size, paint):
    return shape_outline(kind, cx, cy, size) + f" {paint}/>"
