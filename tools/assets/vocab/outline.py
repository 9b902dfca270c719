"""The outline every counted or shown thing wears: its silhouette grown by a
fixed width and painted in one dark tone, drawn under the thing.

Growing is done on the vector source: every painted shape is stroked, round
joined, with its own stroke widened by the outline on both sides, which is
exactly the shape grown by a disc of that radius. The union of the grown
shapes is the grown silhouette, at any scale; a squashed picture's outline
is squashed in its geometry first, so that its stroke stays round."""
import xml.etree.ElementTree as ET

from path_data import NO_SQUASH, path_data
from squash import squash_shape

SHAPES = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"}
# Shapes here describe geometry for others (clips), not paint.
GEOMETRY_ONLY = {"clipPath", "mask", "defs"}
DROPPED = ("opacity", "fill-opacity", "stroke-opacity", "stroke-dasharray")
# Paint a shape inherits from its groups, with SVG's initial values.
PAINT = ("fill", "stroke", "stroke-width", "stroke-linecap")
INITIAL_PAINT = ("#000000", "none", "1", "butt")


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
        element.set("d", path_data(element.get("d")))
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


def outline_layer(body, width, colour, squash=NO_SQUASH):
    """The body's silhouette, squashed upright by squash (a, b) (every y
    taken to a * y + b), grown by width (in the body's own units) and
    painted in colour; ids are kept, so give the layer its own."""
    root = ET.fromstring(f"<g>{body}</g>")
    if squash != NO_SQUASH:
        for element in root.iter():
            squash_shape(element, *squash)
    _walk(root, INITIAL_PAINT, width, colour)
    return "".join(ET.tostring(child, encoding="unicode") for child in root)
