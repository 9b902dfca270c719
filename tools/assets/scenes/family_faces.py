"""The children's pictures: eight animal faces, each the head of one of the
farm's characters on a round badge of its own colour, so that a child who
cannot read yet knows their card by its picture."""
from characters import CHARACTERS
from family_characters import fitted
from svgkit import INK

SIZE = 96
# name, badge colour, and how many eye spreads the badge's width holds.
FACES = [
    ("Pinkie", "#ffe3a3", 3.0),
    ("Bessie", "#bfe6ff", 3.2),
    ("Chauncey", "#ffd6e0", 3.0),
    ("Millie", "#cdeccf", 3.2),
    ("Ralphie", "#dcd3ff", 3.0),
    ("Pete", "#ffd9b8", 3.4),
    ("Denki", "#c6eef0", 3.0),
    ("Percival", "#fff3b0", 3.2),
]


def _face(drawing, eyes, colour, spreads):
    draw, fit = fitted(drawing)
    (left, right) = [fit.point(e.cx, e.cy) for e in eyes]
    spread = abs(right[0] - left[0])
    side = spreads * spread
    cx, cy = (left[0] + right[0]) / 2, (left[1] + right[1]) / 2 + 0.18 * side
    x, y = cx - side / 2, cy - side / 2
    r = side / 2
    body = draw("".join(e.open() for e in eyes))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{SIZE}" height="{SIZE}" viewBox="{x:.2f} {y:.2f} {side:.2f} {side:.2f}">'
        f'<defs><clipPath id="badge"><circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.94:.2f}"/></clipPath></defs>'
        f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.94:.2f}" fill="{colour}"/>'
        f'<g clip-path="url(#badge)">{body}</g>'
        f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.94:.2f}" fill="none" stroke="{INK}" '
        f'stroke-width="{side * 0.035:.2f}"/></svg>')


def jobs():
    by_name = {name: (drawing, eyes) for _, name, drawing, eyes, _ in CHARACTERS}
    return [(f"UI/childFace{index + 1}", _face(*by_name[name], colour, spreads), SIZE, SIZE)
            for index, (name, colour, spreads) in enumerate(FACES)]
