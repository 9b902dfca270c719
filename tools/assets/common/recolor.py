"""Recolour an SVG by rewriting its paint colours.

A hue rotation alone spoils trims (eyes, shine, outlines), so every colour on
the keep-list stays as it is and the others are mapped explicitly or moved to
a target hue with their relative lightness kept."""
import colorsys
import re

_PAINT = re.compile(r'\b(fill|stroke|stop-color)(=")(#[0-9a-fA-F]{3,6})(")')


def normalise(hex_colour):
    """#abc or #AABBCC -> #aabbcc."""
    h = hex_colour.lower().lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return "#" + h


def _to_rgb(hex_colour):
    h = normalise(hex_colour)[1:]
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in rgb)


def paint_colours(svg):
    """Every distinct paint colour in the SVG, normalised, in order of use."""
    seen = []
    for match in _PAINT.finditer(svg):
        colour = normalise(match.group(3))
        if colour not in seen:
            seen.append(colour)
    return seen


def recolor(svg, mapping, keep=()):
    """Rewrite paint colours. mapping is a dict {old: new} or a function
    old -> new; colours on the keep-list and absent from a dict are left."""
    kept = {normalise(c) for c in keep}
    table = ({normalise(k): v for k, v in mapping.items()}
             if isinstance(mapping, dict) else None)

    def replace(match):
        colour = normalise(match.group(3))
        if colour in kept:
            return match.group(0)
        if table is not None:
            new = table.get(colour)
        else:
            new = mapping(colour)
        if new is None:
            return match.group(0)
        return match.group(1) + match.group(2) + normalise(new) + match.group(4)

    return _PAINT.sub(replace, svg)


def tone_shift(base, target):
    """A mapping function that moves every colour from the hue of base to the
    hue and saturation of target, keeping its lightness offset from base."""
    bh, bl, bs = colorsys.rgb_to_hls(*_to_rgb(base))
    th, tl, ts = colorsys.rgb_to_hls(*_to_rgb(target))

    def shift(colour):
        h, l, s = colorsys.rgb_to_hls(*_to_rgb(colour))
        new_l = max(0.0, min(1.0, tl + (l - bl)))
        new_s = max(0.0, min(1.0, ts * (s / bs if bs > 0.05 else 1.0)))
        return _to_hex(colorsys.hls_to_rgb(th, new_l, new_s))

    return shift


def recolor_to(svg, base, target, keep=()):
    """Move the picture's colours from the hue of base to that of target."""
    return recolor(svg, tone_shift(base, target), keep)
