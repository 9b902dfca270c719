"""Edge check: no whole picture (a character, the promotional sign, the
farmer's head, legs and hat) may have ink on an edge row or column, at x1 or
@2x, or it shows cut off. The level pictures span the world behind them, and
the farmer's torso, arms and closed eyes are windows that meet the other
parts, so none of them is a whole picture."""
import os
import re

from common.measure import edge_gaps
from common.paths import IMAGES_DIR

ALL_SIDES = ("left", "top", "right", "bottom")
CHECKED = [(re.compile(r"^UI/(selection\d+|hat|head|legs)$"), ALL_SIDES)]


def sides_of(name):
    return next((sides for pattern, sides in CHECKED if pattern.match(name)), ())


def check(names):
    """names: every image name of the family; prints the figures, fails on ink at a checked edge."""
    checked = sorted(n for n in names if sides_of(n))
    gaps = {}
    for name in checked:
        for suffix in (".png", "@2x.png"):
            every = edge_gaps(os.path.join(IMAGES_DIR, name + suffix))
            gaps[name + suffix] = min((every[side], side) for side in sides_of(name))
    closest = min(gaps, key=lambda k: (gaps[k][0], k))
    print(f"edge check: {len(checked)} pictures at x1 and @2x; closest ink"
          f" {gaps[closest][0]} px from the {gaps[closest][1]} edge ({closest})")
    cut = [f"{k} ({side})" for k, (gap, side) in sorted(gaps.items()) if gap == 0]
    if cut:
        raise SystemExit("ink on the edge of: " + ", ".join(cut))
