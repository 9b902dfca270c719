"""Group check: in every picture of a counted group (group cards, count
cards, group pictures) each thing, rendered alone where the picture puts
it, is big enough to see at x1 and stands clear of its neighbours.

A thing's short side is at least 16 units wherever its picture has room
for that: a 58-unit group picture of five or ten things inside its panel
has not (with the gaps kept, five things get about 12 units and ten about
8), so those are held to what their panel allows."""
import math
import os
from concurrent.futures import ThreadPoolExecutor

from common.measure import drawn_box
from faces import group_card_things, group_picture_things

MIN_GAP = 4
MIN_SHORT_SIDE = 16
# The most a group picture's panel allows, by count.
PICTURE_SHORT_SIDE = {2: 16, 5: 12, 10: 7.5}
PIXELS_PER_UNIT = 4


def groups(design):
    """[(image name, size, fragments, least short side)]"""
    card = tuple(design["cardSize"])
    pic = tuple(design["pictureSize"])
    out = [(name, card, group_card_things(card, thing, n), MIN_SHORT_SIDE)
           for name, (thing, n) in design["groupCards"].items()]
    out += [(f"{name}{n}", card, group_card_things(card, thing, n), MIN_SHORT_SIDE)
            for name, thing in design["countCards"].items() for n in range(1, 11)]
    out += [(name, pic, group_picture_things(pic, thing, n), PICTURE_SHORT_SIDE[n])
            for name, (thing, n) in design["groupPictures"].items()]
    return out


def box_gap(a, b):
    dx = max(b[0] - a[2], a[0] - b[2], 0)
    dy = max(b[1] - a[3], a[1] - b[3], 0)
    return math.hypot(dx, dy)


def measure(size, fragments):
    w, h = size
    boxes = [drawn_box(f, 0, 0, w, h, PIXELS_PER_UNIT) for f in fragments]
    short = min(min(b[2] - b[0], b[3] - b[1]) for b in boxes)
    gap = min((box_gap(a, b) for i, a in enumerate(boxes) for b in boxes[i + 1:]),
              default=math.inf)
    return short, gap


def check(design):
    made = groups(design)
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        figures = list(pool.map(lambda g: measure(g[1], g[2]), made))
    failures = []
    for (name, _, fragments, least), (short, gap) in zip(made, figures):
        if short < least or gap < MIN_GAP:
            failures.append(f"{name}: short side {short:.1f} (at least {least}),"
                            f" gap {gap:.1f} (at least {MIN_GAP})")
    by_short = sorted(zip(figures, made), key=lambda f: f[0][0])
    by_gap = sorted(zip(figures, made), key=lambda f: f[0][1])
    print(f"group check: {len(made)} group pictures; smallest things "
          + ", ".join(f"{m[0]} {f[0]:.1f}" for f, m in by_short[:4])
          + "; closest neighbours " + ", ".join(f"{m[0]} {f[1]:.1f}" for f, m in by_gap[:4])
          + " units")
    if failures:
        raise SystemExit("group check failed:\n  " + "\n  ".join(failures))
