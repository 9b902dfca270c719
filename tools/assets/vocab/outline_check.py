"""Outline check: every counted or shown thing, emoji or our own drawing,
wears an outline of one width in the units it is shown at, whether it fills
an item card or is one of ten on a group picture. Each thing is rendered
with and without its outline at both sizes, upright and turned by 45
degrees; on every side, across, up and down and on the slant, the outline
must reach OUTLINE_WIDTH beyond the thing's own ink. Prints the figures."""
import os
from concurrent.futures import ThreadPoolExecutor

from common.measure import render_image
from common.raster import svg_document
from faces import item_size
from things import OUTLINE_WIDTH, catalogue, place, place_without_outline

# About a pixel and a half at the rendering below: a sharp tip's own ink
# fades out a little before the tip does.
TOLERANCE = 0.1
PIXELS_PER_UNIT = 16
SMALLEST_SHOWN = 8
TURNS = (0, 45)


def _ink_box(draw, thing, size, turn):
    # A turned box reaches out to its diagonal.
    side = round((1.42 if turn else 1) * size + 4 * OUTLINE_WIDTH)
    pixels = side * PIXELS_PER_UNIT
    drawn = (f'<g transform="rotate({turn} {side / 2} {side / 2})">'
             f'{draw(thing, side / 2, side / 2, size, "o")}</g>')
    image = render_image(svg_document(drawn, side, side), pixels, pixels)
    box = image.getchannel("A").point(lambda a: 255 if a >= 128 else 0).getbbox()
    return tuple(v / PIXELS_PER_UNIT for v in box)


def outline_widths(thing, size):
    """How far the outline reaches past the ink on each side, upright and
    turned: left, top, right, bottom, then the same turned."""
    widths = ()
    for turn in TURNS:
        inner = _ink_box(place_without_outline, thing, size, turn)
        outer = _ink_box(place, thing, size, turn)
        widths += (inner[0] - outer[0], inner[1] - outer[1],
                   outer[2] - inner[2], outer[3] - inner[3])
    return widths


def check(design):
    sizes = (item_size(design["cardSize"]), SMALLEST_SHOWN)
    jobs = [(thing, size) for thing in catalogue() for size in sizes]
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        widths = list(pool.map(lambda job: outline_widths(*job), jobs))
    kinds = {"emoji": [], "drawing": []}
    failures = []
    for (thing, size), sides in zip(jobs, widths):
        kinds["emoji" if "emoji" in catalogue()[thing] else "drawing"] += sides
        if any(abs(w - OUTLINE_WIDTH) > TOLERANCE for w in sides):
            failures.append(f"{thing} at {size} units: outline "
                            + ", ".join(f"{w:.2f}" for w in sides))
    print(f"outline check: {len(catalogue())} things at {sizes[0]} and {sizes[1]} units, outline "
          + "; ".join(f"{kind}s {min(w):.2f} to {max(w):.2f}" for kind, w in kinds.items())
          + f" units (want {OUTLINE_WIDTH} ± {TOLERANCE})")
    if failures:
        raise SystemExit("outline check failed:\n  " + "\n  ".join(failures))
