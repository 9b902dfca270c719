"""The fourteen farm animals of the level select, and the promotional sign.

Each picture is 308 x 254 units. A character is drawn by a function that
takes the markup of its eyes, so the same drawing gives the awake picture
(open eyes) and, cropped to the eyes, the closed-eyelid overlay."""
import math

from svgkit import (Eye, INK, circle, edge, ellipse, group, linear, path,
                    polygon, rect, shade, stroke, text, outlined_text)

WIDTH, HEIGHT = 308, 254
BLUSH = '<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="#ff7f8e" opacity="0.45"/>'


def blush(x, y, rx=12, ry=7):
    return BLUSH.format(x, y, rx, ry)


def shadow(cx, rx, cy=242):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="9" fill="#1e2a10" opacity="0.18"/>'


def smile(x, y, w, depth, width=3.2):
    return stroke(f"M{x - w},{y} Q{x},{y + depth} {x + w},{y}", INK, width)


def rim(cx, cy, rx, ry, degrees):
    """The point of an ellipse's outline at an angle from its centre
    (0 to the right, 90 straight down)."""
    a = math.radians(degrees)
    return (round(cx + rx * math.cos(a), 2), round(cy + ry * math.sin(a), 2))


def bezier(points, t):
    """The point a fraction t along a cubic edge (start, control, control, end)."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                 for a, b, c, d in ((x0, x1, x2, x3), (y0, y1, y2, y3)))


def _curve(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def cubic(points):
    """Path data of a cubic edge (start, control, control, end)."""
    return f"M{_curve(points[:1])} C{_curve(points[1:])}"


def neck(front, back, fill, line):
    """A neck between a body drawn before it and a head drawn after it: two
    cubic edges (start, control, control, end) that end on the body's
    outline, outlined only along them so the neck runs into the body without
    a seam."""
    fill_d = (f"M{_curve(front[:1])} C{_curve(front[1:])} L{_curve(back[3:])} "
              f"C{_curve(back[2::-1])} Z")
    return (path(fill_d, fill, line=False)
            + stroke(cubic(front), line) + stroke(cubic(back), line))


def collar(front, back, along, colour, width=10):
    """A band round a neck, the fractions along of the way down its front and
    back edges."""
    (x0, y0), (x1, y1) = bezier(front, along[0]), bezier(back, along[1])
    d = (f"M{x0:.2f},{y0:.2f} Q{(x0 + x1) / 2 + 3:.2f},{(y0 + y1) / 2 + 5:.2f} "
         f"{x1:.2f},{y1:.2f}")
    return stroke(d, edge(colour), width + 3) + stroke(d, colour, width)


def leg(x, top, bottom, fill, w=22, hoof=None):
    body = rect(x - w / 2, top, w, bottom - top, fill, r=w / 2.6)
    if hoof:
        body += rect(x - w / 2, bottom - 10, w, 10, hoof, r=4)
    return body


def bessie(eyes):
    white, spot, pink = "#fbf8f1", "#4d3c37", "#f7b3c0"
    clip = ('<clipPath id="cowbody"><rect x="115" y="92" width="180" '
            'height="104" rx="50"/></clipPath>')
    return (shadow(190, 115) + clip
            + stroke("M290,120 Q308,150 296,182", shade(white, -0.5), 5)
            + ellipse(296, 188, 7, 11, spot)
            + leg(250, 160, 238, white, hoof="#6b4f3f")
            + leg(280, 160, 236, white, hoof="#6b4f3f")
            + leg(140, 165, 240, white, hoof="#6b4f3f")
            + leg(172, 165, 240, white, hoof="#6b4f3f")
            + ellipse(222, 196, 24, 12, pink)
            + rect(115, 92, 180, 104, white, r=50)
            + group(path("M200,92 C230,100 235,140 205,150 C180,158 170,120 "
                         "175,100 Z", spot, line=False)
                    + path("M250,150 C270,140 300,160 290,200 L240,200 "
                           "C235,180 238,160 250,150 Z", spot, line=False)
                    + ellipse(150, 175, 20, 14, spot, line=False),
                    extra='clip-path="url(#cowbody)"')
            + rect(115, 92, 180, 104, "none", r=50, line="#8d8a85")
            + path("M58,30 C48,14 50,6 62,2 C60,12 66,20 72,26 Z", "#f3e3b5")
            + path("M128,30 C138,14 136,6 124,2 C126,12 120,20 114,26 Z",
                   "#f3e3b5")
            + ellipse(34, 58, 26, 13, white, extra='transform="rotate(-20 34 58)"')
            + ellipse(34, 58, 14, 6, pink, line=False,
                      extra='transform="rotate(-20 34 58)"')
            + ellipse(152, 58, 26, 13, white, extra='transform="rotate(20 152 58)"')
            + ellipse(152, 58, 14, 6, pink, line=False,
                      extra='transform="rotate(20 152 58)"')
            + ellipse(93, 76, 58, 54, white, line="#8d8a85")
            + path("M50,52 C48,32 66,24 80,32 C84,44 70,58 56,62 Z", spot,
                   line=False)
            + path("M88,24 C96,22 104,24 108,30 C100,34 92,32 88,24 Z", spot,
                   line=False)
            + eyes
            + blush(50, 88) + blush(136, 88)
            + path("M42,108 C42,92 64,88 93,88 C122,88 144,92 144,108 "
                   "C144,126 122,136 93,136 C64,136 42,126 42,108 Z", pink)
            + ellipse(68, 104, 5, 8, "#c9677b", line=False,
                      extra='transform="rotate(-35 68 104)"')
            + ellipse(118, 104, 5, 8, "#c9677b", line=False,
                      extra='transform="rotate(35 118 104)"')
            + smile(93, 122, 18, 7, 2.8)
            + path("M70,138 Q93,146 116,138 L116,130 Q93,138 70,130 Z",
                   "#e04848", width=2)
            + circle(93, 145, 9, "#f6c343"))


def pinkie(eyes):
    pink, dark, snout = "#f8a9ba", "#e07b93", "#f58aa2"
    return (shadow(190, 115)
            + path("M290,126 c14,-4 14,14 2,12 c-8,-2 -4,-12 6,-8", "none",
                   line=dark, width=4)
            + leg(250, 170, 236, pink, w=24, hoof="#c76a80")
            + leg(280, 168, 234, pink, w=22, hoof="#c76a80")
            + leg(150, 180, 240, pink, w=26, hoof="#c76a80")
            + leg(186, 182, 240, pink, w=26, hoof="#c76a80")
            + ellipse(200, 150, 96, 66, pink)
            + ellipse(215, 120, 50, 22, shade(pink, 0.35), line=False)
            + ellipse(92, 94, 72, 64, pink)
            + path("M86,36 C80,12 52,6 38,18 L18,66 C40,58 62,46 86,36 Z", dark)
            + path("M98,36 C104,12 132,6 146,18 L166,66 C144,58 122,46 98,36 Z", dark)
            + eyes
            + blush(40, 110, 13, 8) + blush(144, 110, 13, 8)
            + ellipse(92, 114, 31, 22, shade(snout, -0.12))
            + ellipse(92, 109, 29, 19, snout, line=False)
            + ellipse(82, 109, 5, 8, "#b9566c", line=False)
            + ellipse(102, 109, 5, 8, "#b9566c", line=False)
            + smile(92, 144, 15, 9))


def cordelia(eyes):
    wool, face, legc = "#f7f3ea", "#f3dcc0", "#5f4c44"
    puffs = [(110, 90), (150, 70), (195, 66), (240, 74), (278, 100),
             (288, 140), (270, 178), (225, 192), (178, 194), (132, 184),
             (104, 150)]
    cloud = "".join(circle(x, y, 34, wool, line="#c9c1b2") for x, y in puffs)
    return (shadow(190, 112)
            + leg(150, 170, 240, legc, w=18) + leg(180, 172, 240, legc, w=18)
            + leg(230, 170, 238, legc, w=18) + leg(258, 168, 236, legc, w=18)
            + cloud + ellipse(195, 130, 90, 56, wool, line=False)
            + ellipse(20, 104, 22, 10, face, extra='transform="rotate(20 20 104)"')
            + ellipse(112, 104, 22, 10, face, extra='transform="rotate(-20 112 104)"')
            + ellipse(66, 110, 42, 46, face)
            + "".join(circle(x, y, 15, wool, line="#c9c1b2")
                      for x, y in [(42, 70), (58, 60), (76, 60), (92, 70)])
            + eyes
            + blush(38, 118, 9, 6) + blush(94, 118, 9, 6)
            + ellipse(66, 124, 8, 5, "#a86a5a", line=False)
            + smile(66, 134, 10, 7, 2.6)
            + path("M230,74 l14,-8 l4,14 z", "#e0548a", width=2)
            + path("M258,74 l-14,-8 l-4,14 z", "#e0548a", width=2)
            + circle(244, 72, 5, "#f27aa6", width=2))


def ralphie(eyes):
    fur, ear, cream = "#dca46c", "#8a5a3b", "#f7e6cc"
    return (shadow(154, 100)
            + path("M212,200 C240,190 250,160 262,150 C268,160 258,196 222,214 Z",
                   fur)
            + ellipse(150, 206, 72, 42, fur)
            + ellipse(150, 214, 40, 28, cream, line=False)
            + ellipse(118, 238, 22, 12, fur) + ellipse(182, 238, 22, 12, fur)
            + rect(95, 160, 110, 14, "#e04848", r=7, width=2)
            + circle(150, 182, 10, "#f6c343")
            + ellipse(140, 96, 95, 76, fur)
            + path("M58,40 C26,40 18,100 30,150 C36,170 62,160 66,130 "
                   "C70,100 76,60 58,40 Z", ear)
            + path("M222,40 C254,40 262,100 250,150 C244,170 218,160 214,130 "
                   "C210,100 204,60 222,40 Z", ear)
            + ellipse(172, 70, 34, 30, shade(fur, 0.25), line=False)
            + eyes
            + blush(78, 120, 14, 8) + blush(202, 120, 14, 8)
            + ellipse(138, 128, 50, 34, cream)
            + path("M126,138 Q138,160 150,138 Z", "#ef6f84", width=2)
            + smile(138, 134, 16, 9)
            + ellipse(138, 110, 15, 10, "#3b2a22", line=False)
            + ellipse(133, 106, 5, 3, "#ffffff", line=False, extra='opacity="0.7"'))


def chauncey(eyes):
    green, belly, pad = "#7fcf5b", "#e8f4a6", "#3f9f50"
    return (ellipse(150, 232, 128, 18, pad)
            + path("M150,232 L208,218 L214,232 Z", shade(pad, -0.25), line=False)
            + ellipse(68, 226, 30, 11, green) + ellipse(232, 226, 30, 11, green)
            + ellipse(150, 196, 96, 44, green)
            + ellipse(150, 206, 60, 28, belly, line=False)
            + circle(110, 125, 30, green) + circle(174, 125, 30, green)
            + ellipse(142, 166, 88, 46, green, line=False)
            + path("M54,166 C54,128 90,122 110,125 L174,125 C196,122 230,128 "
                   "230,166", "none", line=edge(green))
            + eyes
            + blush(84, 176, 13, 7) + blush(200, 176, 13, 7)
            + smile(142, 178, 40, 22)
            + ellipse(100, 232, 18, 9, green) + ellipse(184, 232, 18, 9, green)
            + path("M126,208 l16,8 l16,-8 l0,18 l-16,-8 l-16,8 z", "#e04848",
                   width=2)
            + circle(142, 217, 4, "#f6c343", width=1.5))


def percival(eyes):
    body, tail = "#2f7fd6", "#2e9e6a"
    feathers = ""
    for i in range(11):
        angle = -80 + i * 16
        feathers += group(
            ellipse(155, 36, 22, 60, tail)
            + ellipse(155, 16, 13, 17, "#f2c230", line=False)
            + ellipse(155, 18, 7, 9, "#2f62c9", line=False),
            f"rotate({angle} 155 160)")
    return (shadow(155, 70)
            + group(feathers, "translate(0,-2)")
            + stroke("M140,214 l-4,26 M170,214 l4,26", "#f29a2e", 6)
            + stroke("M126,240 l10,0 l8,-2 M164,240 l10,0 l8,-2", "#f29a2e", 5)
            + path("M155,120 C200,130 210,200 186,218 C170,228 140,228 124,218 "
                   "C100,200 110,130 155,120 Z", body)
            + ellipse(155, 186, 24, 30, shade(body, 0.35), line=False)
            + "".join(stroke(f"M155,100 L{x},{58}", "#1f5fa8", 3)
                      + circle(x, 56, 7, "#2fb5c9", width=2)
                      for x in (139, 155, 171))
            + circle(155, 102, 40, body)
            + ellipse(155, 110, 30, 24, shade(body, 0.45), line=False)
            + eyes
            + blush(128, 118, 8, 5) + blush(182, 118, 8, 5)
            + polygon([(146, 118), (164, 118), (155, 132)], "#f6b830", width=2))


GOAT_BODY = (198, 146, 86, 48)
GOAT_NECK = ([(72, 100), (80, 130), (96, 150), rim(*GOAT_BODY, 160)],
             [(112, 60), (130, 80), (150, 96), rim(*GOAT_BODY, 245)])


def albert(eyes):
    coat, horn, snout, beard = "#f1ece3", "#b69b72", "#f6d9cf", "#d9cfc0"
    line = "#aaa49a"
    return (shadow(185, 110)
            + path("M270,118 C282,104 290,108 286,120 Z", coat)
            + leg(236, 165, 238, coat, w=18, hoof="#6b5a4a")
            + leg(262, 165, 236, coat, w=18, hoof="#6b5a4a")
            + leg(140, 170, 240, coat, w=18, hoof="#6b5a4a")
            + leg(168, 172, 240, coat, w=18, hoof="#6b5a4a")
            + ellipse(*GOAT_BODY, coat, line=line)
            + neck(*GOAT_NECK, coat, line)
            + collar(*GOAT_NECK, (0.8, 0.55), "#3fa34d")
            + path("M76,30 C70,14 60,8 50,10 C60,16 64,24 66,34 Z", horn)
            + path("M96,30 C102,14 112,8 122,10 C112,16 108,24 106,34 Z", horn)
            + ellipse(38, 58, 24, 9, coat, line=line,
                      extra='transform="rotate(15 38 58)"')
            + ellipse(134, 58, 24, 9, coat, line=line,
                      extra='transform="rotate(-15 134 58)"')
            + path("M76,106 C74,124 80,140 86,150 C92,140 98,124 96,106 Z", beard,
                   line=line, width=2.5)
            + path("M50,50 C50,18 122,18 122,50 C122,74 108,98 102,110 "
                   "C96,122 76,122 70,110 C64,98 50,74 50,50 Z", coat, line=line)
            + eyes
            + blush(60, 76, 8, 5) + blush(112, 76, 8, 5)
            + path("M77,96 C77,90 95,90 95,96 C95,102 90,106 86,106 "
                   "C82,106 77,102 77,96 Z", snout, line=shade(snout, -0.3), width=2)
            + ellipse(81.5, 97, 1.8, 2.6, "#a0605a", line=False)
            + ellipse(90.5, 97, 1.8, 2.6, "#a0605a", line=False)
            + stroke("M86,106 l0,4", INK, 2.2)
            + smile(86, 110, 6, 3, 2.2))


def henrietta(eyes):
    body, belly, tail, comb = "#e08a45", "#f6c790", "#a8552a", "#e5383b"
    return (shadow(168, 100)
            + path("M232,100 C262,50 300,60 300,84 C290,80 276,84 270,96 "
                   "C296,96 304,120 290,134 C280,120 262,120 252,130 Z", tail)
            + stroke("M150,226 l-4,16 M190,226 l4,16", "#f2a12e", 6)
            + stroke("M134,242 l24,0 M180,242 l24,0", "#f2a12e", 5)
            + ellipse(168, 160, 100, 78, body)
            + ellipse(150, 176, 56, 48, belly, line=False)
            + path("M196,140 C236,134 252,170 232,196 C214,200 190,186 184,160 Z",
                   shade(body, -0.12))
            + ellipse(125, 60, 42, 44, body, line=False)
            + path("M104,14 C104,0 116,-2 120,8 C122,-4 136,-4 136,8 "
                   "C142,0 154,6 146,18 Z", comb)
            + circle(125, 52, 40, body)
            + eyes
            + blush(98, 58, 9, 6) + blush(152, 58, 9, 6)
            + polygon([(114, 54), (136, 54), (125, 70)], "#f6b830", width=2)
            + path("M120,70 C116,84 124,90 126,80 C128,90 136,84 130,70 Z", comb,
                   width=2))


def lydia(eyes):
    white, bill = "#fdfcf8", "#f5a623"
    return (shadow(180, 105)
            + stroke("M160,226 l-2,14 M200,226 l2,14", bill, 6)
            + stroke("M146,240 l22,0 M190,240 l22,0", bill, 5)
            + path("M80,170 C80,120 140,110 200,118 C250,120 280,100 296,104 "
                   "C290,140 280,200 200,222 C130,236 80,210 80,170 Z", white,
                   line="#b4ada3")
            + path("M150,160 C180,140 240,140 250,170 C230,196 170,196 150,160 Z",
                   "#eeeae1", line="#b4ada3")
            + path("M72,78 C70,110 80,130 100,140 L130,130 C118,110 116,90 "
                   "118,76 Z", white, line=False)
            + circle(94, 52, 38, white, line="#b4ada3")
            + path("M74,124 C82,136 110,138 124,126", "none", line="#b4ada3")
            + path("M70,20 C80,4 110,4 118,20 Z", "#7fb8ea", width=2)
            + path("M112,16 l16,-10 l2,16 z M112,16 l18,10 l-16,6 z", "#4f93d8",
                   width=2)
            + eyes
            + blush(70, 58, 8, 5) + blush(116, 58, 8, 5)
            + path("M66,64 C70,58 114,58 118,64 C118,76 100,80 92,80 "
                   "C82,80 66,76 66,64 Z", bill)
            + stroke("M74,68 Q92,74 110,68", shade(bill, -0.4), 2.2))


DONKEY_BODY = (206, 150, 86, 48)
DONKEY_NECK = ([(110, 128), (116, 140), (122, 150), rim(*DONKEY_BODY, 175)],
               [(142, 40), (160, 62), (168, 84), rim(*DONKEY_BODY, 245)])


def louie(eyes):
    grey, light, mane = "#aaa3b4", "#e9e2e6", "#5b5160"
    line = edge(grey)
    return (shadow(195, 108)
            + stroke("M286,132 Q300,154 292,176", line, 5)
            + path("M286,172 l-8,22 l18,-4 z", mane)
            + leg(240, 160, 238, grey, hoof="#4f4650")
            + leg(268, 160, 236, grey, hoof="#4f4650")
            + leg(150, 170, 240, grey, hoof="#4f4650")
            + leg(180, 172, 240, grey, hoof="#4f4650")
            + ellipse(*DONKEY_BODY, grey)
            + ellipse(208, 170, 58, 24, light, line=False)
            + neck(*DONKEY_NECK, grey, line)
            + stroke(cubic(DONKEY_NECK[1]), mane, 13)
            + ellipse(90, 30, 14, 30, grey, extra='transform="rotate(-14 90 30)"')
            + ellipse(90, 32, 7, 20, "#f1b7c3", line=False,
                      extra='transform="rotate(-14 90 32)"')
            + ellipse(138, 30, 14, 30, grey, extra='transform="rotate(14 138 30)"')
            + ellipse(138, 32, 7, 20, "#f1b7c3", line=False,
                      extra='transform="rotate(14 138 32)"')
            + path("M76,62 C76,30 152,30 152,62 C152,82 148,98 146,110 "
                   "L82,110 C80,98 76,82 76,62 Z", grey)
            + path("M100,40 C104,26 124,26 128,40 C120,36 108,36 100,40 Z", mane)
            + eyes
            + blush(84, 88, 8, 5) + blush(144, 88, 8, 5)
            + ellipse(114, 124, 36, 28, light)
            + ellipse(100, 116, 5, 7, "#6d6270", line=False,
                      extra='transform="rotate(-20 100 116)"')
            + ellipse(128, 116, 5, 7, "#6d6270", line=False,
                      extra='transform="rotate(20 128 116)"')
            + smile(114, 134, 13, 7, 2.8))


def denki(eyes):
    brown, disc, belly = "#c38d60", "#f6e3c2", "#e9c89b"
    marks = "".join(stroke(f"M{x - 6},{y} l6,6 l6,-6", shade(belly, -0.35), 2.5)
                    for x, y in [(140, 160), (172, 160), (156, 178), (132, 192),
                                 (180, 192), (156, 206)])
    return (rect(20, 226, 268, 16, "#7a5236", r=8)
            + ellipse(266, 222, 18, 8, "#5fa04f", extra='transform="rotate(-20 266 222)"')
            + polygon([(84, 60), (92, 10), (124, 44)], brown)
            + polygon([(228, 60), (220, 10), (188, 44)], brown)
            + ellipse(156, 134, 88, 100, brown)
            + ellipse(156, 176, 56, 50, belly, line=False) + marks
            + path("M70,120 C54,150 60,196 90,214 C98,180 96,140 70,120 Z",
                   shade(brown, -0.15))
            + path("M242,120 C258,150 252,196 222,214 C214,180 216,140 242,120 Z",
                   shade(brown, -0.15))
            + circle(124, 90, 40, disc, line=False)
            + circle(188, 90, 40, disc, line=False)
            + eyes
            + polygon([(147, 110), (165, 110), (156, 126)], "#f29a2e", width=2)
            + stroke("M138,228 l-6,10 M146,228 l0,12 M154,228 l6,10", "#f29a2e", 4)
            + stroke("M160,228 l-6,10 M168,228 l0,12 M176,228 l6,10", "#f29a2e", 4))


def millie(eyes):
    fur, cream, stripe = "#f5a55a", "#fbe6c8", "#d8782c"
    return (shadow(165, 90)
            + path("M210,230 C270,230 290,190 270,160 C262,150 252,160 262,172 "
                   "C272,196 250,212 214,212 Z", fur)
            + ellipse(160, 200, 64, 48, fur)
            + ellipse(160, 208, 34, 34, cream, line=False)
            + ellipse(130, 240, 20, 10, fur) + ellipse(190, 240, 20, 10, fur)
            + polygon([(92, 78), (98, 16), (140, 52)], fur)
            + polygon([(218, 78), (212, 16), (170, 52)], fur)
            + polygon([(102, 64), (104, 32), (128, 52)], "#f7a9b7", line=False)
            + polygon([(208, 64), (206, 32), (182, 52)], "#f7a9b7", line=False)
            + ellipse(155, 106, 72, 58, fur)
            + stroke("M140,52 l4,14 M155,50 l0,16 M170,52 l-4,14", stripe, 5)
            + ellipse(155, 132, 40, 26, cream, line=False)
            + eyes
            + blush(110, 124, 11, 7) + blush(200, 124, 11, 7)
            + polygon([(147, 118), (163, 118), (155, 127)], "#ef7f94", width=2)
            + stroke("M155,127 q0,8 -9,9 M155,127 q0,8 9,9", INK, 2.6)
            + stroke("M108,130 l-30,-4 M108,138 l-28,6 M202,130 l30,-4 "
                     "M202,138 l28,6", shade(fur, -0.5), 2))


LLAMA_BODY = (204, 164, 90, 46)
LLAMA_NECK = ([(118, 60), (104, 100), (112, 150), rim(*LLAMA_BODY, 170)],
              [(160, 54), (158, 96), (150, 116), rim(*LLAMA_BODY, 238)])


def steve(eyes):
    wool, light, line = "#f3e5c9", "#fbf4e6", "#b7a98e"
    return (shadow(195, 104)
            + path("M284,140 C300,136 302,160 288,164 Z", wool)
            + leg(240, 180, 238, wool, w=18, hoof="#6b5a4a")
            + leg(266, 178, 236, wool, w=18, hoof="#6b5a4a")
            + leg(150, 184, 240, wool, w=18, hoof="#6b5a4a")
            + leg(176, 186, 240, wool, w=18, hoof="#6b5a4a")
            + ellipse(*LLAMA_BODY, wool, line=line)
            + path("M174,122 L250,122 C256,150 250,176 240,186 L184,186 "
                   "C172,170 170,146 174,122 Z", "#e0474c", width=2.5)
            + stroke("M176,140 L250,140 M174,166 L248,166", "#2ab0b8", 6)
            + stroke("M180,153 L246,153", "#f6c343", 5)
            + neck(*LLAMA_NECK, wool, line)
            + path("M118,28 C100,16 100,2 118,-1 C112,8 124,14 130,22 Z", wool,
                   line=line)
            + path("M162,28 C180,16 180,2 162,-1 C168,8 156,14 150,22 Z", wool,
                   line=line)
            + ellipse(140, 46, 34, 32, wool, line=line)
            + "".join(circle(x, 16, 9, light, line="#d8c9a8")
                      for x in (128, 140, 152))
            + eyes
            + blush(114, 60, 8, 5) + blush(166, 60, 8, 5)
            + ellipse(140, 72, 20, 15, light, line=line)
            + stroke("M134,67 l0,3 M146,67 l0,3", INK, 3)
            + stroke("M140,74 l0,4", INK, 2.2)
            + smile(140, 78, 7, 4, 2.4))


def pete(eyes):
    fur, inner, white = "#e6e1ef", "#f7b2c4", "#ffffff"
    return (shadow(158, 90)
            + circle(214, 214, 16, white, line="#b6afc4")
            + ellipse(158, 204, 62, 44, fur, line="#a59eb6")
            + ellipse(158, 212, 34, 30, white, line=False)
            + ellipse(118, 240, 26, 11, fur, line="#a59eb6")
            + ellipse(198, 240, 26, 11, fur, line="#a59eb6")
            + path("M146,178 L176,184 L150,236 Z", "#f5903a", width=2.5)
            + stroke("M146,178 l-8,-12 M152,178 l0,-14 M158,180 l8,-12", "#4caf50", 4)
            + ellipse(122, 36, 18, 38, fur, line="#a59eb6",
                      extra='transform="rotate(-10 122 36)"')
            + ellipse(122, 38, 9, 28, inner, line=False,
                      extra='transform="rotate(-10 122 38)"')
            + ellipse(190, 36, 18, 38, fur, line="#a59eb6",
                      extra='transform="rotate(10 190 36)"')
            + ellipse(190, 38, 9, 28, inner, line=False,
                      extra='transform="rotate(10 190 38)"')
            + ellipse(155, 102, 80, 62, fur, line="#a59eb6")
            + eyes
            + blush(104, 112, 13, 8) + blush(206, 112, 13, 8)
            + ellipse(155, 126, 32, 20, white, line=False)
            + polygon([(147, 110), (163, 110), (155, 118)], "#ef7f94", width=2)
            + rect(148, 130, 14, 12, white, r=2, line="#a59eb6", width=2)
            + stroke("M155,118 q0,8 -10,10 M155,118 q0,8 10,10", INK, 2.6)
            + stroke("M106,124 l-32,-6 M106,132 l-30,6 M204,124 l32,-6 "
                     "M204,132 l30,6", "#8d86a0", 2))


def promo_sign(eyes):
    board, frame = "#2f5d4a", "#b5793f"
    return (shadow(154, 100)
            + stroke("M96,170 L70,244 M212,170 L238,244 M154,170 L154,236",
                     shade(frame, -0.2), 9)
            + rect(40, 26, 228, 160, frame, r=14)
            + rect(54, 40, 200, 132, board, r=6, line=shade(board, -0.4))
            + text(154, 96, "1st Grade", 40, "#ffffff")
            + text(154, 148, "1 + 2 = 3", 30, "#ffe27a")
            + group(polygon(star_points(0, 0, 36, 16), "#f8c630", width=3)
                    + text(0, 7, "NEW", 17, "#b0351e"),
                    "translate(258,40) rotate(12)")
            + rect(60, 176, 40, 8, "#ffffff", r=3, width=1.5))


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def pair(cx, cy, spread, r, **kw):
    return [Eye(cx - spread / 2, cy, r, **kw), Eye(cx + spread / 2, cy, r, **kw)]


# number, name, drawing, eyes, icon box (x, y, w, h) in picture units.
CHARACTERS = [
    (23, "Bessie", bessie, pair(93, 58, 40, 13), (20, 0, 285, 250)),
    (1, "Pinkie", pinkie, pair(88.75, 66, 56, 15), (18, 0, 285, 250)),
    (24, "Cordelia", cordelia, pair(64.25, 95, 28, 11), (0, 30, 308, 220)),
    (15, "Ralphie", ralphie, pair(134, 72, 76, 20), (20, 10, 250, 250)),
    (25, "Chauncey", chauncey, pair(142, 125, 64, 19), (20, 90, 260, 160)),
    (4, "Percival", percival, pair(154.6, 103, 32, 12), (10, 0, 290, 250)),
    (26, "Albert", albert, pair(86, 50, 28, 11), (20, 0, 285, 250)),
    (11, "Henrietta", henrietta, pair(124.5, 38, 30, 12), (50, 0, 255, 250)),
    (21, "Lydia", lydia, pair(92.35, 39.5, 24, 10), (50, 0, 255, 250)),
    (22, "Louie", louie, pair(114, 61.75, 34, 12), (50, 0, 255, 250)),
    (14, "Denki", denki, pair(156, 87, 64, 24), (30, 0, 250, 250)),
    (12, "Millie", millie, pair(154.9, 94, 60, 15), (40, 0, 250, 250)),
    (27, "Steve", steve, pair(140, 40, 28, 11), (60, 0, 250, 250)),
    (42, "Pete", pete, pair(155, 72, 70, 16), (40, 0, 240, 250)),
]

PROMO = (43, "First Grade Level", promo_sign)
EYELID_MARGIN = 3
