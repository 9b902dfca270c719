#!/usr/bin/env python3
"""The vocabulary pictures' outline: path data is closed without moving any point, every painted shape
is grown by the outline's width while clip geometry and unpainted fills stay as they are, and a squashed
picture's outline is squashed in its geometry, so that its stroke is not."""

import pathlib
import sys
import xml.etree.ElementTree as ET

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here.parents[1] / "tools" / "assets" / "vocab"))

from outline import outline_layer  # noqa: E402
from path_data import path_data  # noqa: E402

paths = [
    ("M0 0 L10 0 L10 10", "M0 0L10 0L10 10Z"),
    # After a close the pen is back at the subpath's start, which a relative moveto counts from.
    ("M1 1h4v4zm2 0l1 1", "M1 1H5V5ZM3 1L4 2Z"),
    # A moveto's extra pairs are linetos, relative after a relative moveto.
    ("m1 1 2 2", "M1 1L3 3Z"),
    ("M.5.5-1-1", "M0.5 0.5L-1 -1Z"),
    # Arc flags may be packed against the next number.
    ("M0 0a2 2 0 012 2", "M0 0A2 2 0 0 1 2 2Z"),
    ("M0 0c1 1 2 2 3 0s1-1 2 0", "M0 0C1 1 2 2 3 0S4 -1 5 0Z"),
]
for source, expected in paths:
    assert path_data(source) == expected, f"{source!r}: {path_data(source)!r}, not {expected!r}"

body = ('<defs><clipPath id="c"><rect width="3" height="3"/></clipPath></defs>'
        '<g fill="none" opacity="0.5">'
        '<path fill="#f00" d="M0 0h4v4H0"/>'
        '<path stroke="#00f" stroke-width="1" d="M0 0L4 4"/>'
        '<rect clip-path="url(#c)" fill="#0f0" width="5" height="5" stroke="#000" stroke-width="0.5"'
        ' stroke-linecap="round" stroke-dasharray="1 1"/>'
        '</g>')
layer = ET.fromstring(f"<g>{outline_layer(body, 0.5, '#111')}</g>")
clip = layer.find("defs/clipPath/rect")
assert clip.attrib == {"width": "3", "height": "3"}, clip.attrib
group = layer.find("g")
assert "opacity" not in group.attrib, group.attrib
filled, line, line_end, rect = list(group)

assert filled.get("fill") == "#111" and filled.get("stroke") == "#111", filled.attrib
assert filled.get("stroke-width") == "1.0000" and filled.get("stroke-linejoin") == "round", filled.attrib
assert filled.get("d") == "M0 0H4V4H0Z", filled.get("d")

# An unfilled line grows on its sides, and its flat ends by a round cap the outline's width across.
assert line.get("fill") == "none" and line.get("d") == "M0 0L4 4", line.attrib
assert line.get("stroke-width") == "2.0000" and line.get("stroke-linecap") == "butt", line.attrib
assert line_end.get("fill") == "none" and line_end.get("d") == "M0 0L4 4", line_end.attrib
assert line_end.get("stroke-width") == "1.0000" and line_end.get("stroke-linecap") == "round", line_end.attrib

assert rect.get("clip-path") == "url(#c)" and rect.get("stroke-width") == "1.5000", rect.attrib
assert "stroke-dasharray" not in rect.attrib and rect.get("stroke-linecap") == "round", rect.attrib
# Squashed to half height about y = 8: every y, an arc's upright radius and a circle's become half.
shapes = ('<circle cx="4" cy="8" r="2" fill="#f00"/>'
          '<rect y="4" width="2" height="8" rx="1" fill="#f00"/>'
          '<polygon points="0,0 2,16" fill="#f00"/>'
          '<path d="M0 4a2 2 0 0 1 0 8v4" fill="#f00"/>')
squashed = ET.fromstring(f"<g>{outline_layer(shapes, 0.5, '#111', (0.5, 4.0))}</g>")
circle, rect, polygon, path = list(squashed)
assert circle.tag == "ellipse" and (circle.get("cy"), circle.get("rx"), circle.get("ry")) == ("8", "2", "1"), circle.attrib
assert (rect.get("y"), rect.get("height"), rect.get("rx"), rect.get("ry")) == ("6", "4", "1", "0.5"), rect.attrib
assert polygon.get("points") == "0 4 2 12", polygon.attrib
assert path.get("d") == "M0 6A2 1 0 0 1 0 10V12Z", path.get("d")
assert circle.get("stroke-width") == rect.get("stroke-width") == "1.0000", (circle.attrib, rect.attrib)
print("vocabulary outline: paths closed in place, shapes grown, clips kept, squashes in the geometry")
