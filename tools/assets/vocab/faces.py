"""The SVG documents of every vocabulary image, family by family. Each
function returns the document for one image."""
import colorsys
import math

from common.raster import svg_document
import cards
from geometry import shape
from layouts import CARD_ROWS, PICTURE_ROWS, arrange, arrange_things, best_rows
from common.number_words import written_word
from text import CAP_EM, fitted_size, outlined_text, text
from things import OUTLINE_WIDTH, ink_box, place, place_ink

INK = "#404040"
NUMERAL = "#2563c9"


def darker(colour, amount=0.28):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, max(0.0, l * (1 - amount)), s)
    return "#" + "".join(f"{round(c * 255):02x}" for c in (r, g, b))


def lighter(colour, amount=0.45):
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, l + (1 - l) * amount, s)
    return "#" + "".join(f"{round(c * 255):02x}" for c in (r, g, b))


def _card(size, content):
    w, h = size
    return svg_document(cards.face(w, h, content), w, h)


def number_word_card(size, n):
    """The numeral large, the word small underneath; a compound word takes
    two lines so that every card reads at the same size."""
    w, h = size
    digits = str(n)
    word = written_word(n)
    if "-" in word:
        head, tail = word.split("-")
        lines = [head + "-", tail]
    else:
        lines = word.split(" ") if n == 100 else [word]
    word_size = min(fitted_size(line, w - 20, 15) for line in lines)
    numeral_size = {1: 58, 2: 50, 3: 37}[len(digits)] - 4 * (len(lines) - 1)
    numeral_centre = 44 if len(lines) == 1 else 34
    parts = [text(w / 2, numeral_centre + numeral_size * CAP_EM / 2, digits,
                  numeral_size, NUMERAL)]
    first_baseline = 85 - (len(lines) - 1) * word_size * 1.05
    for i, line in enumerate(lines):
        parts.append(text(w / 2, first_baseline + i * word_size * 1.05, line,
                          word_size, INK))
    return _card(size, "".join(parts))


def things_in_box(thing, n, box, rows_for, key, fill=0.86, pair=False):
    """n things in their counting rows, one SVG fragment each; a pair shows
    its first mirrored, as a left and a right boot."""
    x, y, bw, bh = box
    ink = ink_box(thing)
    rows = best_rows(rows_for[n], bw, bh, ink, fill, OUTLINE_WIDTH)
    spots, item = arrange_things(rows, x, y, bw, bh, ink, fill, OUTLINE_WIDTH)
    if len(spots) != n:
        raise ValueError(f"layout for {n} shows {len(spots)} things")
    return [place_ink(thing, cx, cy, item, f"{key}{i}", pair and i == 0)
            for i, (cx, cy) in enumerate(spots)]


def group_card_things(size, thing, n):
    return things_in_box(thing, n, cards.content_box(*size), CARD_ROWS, "g", 0.9)


def group_card(size, thing, n):
    return _card(size, "".join(group_card_things(size, thing, n)))


def item_size(card_size):
    """How many units across an item card shows its thing."""
    return card_size[0] - 16


def item_card(size, thing):
    w, h = size
    return _card(size, place(thing, w / 2, h / 2, item_size(size), "i"))


def _dot(cx, cy, r, colour):
    return (f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{darker(colour)}"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.82:.2f}" fill="{colour}"/>'
            f'<circle cx="{cx - r * 0.3:.2f}" cy="{cy - r * 0.32:.2f}" r="{r * 0.24:.2f}" fill="#ffffff" opacity="0.7"/>')


def dots_card(size, n, colour):
    x, y, bw, bh = cards.content_box(*size)
    spots, item = arrange(CARD_ROWS[n][0], x, y, bw, bh, 0.8)
    r = min(item / 2, 15)
    return _card(size, "".join(_dot(cx, cy, r, colour) for cx, cy in spots))


def ten_frame_card(size, n, colour):
    w, h = size
    cols, rows = 2, 5
    cell = min((w - 20) / cols, (h - 18) / rows)
    fx, fy = (w - cols * cell) / 2, (h - rows * cell) / 2
    parts = [f'<rect x="{fx:.2f}" y="{fy:.2f}" width="{cols * cell:.2f}" height="{rows * cell:.2f}" '
             f'rx="3" fill="#ffffff" stroke="{INK}" stroke-width="1.6"/>']
    for r in range(1, rows):
        parts.append(f'<path d="M{fx:.2f} {fy + r * cell:.2f} h{cols * cell:.2f}" stroke="{INK}" stroke-width="1.2"/>')
    parts.append(f'<path d="M{fx + cell:.2f} {fy:.2f} v{rows * cell:.2f}" stroke="{INK}" stroke-width="1.2"/>')
    for i in range(n):
        r, c = divmod(i, cols)
        parts.append(_dot(fx + (c + 0.5) * cell, fy + (r + 0.5) * cell, cell * 0.36, colour))
    return _card(size, "".join(parts))


def dot_strip(size, n, colour):
    w, h = size
    cell_w, cell_h = w / 5, h / 2
    r = min(cell_w, cell_h) * 0.4
    if n <= 5:
        spots = [((i + 0.5) * cell_w, h / 2) for i in range(n)]
        offset = (5 - n) * cell_w / 2
        spots = [(x + offset, y) for x, y in spots]
    else:
        spots = [((i % 5 + 0.5) * cell_w, (i // 5 + 0.5) * cell_h) for i in range(n)]
    return svg_document("".join(_dot(x, y, r, colour) for x, y in spots), w, h)


def shape_card(size, kind, colour):
    w, h = size
    paint = f'fill="{colour}" stroke="{darker(colour)}" stroke-width="2.4"'
    return _card(size, shape(kind, w / 2, h / 2, w - 22, paint))


def _splat(cx, cy, r, colour):
    points = []
    lobes = 9
    for i in range(lobes * 2):
        a = 2 * math.pi * i / (lobes * 2)
        rr = r * (1.0 if i % 2 == 0 else 0.8) * (0.92 + 0.08 * math.cos(3 * a))
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " ".join(
        f"Q{points[i][0]:.2f} {points[i][1]:.2f} {(points[i][0] + points[(i + 1) % len(points)][0]) / 2:.2f} "
        f"{(points[i][1] + points[(i + 1) % len(points)][1]) / 2:.2f}" for i in range(len(points)))
    start = ((points[-1][0] + points[0][0]) / 2, (points[-1][1] + points[0][1]) / 2)
    d = f"M{start[0]:.2f} {start[1]:.2f} " + d[1:] + " Z"
    edge = darker(colour, 0.22)
    drops = "".join(
        f'<circle cx="{cx + dx * r:.2f}" cy="{cy + dy * r:.2f}" r="{s * r:.2f}" fill="{colour}" stroke="{edge}" stroke-width="1.2"/>'
        for dx, dy, s in [(1.12, -0.85, 0.13), (-1.1, 0.9, 0.11), (-0.95, -1.05, 0.08), (1.0, 1.05, 0.09)])
    return (f'<path d="{d}" fill="{colour}" stroke="{edge}" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<ellipse cx="{cx - r * 0.35:.2f}" cy="{cy - r * 0.4:.2f}" rx="{r * 0.22:.2f}" ry="{r * 0.13:.2f}" '
            f'transform="rotate(-35 {cx - r * 0.35:.2f} {cy - r * 0.4:.2f})" fill="#ffffff" opacity="0.55"/>' + drops)


def color_card(size, colour):
    w, h = size
    return _card(size, _splat(w / 2, h / 2, w * 0.33, colour))


def color_word_card(size, word, colour):
    w, h = size
    font = fitted_size(word, w - 19, 26)
    return _card(size, outlined_text(w / 2, h / 2 + font * 0.3, word, font, colour,
                                     darker(colour, 0.45), 2.2))


def coloured_shape_picture(size, kind, colour):
    w, h = size
    paint = f'fill="{colour}" stroke="{darker(colour)}" stroke-width="3"'
    return svg_document(shape(kind, w / 2, h / 2, w - 12, paint), w, h)


def picture(size, thing):
    w, h = size
    return svg_document(place(thing, w / 2, h / 2, w - 4, "p"), w, h)


GROUP_PANEL_MARGIN = 4


def group_picture_things(size, thing, n):
    w, h = size
    inside = GROUP_PANEL_MARGIN + 2
    return things_in_box(thing, n, (inside, inside, w - 2 * inside, h - 2 * inside),
                         PICTURE_ROWS, "q", 0.9, n == 2)


def group_picture(size, thing, n):
    """A bundle of n things on a panel. The panel leaves a margin so that
    bundles placed close together on the question band never overlap."""
    w, h = size
    m = GROUP_PANEL_MARGIN
    panel = (f'<rect x="{m}" y="{m}" width="{w - 2 * m}" height="{h - 2 * m}" rx="8" '
             'fill="#ffffff" fill-opacity="0.85" stroke="#f2a93b" stroke-width="1.6"/>')
    return svg_document(panel + "".join(group_picture_things(size, thing, n)), w, h)


def digit(size, d):
    w, h = size
    font = 54
    return svg_document(text(w / 2, h / 2 + font * CAP_EM / 2, str(d), font,
                             "#ffffff"), w, h)


def blank_card(size):
    return _card(size, "")


def card_back(size, index):
    w, h = size
    return svg_document(cards.back(index, w, h, f"back{index}"), w, h)
