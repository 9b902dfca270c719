"""The SVG body (32 x 32 box) of each counted or shown thing of items.json."""
import functools
import json
import os

from common.emoji import EMOJI_SIZE, emoji_body, unique_ids
from common.measure import drawn_box
from common.recolor import recolor, recolor_to
from drawings import drawing
from outline import outline_layer
from path_data import NO_SQUASH

# Width of every thing's outline in the units the picture is shown at, the
# same for a thing of ten on a card as for the one on an item card: as far
# as a shape card's edge reaches out of its shape, and thin enough that a
# star of ten on a group picture keeps its points.
OUTLINE_WIDTH = 1.2
# The dark of the characters' lines.
OUTLINE_COLOUR = "#40403f"

HERE = os.path.dirname(os.path.abspath(__file__))


@functools.lru_cache(maxsize=1)
def catalogue():
    with open(os.path.join(HERE, "items.json"), encoding="utf-8") as f:
        return {k: v for k, v in json.load(f).items() if not k.startswith("_")}


def _recoloured(body, rule):
    if "map" in rule:
        return recolor(body, rule["map"], rule.get("keep", ()))
    return recolor_to(body, rule["base"], rule["target"], rule.get("keep", ()))


@functools.lru_cache(maxsize=None)
def _unsquashed_body(name):
    recipe = catalogue()[name]
    body = emoji_body(recipe["emoji"]) if "emoji" in recipe else drawing(recipe["drawing"])
    if "recolor" in recipe:
        body = _recoloured(body, recipe["recolor"])
    return body


def _squash(name):
    """(a, b): the thing's squash takes every y of its box to a * y + b,
    keeping the box's middle."""
    s = catalogue()[name].get("squash")
    return NO_SQUASH if s is None else (s, EMOJI_SIZE * (1 - s) / 2)


@functools.lru_cache(maxsize=None)
def thing_body(name):
    body = _unsquashed_body(name)
    a, b = _squash(name)
    if (a, b) == NO_SQUASH:
        return body
    return f'<g transform="translate(0 {b:.3f}) scale(1 {a})">{body}</g>'


@functools.lru_cache(maxsize=None)
def outline_body(name, width):
    """The thing's outline, width units of its 32-unit box wide, to draw
    under thing_body."""
    return outline_layer(_unsquashed_body(name), width, OUTLINE_COLOUR, _squash(name))


@functools.lru_cache(maxsize=None)
def ink_box(name):
    """(x0, y0, x1, y1) of the thing's drawn ink as fractions of its box."""
    box = drawn_box(thing_body(name), 0, 0, EMOJI_SIZE, EMOJI_SIZE, pixels_per_unit=8)
    return tuple(v / EMOJI_SIZE for v in box)


def place_ink(name, cx, cy, size, key, mirrored=False):
    """The thing size units across with its ink (not its box) centred on (cx, cy)."""
    x0, y0, x1, y1 = ink_box(name)
    dx, dy = ((x0 + x1) / 2 - 0.5) * size, ((y0 + y1) / 2 - 0.5) * size
    return place(name, cx + dx if mirrored else cx - dx, cy - dy, size, key, mirrored)


def place(name, cx, cy, size, key, mirrored=False):
    """The thing, outlined, centred on (cx, cy), size units across,
    optionally mirrored left to right; key makes its ids unique within the
    document."""
    return (_placed(outline_body(name, round(OUTLINE_WIDTH * EMOJI_SIZE / size, 4)),
                    cx, cy, size, f"{key}o", mirrored)
            + place_without_outline(name, cx, cy, size, key, mirrored))


def place_without_outline(name, cx, cy, size, key, mirrored=False):
    return _placed(thing_body(name), cx, cy, size, key, mirrored)


def _placed(body, cx, cy, size, key, mirrored):
    scale = size / EMOJI_SIZE
    body = unique_ids(body, key)
    if mirrored:
        return (f'<g transform="translate({cx + size / 2:.3f} {cy - size / 2:.3f}) '
                f'scale({-scale:.5f} {scale:.5f})">{body}</g>')
    return (f'<g transform="translate({cx - size / 2:.3f} {cy - size / 2:.3f}) '
            f'scale({scale:.5f})">{body}</g>')
