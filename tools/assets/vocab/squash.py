"""A picture squashed upright in its own geometry rather than by a transform:
a stroke drawn under a squashing transform would be squashed too, thinner
up and down than across."""
from path_data import number, path_data


def _points(text, a, b):
    values = [float(v) for v in text.replace(",", " ").split()]
    return " ".join(number(a * v + b if i % 2 else v) for i, v in enumerate(values))


def squash_shape(element, a, b):
    """Takes every y of the shape's geometry to a * y + b; groups and
    other elements pass."""
    if "transform" in element.attrib:
        raise ValueError(f"a squashed picture's <{element.tag}> has a transform of its own")
    tag = element.tag

    def scale(name, default="0", offset=b):
        element.set(name, number(a * float(element.get(name, default)) + offset))

    if tag == "path":
        element.set("d", path_data(element.get("d"), close=False, squash=(a, b)))
    elif tag in ("circle", "ellipse"):
        radius = element.attrib.pop("r", None)
        element.tag = "ellipse"
        element.set("rx", element.get("rx", radius))
        element.set("ry", element.get("ry", radius))
        scale("cy")
        scale("ry", offset=0)
    elif tag == "rect":
        rx, ry = element.get("rx"), element.get("ry")
        if rx or ry:
            element.set("rx", rx or ry)
            element.set("ry", ry or rx)
            scale("ry", offset=0)
        scale("y")
        scale("height", offset=0)
    elif tag in ("polygon", "polyline"):
        element.set("points", _points(element.get("points"), a, b))
    elif tag == "line":
        scale("y1")
        scale("y2")
