"""The outline every counted or shown thing wears: its silhouette grown by a
fixed width and painted in one dark tone, drawn under the thing.

Growing is done on the vector source: every painted shape is stroked, round
joined, with its own stroke widened by the outline on both sides, which is
exactly the shape grown by a disc of that radius. The union of the grown
shapes is the grown silhouette, at any scale."""
import re
import xml.etree.ElementTree as ET

SHAPES = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"}
# Shapes here describe geometry for others (clips), not paint.
GEOMETRY_ONLY = {"clipPath", "mask", "defs"}
DROPPED = ("opacity", "fill-opacity", "stroke-opacity", "stroke-dasharray")
# Paint a shape inherits from its groups, with SVG's initial values.
PAINT = ("fill", "stroke", "stroke-width", "stroke-linecap")
INITIAL_PAINT = ("#000000", "none", "1", "butt")

_TOKEN = re.compile(r"\s*,?\s*([MmZzLlHhVvCcSsQqTtAa]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)")
_FLAG = re.compile(r"\s*,?\s*([01])")
ARGUMENTS = {"m": 2, "l": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "t": 2, "a": 7, "z": 0}


def _segments(d):
    """[(command, numbers)] of path data, every repeat spelt out; a moveto's
    extra pairs are linetos, as the path grammar says."""
    out, pos, command = [], 0, None
    d = d.rstrip()
    while pos < len(d):
        match = _TOKEN.match(d, pos)
        if match is None:
            raise ValueError(f"unreadable path data at {pos}: {d[pos:pos + 20]!r}")
        if match.group(1).isalpha():
            command, pos = match.group(1), match.end()
            if command in "Zz":
                out.append((command, []))
                continue
        elif command is None or command in "Zz":
            raise ValueError(f"number without a command in {d!r}")
        numbers = []
        for i in range(ARGUMENTS[command.lower()]):
            pattern = _FLAG if command in "Aa" and i in (3, 4) else _TOKEN
            match = pattern.match(d, pos)
            if match is None:
                raise ValueError(f"short arguments for {command} in {d!r}")
            numbers.append(float(match.group(1)))
            pos = match.end()
        out.append((command, numbers))
        if command in "Mm":
            command = "l" if command == "m" else "L"
    return out


def _absolute(command, numbers, x, y):
    """The segment's command in capitals with absolute numbers."""
    upper = command.upper()
    if command.isupper():
        return upper, numbers
    if upper == "H":
        return upper, [numbers[0] + x]
    if upper == "V":
        return upper, [numbers[0] + y]
    if upper == "A":
        return upper, numbers[:5] + [numbers[5] + x, numbers[6] + y]
    return upper, [v + (x if i % 2 == 0 else y) for i, v in enumerate(numbers)]


def closed_path(d):
    """The path data in absolute coordinates with every subpath closed, so
    that its stroke runs along every edge its fill has."""
    parts, x, y, start, open_subpath = [], 0.0, 0.0, (0.0, 0.0), False
    for command, numbers in _segments(d):
        upper, numbers = _absolute(command, numbers, x, y)
        if upper == "Z":
            if open_subpath:
                parts.append("Z")
            x, y = start
            open_subpath = False
            continue
        if upper == "M":
            if open_subpath:
                parts.append("Z")
            start = (numbers[0], numbers[1])
        if upper == "H":
            x = numbers[0]
        elif upper == "V":
            y = numbers[0]
        else:
            x, y = numbers[-2], numbers[-1]
        open_subpath = True
        parts.append(upper + " ".join(f"{v:.4f}".rstrip("0").rstrip(".") for v in numbers))
    if open_subpath:
        parts.append("Z")
    return "".join(parts)


def _grow(element, paint, width, colour):
    """Paints the shape as its own outline; returns a shape to draw beside
    it where a widened stroke alone would not follow the shape's edge."""
    fill, stroke, stroke_width, cap = paint
    element.set("fill", "none" if fill == "none" else colour)
    element.set("stroke", colour)
    own = float(stroke_width) if stroke != "none" else 0.0
    element.set("stroke-width", f"{own + 2 * width:.4f}")
    element.set("stroke-linejoin", "round")
    if element.tag == "path" and fill != "none":
        element.set("d", closed_path(element.get("d")))
    if stroke == "none" or cap == "round":
        element.set("stroke-linecap", "round")
        return None
    # A flat end grows by a round cap of the outline's width on the line,
    # not by the widened line's own half width.
    element.set("stroke-linecap", cap)
    end = ET.Element(element.tag, {k: v for k, v in element.attrib.items() if k != "fill"})
    end.set("fill", "none")
    end.set("stroke-width", f"{2 * width:.4f}")
    end.set("stroke-linecap", "round")
    return end


def _paint(element, inherited):
    return tuple(element.get(name, value) for name, value in zip(PAINT, inherited))


def _walk(group, paint, width, colour):
    """Grows every shape under group, whose paint the shapes inherit."""
    for index, child in reversed(list(enumerate(group))):
        if child.tag in GEOMETRY_ONLY:
            continue
        for name in DROPPED:
            child.attrib.pop(name, None)
        child_paint = _paint(child, paint)
        if child.tag in SHAPES:
            end = _grow(child, child_paint, width, colour)
            if end is not None:
                group.insert(index + 1, end)
        else:
            _walk(child, child_paint, width, colour)


def outline_layer(body, width, colour):
    """The body's silhouette grown by width (in the body's own units) and
    painted in colour; ids are kept, so give the layer its own."""
    root = ET.fromstring(f"<g>{body}</g>")
    _walk(root, INITIAL_PAINT, width, colour)
    return "".join(ET.tostring(child, encoding="unicode") for child in root)
