"""The farmer who greets the child: seven images that the idle animation
moves separately. The whole figure is drawn in one coordinate space whose
origin is the centre of the legs image; every part image is a window of
that space, so the parts meet wherever the animation puts them back."""
from svgkit import Eye, INK, circle, ellipse, group, path, rect, shade, stroke

SKIN, HAIR, DENIM, SHIRT, STRAW = "#f6c6a0", "#8a5a34", "#3f78c8", "#e0483e", "#f0c75e"

# name: (width, height, centre x, centre y) in figure space.
PARTS = {
    "legs": (193, 309, 0, 0),
    "leftArm": (62, 176, -62, -160.5),
    "rightArm": (237, 303, 38, -230),
    "torso": (116, 137, -2, -183),
    "head": (256, 268, -19, -317),
    "eyelids": (157, 49, -7, -317),
    "hat": (256, 268, -19, -317),
}
EYES = [Eye(-44, -317, 19, look=(0.1, 0.2)), Eye(30, -317, 19, look=(0.1, 0.2))]


def plaid(gid):
    """A checked shirt pattern, used as the paint of the shirt and sleeves."""
    return (f'<defs><pattern id="{gid}" patternUnits="userSpaceOnUse" '
            'width="22" height="22">'
            f'<rect width="22" height="22" fill="{SHIRT}"/>'
            '<rect width="7" height="22" fill="#ffffff" opacity="0.25"/>'
            '<rect width="22" height="7" fill="#7a1f1a" opacity="0.25"/>'
            '</pattern></defs>')


def legs():
    # Up to the shirt's hem (y -115) the trousers stay inside the shirt's sides, so no strip of them shows
    # beside it.
    boot = "#7a4b2a"
    return (path("M-54,-150 L50,-150 L52,-115 L60,40 L70,108 L14,108 L2,-40 L-6,-40 "
                 "L-18,108 L-74,108 L-64,40 L-56,-115 Z", DENIM)
            + stroke("M-2,-40 L-2,-150", shade(DENIM, -0.35), 2.5)
            + rect(-70, 96, 54, 14, shade(DENIM, -0.2), r=5)
            + rect(12, 96, 58, 14, shade(DENIM, -0.2), r=5)
            + path("M-72,108 L-16,108 L-16,126 C-16,140 -30,146 -50,146 "
                   "L-86,146 C-96,146 -96,130 -84,122 Z", boot)
            + path("M16,108 L70,108 L84,122 C96,130 96,146 86,146 L50,146 "
                   "C30,146 16,140 16,126 Z", boot))


def arm(shoulder, elbow, wrist, gid):
    """A sleeved arm from the shoulder through the elbow to the wrist."""
    d = "M{},{} L{},{} L{},{}".format(*shoulder, *elbow, *wrist)
    return (plaid(gid) + stroke(d, shade(SHIRT, -0.45), 46)
            + stroke(d, f"url(#{gid})", 40))


def hand(cx, cy, angle):
    fingers = "".join(
        ellipse(cx + dx, cy - 20, 6, 13, SKIN, extra=f'transform="rotate({a} {cx + dx} {cy - 8})"')
        for dx, a in ((-12, -18), (-4, -6), (5, 5), (13, 16)))
    thumb = ellipse(cx - 20, cy + 2, 6, 12, SKIN,
                    extra=f'transform="rotate(-50 {cx - 20} {cy + 2})"')
    return group(fingers + thumb + ellipse(cx, cy, 18, 17, SKIN),
                 f"rotate({angle} {cx} {cy})")


def left_arm():
    return (arm((-64, -236), (-68, -170), (-66, -112), "sleeveL")
            + circle(-66, -92, 17, SKIN))


def right_arm():
    return (arm((36, -228), (108, -250), (124, -320), "sleeveR")
            + hand(126, -346, 8))


def torso():
    return (plaid("shirt")
            + path("M-58,-218 C-58,-246 -40,-251 -2,-251 C36,-251 54,-246 54,-218 "
                   "L54,-115 L-58,-115 Z", "url(#shirt)", line=shade(SHIRT, -0.45))
            + path("M-40,-200 L36,-200 L40,-115 L-44,-115 Z", DENIM)
            + rect(-20, -190, 36, 24, shade(DENIM, -0.15), r=4, width=2)
            + stroke("M-40,-200 L-48,-248 M36,-200 L44,-248", DENIM, 12)
            + circle(-38, -198, 6, "#f6c343", width=2)
            + circle(34, -198, 6, "#f6c343", width=2)
            + path("M-22,-250 L-2,-232 L18,-250 Z", "#ffffff", width=2))


def head(eyes):
    return (rect(-26, -232, 40, 30, SKIN, r=10)
            + ellipse(-96, -300, 16, 24, SKIN) + ellipse(82, -300, 16, 24, SKIN)
            + ellipse(-7, -305, 86, 94, SKIN)
            + path("M-92,-330 C-96,-390 -50,-412 -7,-412 C40,-412 84,-390 78,-330 "
                   "C70,-352 50,-366 30,-364 C14,-380 -16,-378 -30,-364 "
                   "C-52,-368 -80,-356 -92,-330 Z", HAIR)
            + stroke("M-66,-348 Q-44,-360 -24,-350 M10,-350 Q30,-360 52,-348",
                     shade(HAIR, -0.3), 6)
            + eyes
            + ellipse(-66, -276, 16, 10, "#ff7f8e", line=False, extra='opacity="0.5"')
            + ellipse(52, -276, 16, 10, "#ff7f8e", line=False, extra='opacity="0.5"')
            + ellipse(-7, -284, 13, 11, shade(SKIN, -0.12))
            + path("M-42,-258 Q-7,-222 28,-258 Q-7,-244 -42,-258 Z", "#ffffff",
                   line=INK, width=3.5))


def hat():
    band = "#c8442f"
    return (ellipse(-17, -388, 121, 26, STRAW)
            + path("M-78,-392 C-80,-436 -50,-446 -17,-446 C16,-446 46,-436 44,-392 Z",
                   STRAW)
            + path("M-79,-402 C-40,-392 6,-392 45,-402 L44,-390 C6,-380 -40,-380 "
                   "-79,-390 Z", band, width=2)
            + stroke("M-114,-392 Q-17,-372 80,-392", shade(STRAW, -0.25), 2.5)
            + stroke("M-60,-426 Q-17,-436 26,-426", shade(STRAW, -0.2), 2.5))


def _svg(body, width, height, cx, cy):
    x, y = cx - width / 2, cy - height / 2
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            f'width="{width}" height="{height}" '
            f'viewBox="{x:.2f} {y:.2f} {width} {height}">{body}</svg>')


def jobs():
    open_eyes = "".join(e.open() for e in EYES)
    closed = "".join(e.sleeping() for e in EYES)
    bodies = {"legs": legs(), "leftArm": left_arm(), "rightArm": right_arm(),
              "torso": torso(), "head": head(open_eyes), "eyelids": head(closed),
              "hat": hat()}
    return [(f"UI/{name}", _svg(bodies[name], w, h, cx, cy), w, h)
            for name, (w, h, cx, cy) in PARTS.items()]
