#!/usr/bin/env python3
"""Draws the level paths: control points in, one point per frame out.

Reads tools/paths/levels.json and writes resources/content/levelPaths.json. Every leg is a smooth curve
through its control points, walked in steps of about one unit with the small wobbles and changes of pace
of a path traced by hand. The same input always gives the same output (each level has its own seed).

A leg with snapto 0 is drawn from its start exactly to its finish. A leg with snapto 1 is drawn a little
off its end points, the way a hand-drawn stroke misses, and the game stretches it onto them; such a leg
needs end points at least 2 units apart in x and in y, so that the stretch stays gentle.
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_INPUT = os.path.join(HERE, "levels.json")
DEFAULT_OUTPUT = os.path.join(ROOT, "resources", "content", "levelPaths.json")


def catmull_rom(points, steps_per_segment=200):
    """Dense samples of the uniform Catmull-Rom curve through the points."""
    padded = [points[0]] + points + [points[-1]]
    dense = []
    for i in range(1, len(padded) - 2):
        p0, p1, p2, p3 = padded[i - 1], padded[i], padded[i + 1], padded[i + 2]
        for step in range(steps_per_segment):
            t = step / steps_per_segment
            t2, t3 = t * t, t * t * t
            dense.append(tuple(
                0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                       + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    dense.append(tuple(points[-1]))
    return dense


def arc_lengths(dense):
    lengths = [0.0]
    for a, b in zip(dense, dense[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    return lengths


def point_at(dense, lengths, distance):
    """The point of the curve at a distance along it, and the curve's unit normal there."""
    distance = max(0.0, min(distance, lengths[-1]))
    lo, hi = 0, len(lengths) - 1
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if lengths[mid] <= distance:
            lo = mid
        else:
            hi = mid
    span = lengths[hi] - lengths[lo] or 1.0
    f = (distance - lengths[lo]) / span
    (ax, ay), (bx, by) = dense[lo], dense[hi]
    dx, dy = bx - ax, by - ay
    norm = math.hypot(dx, dy) or 1.0
    return (ax + f * dx, ay + f * dy), (-dy / norm, dx / norm)


def hand_drawn(controls, rng, wobble):
    """Points about one unit apart along the curve, with a slowly wandering sideways drift and pace."""
    dense = catmull_rom(controls)
    lengths = arc_lengths(dense)
    total = lengths[-1]
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(4)]
    waves = [rng.uniform(0.015, 0.035), rng.uniform(0.06, 0.11)]
    path, travelled = [], 0.0
    while travelled < total:
        (x, y), (nx, ny) = point_at(dense, lengths, travelled)
        # The drift fades out at both ends so that the stroke begins and ends on its points.
        fade = min(1.0, travelled / 12.0, (total - travelled) / 12.0)
        side = fade * wobble * (math.sin(travelled * waves[0] + phases[0]) + 0.4 * math.sin(travelled * waves[1] + phases[1]))
        side += fade * rng.uniform(-0.12, 0.12)
        path.append((x + nx * side, y + ny * side))
        pace = 1.0 + 0.22 * math.sin(travelled * 0.05 + phases[2]) + 0.08 * math.sin(travelled * 0.19 + phases[3])
        travelled += pace * rng.uniform(0.9, 1.1)
    path.append(tuple(controls[-1]))
    return path


def miss_the_ends(path, rng):
    """Moves and slightly resizes a stroke, so that its ends miss the points it was meant to join.

    Stretching it back onto its end points gives the drawn curve again, so every leg keeps its shape.
    """
    (fx, fy), (lx, ly) = path[0], path[-1]
    if abs(lx - fx) < 2 or abs(ly - fy) < 2:
        raise ValueError("a leg stretched onto its end points (snapto 1) needs ends at least 2 units apart "
                         f"in x and in y: ({fx}, {fy}) to ({lx}, {ly})")
    shift = (rng.uniform(-3, 3), rng.uniform(-3, 3))
    scale = (rng.uniform(0.9, 1.1), rng.uniform(0.8, 1.25))
    return [(fx + shift[0] + (x - fx) * scale[0], fy + shift[1] + (y - fy) * scale[1]) for x, y in path]


def rounded(value):
    return round(value * 2) / 2


def as_point(p):
    return {"x": rounded(p[0]), "y": rounded(p[1])}


def walk_record(leg, rng):
    controls = [tuple(p) for p in leg["controls"]]
    path = hand_drawn(controls, rng, leg.get("wobble", 1.0))
    if leg["snapto"] == 1:
        path = miss_the_ends(path, rng)
    origpath = [as_point(p) for p in path]
    record = {"start": as_point(controls[0]), "finish": as_point(controls[-1])}
    if "textOffset" in leg:
        record["textOffset"] = {"x": leg["textOffset"][0], "y": leg["textOffset"][1]}
    for key in ("charAnim", "time", "snapto", "smoothing", "repeats"):
        if key in leg:
            record[key] = leg[key]
    record["origpath"] = origpath
    return record


def level_paths(level):
    rng = random.Random(level["seed"])
    return {"waypoints": [walk_record(leg, rng) for leg in level["waypoints"]],
            "starPaths": [walk_record(leg, rng) for leg in level["starPaths"]]}


def write(levels, output):
    # One walk record per line keeps the file readable and its diffs small.
    lines = ["{"]
    names = sorted(levels, key=lambda name: int(name[len("level"):]))
    for n, name in enumerate(names):
        lines.append(f'  "{name}": {{')
        for part in ("waypoints", "starPaths"):
            records = levels[name][part]
            lines.append(f'    "{part}": [')
            lines.extend("      " + json.dumps(r, separators=(",", ":")) + ("," if i + 1 < len(records) else "")
                         for i, r in enumerate(records))
            lines.append("    ]" + ("," if part == "waypoints" else ""))
        lines.append("  }" + ("," if n + 1 < len(names) else ""))
    lines.append("}")
    with open(output, "w") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    source = argv[1] if len(argv) > 1 else DEFAULT_INPUT
    output = argv[2] if len(argv) > 2 else DEFAULT_OUTPUT
    with open(source) as f:
        plan = json.load(f)
    write({name: level_paths(level) for name, level in plan["levels"].items()}, output)


if __name__ == "__main__":
    main(sys.argv)
