"""Small SVG vocabulary for the scene art: outlined flat shapes, eyes, text.

Every shape gets an outline in a darker shade of its own fill, which keeps
the pictures readable from a sofa without a heavy black line."""
import colorsys

FONT = "Andika"
INK = "#40403f"
OUTLINE = 3.0


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in rgb)


def shade(colour, amount):
    """amount < 0 darkens, > 0 lightens, keeping the hue."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    l = l + (1 - l) * amount if amount > 0 else l * (1 + amount)
    return _hex(colorsys.hls_to_rgb(h, l, s))


def edge(fill):
    return shade(fill, -0.45)


def _paint(fill, line, width, extra):
    stroke = edge(fill) if line is True else line
    s = f' fill="{fill}"'
    if stroke:
        s += (f' stroke="{stroke}" stroke-width="{width}" '
              'stroke-linejoin="round" stroke-linecap="round"')
    return s + (f" {extra}" if extra else "")


def ellipse(cx, cy, rx, ry, fill, line=True, width=OUTLINE, extra=""):
    return (f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}"'
            f'{_paint(fill, line, width, extra)}/>')


def circle(cx, cy, r, fill, line=True, width=OUTLINE, extra=""):
    return ellipse(cx, cy, r, r, fill, line, width, extra)


def rect(x, y, w, h, fill, r=0, line=True, width=OUTLINE, extra=""):
    return (f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" '
            f'rx="{r:.2f}"{_paint(fill, line, width, extra)}/>')


def path(d, fill, line=True, width=OUTLINE, extra=""):
    return f'<path d="{d}"{_paint(fill, line, width, extra)}/>'


def stroke(d, colour, width=OUTLINE, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" {extra}/>')


def polygon(points, fill, line=True, width=OUTLINE, extra=""):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<polygon points="{pts}"{_paint(fill, line, width, extra)}/>'


def group(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>{body}</g>"


def text(x, y, content, size, fill, anchor="middle", weight="bold",
         extra=""):
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="{FONT}" '
            f'font-weight="{weight}" font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}" {extra}>{content}</text>')


def outlined_text(x, y, content, size, fill, outline, outline_width,
                  anchor="middle"):
    """Text with a thick outline drawn behind it (a sticker edge)."""
    back = text(x, y, content, size, outline, anchor,
                extra=(f'stroke="{outline}" stroke-width="{outline_width}" '
                       'stroke-linejoin="round"'))
    return back + text(x, y, content, size, fill, anchor)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" '
            f'y2="{y2}">{s}</linearGradient>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f"{s}</radialGradient>")


class Eye:
    """An open cartoon eye; the same eye closed is drawn by sleeping()."""

    def __init__(self, cx, cy, r, look=(0.0, 0.15), iris="#3b2a22"):
        self.cx, self.cy, self.r, self.look, self.iris = cx, cy, r, look, iris

    def box(self):
        rx = self.r * 0.86
        return (self.cx - rx, self.cy - self.r, self.cx + rx, self.cy + self.r)

    def open(self):
        r, (lx, ly) = self.r, self.look
        px, py = self.cx + lx * r * 0.35, self.cy + ly * r * 0.35
        return (ellipse(self.cx, self.cy, r * 0.86, r, "#ffffff",
                        line=INK, width=max(1.6, r * 0.12))
                + circle(px, py, r * 0.58, self.iris, line=False)
                + circle(px - r * 0.2, py - r * 0.24, r * 0.2, "#ffffff",
                         line=False)
                + circle(px + r * 0.22, py + r * 0.2, r * 0.09, "#ffffff",
                         line=False))

    def sleeping(self):
        r = self.r
        x0, x1 = self.cx - r * 0.8, self.cx + r * 0.8
        y = self.cy + r * 0.05
        lid = f"M{x0:.2f},{y:.2f} Q{self.cx:.2f},{y + r * 0.75:.2f} {x1:.2f},{y:.2f}"
        w = max(2.0, r * 0.2)
        lashes = "".join(
            stroke(f"M{self.cx + dx * r:.2f},{y + r * 0.33 + abs(dx) * -0.05 * r:.2f} "
                   f"l{dx * r * 0.35:.2f},{r * 0.32:.2f}", INK, w * 0.6)
            for dx in (-0.45, 0.0, 0.45))
        return stroke(lid, INK, w) + lashes


def boxes_box(boxes, margin):
    """Integer-sized box (x, y, w, h) around (x0, y0, x1, y1) boxes, centred on them."""
    x0 = min(b[0] for b in boxes) - margin
    y0 = min(b[1] for b in boxes) - margin
    x1 = max(b[2] for b in boxes) + margin
    y1 = max(b[3] for b in boxes) + margin
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    w, h = round(x1 - x0), round(y1 - y0)
    return cx - w / 2, cy - h / 2, w, h
