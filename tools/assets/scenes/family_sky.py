"""The animated sky, stars, particles and balloons.

Images the game tints (z, star particle, balloon) are drawn in white and
light greys, since a tint multiplies every pixel."""
from characters import star_points
from svgkit import (INK, circle, ellipse, group, linear, path, polygon,
                    radial, rect, shade, stroke, text)

GOLD = "#ffc928"


def doc(body, width, height):
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f"{body}</svg>")


def sun_face(cx, cy, r):
    return (circle(cx - r * 0.36, cy - r * 0.1, r * 0.1, INK, line=False)
            + circle(cx + r * 0.36, cy - r * 0.1, r * 0.1, INK, line=False)
            + circle(cx - r * 0.33, cy - r * 0.14, r * 0.035, "#ffffff", line=False)
            + circle(cx + r * 0.39, cy - r * 0.14, r * 0.035, "#ffffff", line=False)
            + ellipse(cx - r * 0.55, cy + r * 0.18, r * 0.16, r * 0.1, "#ff7f8e",
                      line=False, extra='opacity="0.6"')
            + ellipse(cx + r * 0.55, cy + r * 0.18, r * 0.16, r * 0.1, "#ff7f8e",
                      line=False, extra='opacity="0.6"')
            + stroke(f"M{cx - r * 0.3},{cy + r * 0.2} Q{cx},{cy + r * 0.55} "
                     f"{cx + r * 0.3},{cy + r * 0.2}", INK, r * 0.09))


def sun(size, body, rays, pointed):
    c = size / 2
    r = size * 0.3
    ray = ""
    for i in range(12):
        if pointed:
            shape = polygon([(c - 7, c - r - 2), (c + 7, c - r - 2), (c, 4)], rays,
                            line=shade(rays, -0.25), width=2)
        else:
            shape = ellipse(c, 14, 8, 11, rays, line=shade(rays, -0.25), width=2)
        ray += group(shape, f"rotate({i * 30} {c} {c})")
    return (ray + circle(c, c, r, body, line=shade(body, -0.3), width=3)
            + circle(c - r * 0.3, c - r * 0.35, r * 0.25, "#ffffff", line=False,
                     extra='opacity="0.35"')
            + sun_face(c, c, r))


def cloud(w, h, top, under, outline, opacity=1.0):
    puffs = [(w * 0.27, h * 0.62, h * 0.3), (w * 0.45, h * 0.42, h * 0.36),
             (w * 0.66, h * 0.5, h * 0.3), (w * 0.8, h * 0.66, h * 0.22)]
    shape = "".join(circle(x, y, r, top, line=outline, width=2.5)
                    for x, y, r in puffs)
    base = rect(w * 0.1, h * 0.55, w * 0.8, h * 0.36, top, r=h * 0.18,
                line=outline, width=2.5)
    inner = ("".join(circle(x, y, r - 1.3, top, line=False) for x, y, r in puffs)
             + rect(w * 0.1 + 1.3, h * 0.55 + 1.3, w * 0.8 - 2.6, h * 0.36 - 2.6,
                    under, r=h * 0.17, line=False))
    return group(base + shape + inner, extra=f'opacity="{opacity}"')


def bird():
    blue = "#4aa3e8"
    return (path("M18,12 C14,2 22,0 26,10 Z", shade(blue, -0.2), width=1.5)
            + ellipse(20, 15, 13, 8, blue, width=1.5)
            + circle(10, 11, 6.5, blue, width=1.5)
            + polygon([(4, 10), (0, 12.5), (4.5, 13.5)], "#f6b830", width=1)
            + circle(9, 10, 1.6, INK, line=False)
            + path("M30,14 L39,10 L37,18 Z", shade(blue, -0.2), width=1.5)
            + path("M17,13 C22,24 28,22 30,14 Z", "#ffffff", width=1.2)
            + ellipse(17, 18, 6, 3.5, "#dff0fb", line=False))


def ufo():
    return (ellipse(30.5, 20, 14, 13, "#bde8f7", line="#5b8fa8", width=2)
            + circle(30.5, 20, 6, "#8ad86a", line="#3f8a3a", width=1.5)
            + circle(28.5, 19, 1.3, INK, line=False) + circle(32.5, 19, 1.3, INK, line=False)
            + ellipse(30.5, 30, 29, 9, "#b9c2d0", line="#5d6675", width=2)
            + ellipse(30.5, 27, 20, 4, "#dfe5ee", line=False)
            + "".join(circle(x, 32, 2.4, c, line=False)
                      for x, c in ((12, "#ffd23f"), (22, "#ff6f91"), (31, "#6fdcff"),
                                   (40, "#ffd23f"), (49, "#ff6f91")))
            + '<path d="M20,38 L41,38 L50,48 L11,48 Z" fill="#fff59a" opacity="0.45"/>')


def star(size_w, size_h, fill=GOLD, face=True, shine=True):
    cx, cy = size_w / 2, size_h * 0.53
    outer = min(size_w, size_h) * 0.48
    body = polygon(star_points(cx, cy, outer, outer * 0.5), fill,
                   line=shade(fill, -0.35), width=max(1.0, outer * 0.07))
    if shine:
        body += polygon(star_points(cx - outer * 0.08, cy - outer * 0.1, outer * 0.55,
                                    outer * 0.25), "#ffffff", line=False,
                        extra='opacity="0.3"')
    if face:
        r = outer * 0.42
        body += sun_face(cx, cy + r * 0.05, r)
    return body


PALE_GOLD = "#fff4cf"


def part_star(size_w, size_h, filled, gid):
    """The selection star filled from the bottom up to the share given: how
    much of a level went right at the first try, seen at a glance."""
    cx, cy = size_w / 2, size_h * 0.53
    outer = min(size_w, size_h) * 0.48
    points = star_points(cx, cy, outer, outer * 0.5)
    top, bottom = cy - outer, cy + outer * 0.81
    level = f"{1 - filled:.3f}"
    stops = "".join(f'<stop offset="{o}" stop-color="{c}"/>'
                    for o, c in [(0, PALE_GOLD), (level, PALE_GOLD), (level, GOLD), (1, GOLD)])
    defs = (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{top:.2f}" '
            f'x2="0" y2="{bottom:.2f}">{stops}</linearGradient>')
    body = f"<defs>{defs}</defs>" + polygon(points, f"url(#{gid})", line=shade(GOLD, -0.35),
                                            width=max(1.0, outer * 0.07))
    if filled > 0:
        body += polygon(star_points(cx - outer * 0.08, cy - outer * 0.1, outer * 0.55, outer * 0.25),
                        "#ffffff", line=False, extra='opacity="0.3"')
    return body


def confetti():
    return (rect(2, 3, 8, 4, "#ff5d8f", r=1, line=False, extra='transform="rotate(-20 6 5)"')
            + rect(11, 1, 4, 8, "#4fb3ff", r=1, line=False, extra='transform="rotate(25 13 5)"')
            + circle(15.5, 15, 3, "#ffd23f", line=False)
            + polygon([(3, 19), (7, 11), (10, 19)], "#5fd068", line=False))


def balloon():
    defs = radial("bshade", [(0, "#ffffff"), (0.6, "#f2f2f2"), (1, "#bdbdbd")],
                  cx=0.38, cy=0.35, r=0.7)
    return (f"<defs>{defs}</defs>"
            + polygon([(53, 156), (68, 156), (64, 148), (57, 148)], "#d6d6d6",
                      line="#9a9a9a", width=2)
            + ellipse(60.5, 78, 57, 73, "url(#bshade)", line="#9a9a9a", width=3))


def reflection():
    # Drawn in balloon coordinates moved by the reflection's offset: the
    # image's top-left is (-10, -75) from the balloon's centre.
    ox, oy = 10, 75
    return (group(ellipse(22, -40, 9, 22, "#ffffff", line=False,
                          extra='opacity="0.75" transform="rotate(28 22 -40)"')
                  + circle(38, -12, 4, "#ffffff", line=False, extra='opacity="0.6"')
                  + stroke("M0,68 C10,84 -8,100 2,114 C8,122 4,128 4,129", "#8c8c8c",
                           2),
                  f"translate({ox},{oy})"))


def z_letter():
    return text(14, 23, "Z", 28, "#ffffff", extra='font-style="normal"')


def jobs():
    sheet = [
        ("UI/bgSun", doc(sun(115, "#ffd23f", "#ffb627", True), 115, 115), 115, 115),
        ("UI/bgSun2", doc(sun(116, "#ffab40", "#ff7a2f", False), 116, 116), 116, 116),
        ("UI/bgCloud", doc(cloud(108, 56, "#ffffff", "#e3f0fb", "#b9d3ea"), 108, 56),
         108, 56),
        ("UI/bgCloud2", doc(cloud(109, 57, "#6c76a8", "#535c8c", "#9aa4d6", 0.9),
                            109, 57), 109, 57),
        ("UI/bgBird", doc(bird(), 40, 25), 40, 25),
        ("UI/bgUfo", doc(ufo(), 61, 48), 61, 48),
        ("UI/z", doc(z_letter(), 28, 25), 28, 25),
        ("UI/selectionStar", doc(star(31, 29, face=False), 31, 29), 31, 29),
        ("UI/selectionStarPlayed", doc(part_star(31, 29, 0, "played"), 31, 29), 31, 29),
        ("UI/selectionStarMostlyRight", doc(part_star(31, 29, 0.45, "mostly"), 31, 29), 31, 29),
        ("UI/worldStar", doc(star(15, 14, face=False, shine=False), 15, 14), 15, 14),
        ("UI/victoryStar", doc(star(336, 321), 336, 321), 336, 321),
        ("starParticle", doc(star(32, 32, "#ffffff", face=False, shine=False), 32, 32),
         32, 32),
        ("confettiParticle", doc(group(confetti(), "scale(1.05)"), 21, 21), 21, 21),
        ("balloon", doc(balloon(), 121, 172), 121, 172),
        ("reflection", doc(reflection(), 62, 204), 62, 204),
    ]
    return sheet
