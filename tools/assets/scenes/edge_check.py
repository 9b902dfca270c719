"""Edge check: no whole picture (a character, the promotional sign, the
farmer's head, legs and hat) may have ink on an edge row or column, at x1 or
@2x, or it shows cut off. The farmer's torso, arms and closed eyes are
windows that meet the other parts, so they are not whole pictures."""
import os
import re

from common.measure import edge_gap
from common.paths import IMAGES_DIR

WHOLE = re.compile(r"^UI/(selection\d+|hat|head|legs)$")


def check(names):
    """names: every image name of the family; prints the figures, fails on ink at an edge."""
    whole = sorted(n for n in names if WHOLE.match(n))
    gaps = {}
    for name in whole:
        for suffix in (".png", "@2x.png"):
            gaps[name + suffix] = edge_gap(os.path.join(IMAGES_DIR, name + suffix))
    closest = min(gaps, key=lambda k: (gaps[k][0], k))
    print(f"edge check: {len(whole)} whole pictures at x1 and @2x; closest ink"
          f" {gaps[closest][0]} px from the {gaps[closest][1]} edge ({closest})")
    cut = [f"{k} ({side})" for k, (gap, side) in sorted(gaps.items()) if gap == 0]
    if cut:
        raise SystemExit("ink on the edge of: " + ", ".join(cut))
