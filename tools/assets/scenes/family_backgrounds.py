"""The three world backgrounds (800 x 384) and the four level pictures
(800 x 236, open sky so the world's sky and clouds show behind them). A
wide screen shows the sides of a level picture, so they are scenery as solid
as its middle, never a fade through which the world behind shows."""
import random

from common.emoji import emoji_body, placed
from family_sky import doc
from svgkit import circle, ellipse, group, path, polygon, rect, shade, stroke

SEASONS = {
    "summer": dict(sky=("#5fb8f0", "#d2effc"), far="#9fd873", near="#8fce5e",
                   ground="#a9de74", trees=("#4fae4a", "#6cc35a"), barn="#d6453b",
                   roof="#7b4b3a", fence="#ffffff", night=False),
    "autumn": dict(sky=("#7fb6e6", "#fde3b8"), far="#e3c25c", near="#d8b04a",
                   ground="#e6c768", trees=("#e8792e", "#f2a93b"), barn="#c8413a",
                   roof="#6e4436", fence="#f6efe2", night=False),
    "night": dict(sky=("#141c48", "#7a4f8c"), far="#2d5652", near="#244742",
                  ground="#2a514b", trees=("#1f3f3a", "#2b5148"), barn="#7e2f3a",
                  roof="#3d2a33", fence="#8d96a8", night=True),
}


def hills(points, colour, bottom):
    """A smooth ridge through points, closed down to the bottom edge."""
    d = f"M{points[0][0]},{bottom} L{points[0][0]},{points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx = (x0 + x1) / 2
        d += f" C{mx},{y0} {mx},{y1} {x1},{y1}"
    d += f" L{points[-1][0]},{bottom} Z"
    return path(d, colour, line=shade(colour, -0.2), width=2.5)


def tree(x, base, size, palette):
    trunk = rect(x - size * 0.09, base - size * 0.9, size * 0.18, size * 0.9,
                 "#8a5a34", r=3, width=2)
    dark, light = palette["trees"]
    crown = (circle(x - size * 0.32, base - size * 1.0, size * 0.42, dark, width=2.5)
             + circle(x + size * 0.32, base - size * 1.02, size * 0.42, dark, width=2.5)
             + circle(x, base - size * 1.35, size * 0.52, dark, width=2.5)
             + circle(x - size * 0.1, base - size * 1.38, size * 0.32, light, line=False))
    return trunk + crown


def barn(x, base, w, palette):
    h = w * 0.72
    body, roof = palette["barn"], palette["roof"]
    window = "#ffd966" if palette["night"] else "#f2c14e"
    return (polygon([(x, base - h), (x + w / 2, base - h - w * 0.42), (x + w, base - h),
                     (x + w, base), (x, base)], body, width=3)
            + polygon([(x - 8, base - h + 4), (x + w / 2, base - h - w * 0.46),
                       (x + w + 8, base - h + 4), (x + w + 8, base - h - 6),
                       (x + w / 2, base - h - w * 0.56), (x - 8, base - h - 6)], roof,
                      width=3)
            + rect(x + w * 0.38, base - h - w * 0.2, w * 0.24, w * 0.2, window,
                   width=2.5)
            + stroke(f"M{x + w * 0.38},{base - h - w * 0.2} l{w * 0.24},{w * 0.2} "
                     f"M{x + w * 0.62},{base - h - w * 0.2} l{-w * 0.24},{w * 0.2}",
                     shade(window, -0.4), 2)
            + rect(x + w * 0.28, base - h * 0.55, w * 0.44, h * 0.55, "#ffffff",
                   width=2.5)
            + rect(x + w * 0.31, base - h * 0.52, w * 0.38, h * 0.52, shade(body, -0.1),
                   line=False)
            + stroke(f"M{x + w * 0.31},{base - h * 0.52} L{x + w * 0.69},{base} "
                     f"M{x + w * 0.69},{base - h * 0.52} L{x + w * 0.31},{base}",
                     "#ffffff", 4))


def silo(x, base, w, h, palette):
    body = "#c9ccd4" if not palette["night"] else "#6b7083"
    return (rect(x, base - h, w, h, body, r=4, width=2.5)
            + ellipse(x + w / 2, base - h, w / 2, w * 0.45, shade(body, 0.2), width=2.5)
            + "".join(stroke(f"M{x},{base - h + y} l{w},0", shade(body, -0.25), 1.5)
                      for y in range(20, int(h), 22)))


def fence(x0, x1, base, colour):
    posts = "".join(rect(x - 4, base - 30, 8, 32, colour, r=2, width=2)
                    for x in range(int(x0), int(x1) + 1, 40))
    rails = (rect(x0, base - 24, x1 - x0, 6, colour, r=3, width=2)
             + rect(x0, base - 12, x1 - x0, 6, colour, r=3, width=2))
    return rails + posts


def sky(w, h, palette, seed):
    top, bottom = palette["sky"]
    body = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="0.75" '
            f'stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#sky)"/>')
    if palette["night"]:
        rng = random.Random(seed)
        for _ in range(70):
            x, y = rng.uniform(0, w), rng.uniform(0, h * 0.5)
            r = rng.choice([0.9, 1.2, 1.6, 2.2])
            body += circle(x, y, r, "#fff8d8", line=False,
                           extra=f'opacity="{rng.uniform(0.5, 1):.2f}"')
        body += (circle(640, 70, 30, "#fff3c2", line=False)
                 + circle(654, 60, 28, top, line=False))
    return body


def world(palette, seed):
    rng = random.Random(seed)
    far = [(0, 236), (120, 214), (260, 232), (400, 206), (540, 226), (680, 204),
           (800, 222)]
    near = [(0, 282), (160, 268), (330, 286), (500, 266), (660, 280), (800, 270)]
    body = sky(800, 384, palette, seed)
    body += hills(far, palette["far"], 384)
    body += barn(548, 250, 100, palette) + silo(660, 250, 34, 120, palette)
    body += tree(120, 246, 46, palette) + tree(200, 238, 34, palette)
    body += tree(742, 240, 40, palette)
    body += fence(0, 800, 276, palette["fence"])
    body += hills(near, palette["near"], 384)
    body += rect(0, 330, 800, 54, palette["ground"], line=False, extra='opacity="0.6"')
    body += tufts(rng, (0, 800), 290, 384, palette)
    return body


def tufts(rng, span, y0, y1, palette, count=40, fireflies=True):
    """Grass tufts between x span[0] and span[1]; at night fireflies too."""
    x0, x1 = span
    out = ""
    colour = shade(palette["near"], -0.25)
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        out += stroke(f"M{x - 5:.1f},{y:.1f} l3,-8 l2,8 l3,-10 l2,10", colour, 2)
    if palette["night"] and fireflies:
        for _ in range(16):
            out += circle(rng.uniform(x0, x1), rng.uniform(y0 - 60, y1 - 20), 2.2,
                          "#fff59a", line=False, extra='opacity="0.85"')
    return out


PATH = [(-10, 196), (110, 186), (230, 196), (350, 182), (470, 192), (590, 180),
        (710, 188)]


def dirt_path(points, night):
    d = f"M{points[0][0]},{points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx = (x0 + x1) / 2
        d += f" C{mx},{y0} {mx},{y1} {x1},{y1}"
    edge, dirt, light = (("#5c4636", "#9c7b5e", "#b39274") if night
                         else ("#9a6b3d", "#d9a866", "#e8c08a"))
    return (stroke(d, edge, 40) + stroke(d, dirt, 32)
            + stroke(d, light, 10, extra='opacity="0.6"'))


def emoji(name, x, y, size, key, flip=False):
    return placed(emoji_body(name), x - size / 2, y - size, size, prefix=key, flip=flip)


# A level picture spans the world behind it (800 units) so that its sides
# meet no edge on any screen the world covers. Its paths and props are placed
# in the 700 units of the middle, as the level maps expect; the SIDE units on
# each side carry on the hills, the ground and the path, with a tree behind.
LEVEL_W, LEVEL_H, SIDE = 800, 236, 50


def side_scenery(palette, seed):
    """What the side units add: a tree behind on each side, and grass."""
    rng = random.Random(seed)
    back = tree(-22, 106, 26, palette) + tree(726, 104, 28, palette)
    grass = "".join(tufts(rng, (x0, x0 + SIDE), 150, 236, palette, 5, fireflies=False)
                    for x0 in (-SIDE, 700))
    return back, grass


def level_picture(palette, props, seed):
    rng = random.Random(seed)
    back = [(-SIDE, 84), (0, 96), (140, 70), (300, 92), (440, 64), (580, 88), (700, 72),
            (700 + SIDE, 90)]
    front = [(-SIDE, 130), (0, 140), (180, 126), (360, 142), (540, 124), (700, 136),
             (700 + SIDE, 128)]
    side_back, side_grass = side_scenery(palette, seed + 100)
    body = hills(back, palette["far"], LEVEL_H)
    body += props["back"] + side_back
    body += hills(front, palette["near"], LEVEL_H)
    body += rect(-SIDE, 200, 700 + 2 * SIDE, 36, palette["ground"], line=False,
                 extra='opacity="0.5"')
    body += tufts(rng, (0, 700), 140, 236, palette, 30) + side_grass
    body += props["middle"]
    body += dirt_path([(-SIDE - 10, 186)] + PATH + [(700 + SIDE + 10, 196)],
                      palette["night"])
    body += props["front"]
    return group(body, f"translate({SIDE},0)")


def hay(x, base, w=44, h=30):
    straw = "#f2c14e"
    return (rect(x - w / 2, base - h, w, h, straw, r=7, width=2.5)
            + stroke(f"M{x - w / 2 + 6},{base - h / 2} l{w - 12},0", shade(straw, -0.25), 2)
            + rect(x - 3, base - h, 6, h, "#c0392b", r=2, line=False))


def pumpkin(x, base, r):
    orange = "#f08a24"
    return (ellipse(x - r * 0.45, base - r, r * 0.6, r, orange, width=2)
            + ellipse(x + r * 0.45, base - r, r * 0.6, r, orange, width=2)
            + ellipse(x, base - r, r * 0.6, r * 1.02, shade(orange, 0.1), width=2)
            + rect(x - 2.5, base - r * 2.35, 5, r * 0.5, "#5b8c32", r=2, width=1.5))


def farmhouse(x, base, w, palette):
    wall = "#c9b6a0" if palette["night"] else "#f6e7c8"
    lit = "#ffd966"
    return (rect(x, base - w * 0.6, w, w * 0.6, wall, width=3)
            + polygon([(x - 8, base - w * 0.6), (x + w / 2, base - w * 1.0),
                       (x + w + 8, base - w * 0.6)], palette["roof"], width=3)
            + rect(x + w * 0.12, base - w * 0.46, w * 0.22, w * 0.2, lit, width=2)
            + rect(x + w * 0.66, base - w * 0.46, w * 0.22, w * 0.2, lit, width=2)
            + rect(x + w * 0.4, base - w * 0.34, w * 0.2, w * 0.34, "#7b4b3a", width=2))


def level_props():
    s, a, n = SEASONS["summer"], SEASONS["autumn"], SEASONS["night"]
    return {
        "worldBG1": (s, dict(
            back=farmhouse(70, 116, 84, s) + tree(200, 112, 28, s) + tree(600, 110, 30, s)
            + tree(650, 116, 24, s),
            middle=fence(250, 560, 160, "#ffffff") + hay(610, 168) + hay(650, 172, 36, 26),
            front=emoji("sunflower", 40, 234, 54, "s1") + emoji("sunflower", 662, 236, 58, "s2")
            + emoji("tulip", 300, 234, 34, "t1") + emoji("hatching-chick", 470, 236, 38, "c1")
            + emoji("tractor", 560, 172, 52, "tr"))),
        "worldBG5": (s, dict(
            back=tree(80, 104, 30, s) + tree(130, 110, 24, s) + tree(620, 104, 32, s),
            middle=ellipse(360, 150, 150, 26, "#5db7ea", line="#3f8dbf", width=3)
            + ellipse(320, 146, 16, 5, "#4caf50", line=False)
            + ellipse(410, 154, 14, 4, "#4caf50", line=False)
            + emoji("duck", 380, 158, 40, "d1") + emoji("duck", 300, 162, 32, "d2", True)
            + stroke("M200,160 l-4,-30 M206,160 l2,-34 M212,160 l6,-26", "#3f8a3a", 3)
            + stroke("M520,160 l-4,-28 M526,160 l3,-32", "#3f8a3a", 3),
            front=emoji("tulip", 40, 234, 36, "t2") + emoji("tulip", 66, 236, 30, "t3")
            + emoji("blossom", 640, 234, 38, "b1") + emoji("mushroom", 420, 234, 32, "m1"))),
        "worldBG6": (a, dict(
            back=tree(90, 104, 32, a) + tree(150, 112, 26, a) + tree(560, 104, 30, a)
            + emoji("sheaf-of-rice", 610, 118, 46, "r1") + emoji("sheaf-of-rice", 650, 122, 40, "r2"),
            middle=hay(250, 166) + hay(292, 170, 36, 26) + pumpkin(420, 168, 12)
            + pumpkin(450, 170, 9) + pumpkin(480, 166, 11)
            + emoji("ear-of-corn", 640, 168, 34, "e1") + emoji("ear-of-corn", 665, 170, 30, "e2"),
            front=emoji("fallen-leaf", 60, 232, 30, "f1") + emoji("maple-leaf", 340, 234, 28, "f2")
            + pumpkin(600, 234, 16) + emoji("fallen-leaf", 520, 234, 26, "f3"))),
        "worldBG7": (n, dict(
            back=farmhouse(90, 112, 80, n) + tree(620, 104, 30, n) + tree(664, 110, 24, n),
            middle=fence(260, 540, 160, n["fence"]) + hay(590, 168),
            front=emoji("sunflower", 660, 236, 52, "s3")
            + "".join(circle(x, y, 2.6, "#fff59a", line=False, extra='opacity="0.9"')
                      for x, y in ((120, 150), (200, 176), (330, 150), (430, 222),
                                   (560, 150), (640, 200), (250, 226))))),
    }


def jobs():
    out = [("UI/bgWide", doc(world(SEASONS["summer"], 1), 800, 384), 800, 384),
           ("UI/bgWide2", doc(world(SEASONS["autumn"], 2), 800, 384), 800, 384),
           ("UI/bgWide3", doc(world(SEASONS["night"], 3), 800, 384), 800, 384),
           ("UI/bgWhite", doc('<rect width="800" height="384" fill="#ffffff"/>', 800, 384),
            800, 384)]
    for i, (name, (palette, props)) in enumerate(sorted(level_props().items())):
        out.append((f"UI/{name}", doc(level_picture(palette, props, 10 + i), LEVEL_W, LEVEL_H),
                    LEVEL_W, LEVEL_H))
    return out
