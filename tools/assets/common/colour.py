"""Colour science for the pipeline's checks: sRGB to CIE L*a*b* (D65) and
the CIE ΔE2000 colour difference, and the colour a picture mostly shows."""
import math

from PIL import Image

# Ink darker than this (L*) is taken for outline, not for the thing's colour.
OUTLINE_LIGHTNESS = 28
PALETTE_SIZE = 12
# Palette entries closer than this are shades of one colour (a shadow, a shine).
SHADE_DELTA_E = 15


def hex_rgb(colour):
    h = colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def lab(rgb):
    """CIE L*a*b* of an 8-bit sRGB triple."""
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def delta_e2000(lab1, lab2):
    """CIE ΔE2000 between two L*a*b* colours (kL = kC = kH = 1)."""
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25 ** 7)))
    a1p, a2p = a1 * (1 + g), a2 * (1 + g)
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0
    dl, dc = l2 - l1, c2p - c1p
    dh = h2p - h1p
    if c1p * c2p == 0:
        dh = 0.0
    elif dh > 180:
        dh -= 360
    elif dh < -180:
        dh += 360
    dH = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    l_mean, c_mean_p = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        h_mean = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        h_mean = (h1p + h2p) / 2
    else:
        h_mean = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(h_mean - 30)) + 0.24 * math.cos(math.radians(2 * h_mean))
         + 0.32 * math.cos(math.radians(3 * h_mean + 6)) - 0.20 * math.cos(math.radians(4 * h_mean - 63)))
    d_theta = 30 * math.exp(-(((h_mean - 275) / 25) ** 2))
    rc = 2 * math.sqrt(c_mean_p ** 7 / (c_mean_p ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (l_mean - 50) ** 2 / math.sqrt(20 + (l_mean - 50) ** 2)
    sc = 1 + 0.045 * c_mean_p
    sh = 1 + 0.015 * c_mean_p * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dH / sh) ** 2
                     + rt * (dc / sc) * (dH / sh))


def dominant_colour(image, cover=None):
    """The sRGB colour that covers most of the opaque, non-outline part of
    an RGBA image: its pixels reduced to a small palette whose entries are
    gathered into colours (an entry joins the first, more common, entry
    within SHADE_DELTA_E); the most common entry of the largest colour.
    cover, an image of the same size, keeps only the pixels it covers
    opaquely: the picture without an outline drawn around it."""
    opaque = (cover or image).getchannel("A").getdata()
    pixels = [p[:3] for p, a in zip(image.getdata(), opaque)
              if p[3] >= 250 and a >= 250 and lab(p[:3])[0] >= OUTLINE_LIGHTNESS]
    if not pixels:
        return None
    strip = Image.new("RGB", (len(pixels), 1))
    strip.putdata(pixels)
    reduced = strip.quantize(colors=PALETTE_SIZE, method=Image.Quantize.MEDIANCUT)
    palette = reduced.getpalette()
    entries = sorted(((count, tuple(palette[3 * i:3 * i + 3])) for count, i in reduced.getcolors()),
                     reverse=True)
    colours = []
    for count, rgb in entries:
        for colour in colours:
            if delta_e2000(lab(colour["seed"]), lab(rgb)) < SHADE_DELTA_E:
                colour["count"] += count
                break
        else:
            colours.append({"seed": rgb, "count": count})
    return max(colours, key=lambda c: c["count"])["seed"]
