"""The card frame shared by every card face, and the six card backs."""
from geometry import heart_path, star_points, _fmt

FACE_FILL = "#fffdf7"
FACE_EDGE = "#f2a93b"


def face(width, height, content):
    """A white card with a warm edge; content is drawn on top."""
    return (f'<rect x="1.3" y="1.3" width="{width - 2.6}" height="{height - 2.6}" '
            f'rx="9" fill="{FACE_FILL}" stroke="{FACE_EDGE}" stroke-width="2.6"/>'
            f'<rect x="4.6" y="4.6" width="{width - 9.2}" height="{height - 9.2}" '
            'rx="6.5" fill="none" stroke="#fde7bd" stroke-width="1.2"/>'
            + content)


def content_box(width, height):
    """x, y, w, h of the area inside the frame."""
    return 6, 6, width - 12, height - 12


def _pattern(kind, colour, light, w, h):
    tiles = []
    if kind == "dots":
        for row in range(9):
            for col in range(7):
                x = col * 11 + (5.5 if row % 2 else 0)
                tiles.append(f'<circle cx="{x:.1f}" cy="{row * 10.5:.1f}" r="2.6" fill="{light}"/>')
    elif kind == "stripes":
        for i in range(-8, 12):
            x = i * 9
            tiles.append(f'<path d="M{x} 0 L{x + h} {h}" stroke="{light}" stroke-width="3.5"/>')
    elif kind == "gingham":
        for i in range(0, 12):
            tiles.append(f'<rect x="{i * 8}" y="0" width="4" height="{h}" fill="{light}" opacity="0.55"/>')
            tiles.append(f'<rect x="0" y="{i * 8}" width="{w}" height="4" fill="{light}" opacity="0.55"/>')
    elif kind == "hearts":
        for row in range(7):
            for col in range(6):
                x = col * 13 + (6.5 if row % 2 else 0)
                tiles.append(f'<path d="{heart_path(x, row * 13, 7)}" fill="{light}"/>')
    elif kind == "stars":
        for row in range(7):
            for col in range(6):
                x = col * 13 + (6.5 if row % 2 else 0)
                tiles.append(f'<polygon points="{_fmt(star_points(x, row * 13, 4.2, 1.9))}" fill="{light}"/>')
    elif kind == "waves":
        for row in range(10):
            y = row * 9
            d = f"M-4 {y} " + " ".join(f"Q{x + 4} {y - 4} {x + 8} {y} T{x + 16} {y}" for x in range(-4, 80, 16))
            tiles.append(f'<path d="{d}" stroke="{light}" stroke-width="2.6" fill="none"/>')
    return "".join(tiles)


BACKS = [
    ("dots", "#e8412f", "#ff7a6b", "star"),
    ("stripes", "#1c7cf6", "#4fa3ff", "star"),
    ("gingham", "#2fa548", "#8be09a", "heart"),
    ("hearts", "#f0559b", "#ff9ccb", "heart"),
    ("stars", "#7b4fd0", "#a989ee", "star"),
    ("waves", "#ff8a1c", "#ffb566", "heart"),
]


def back(index, width, height, clip_id):
    """Card back design index (1-6)."""
    kind, colour, light, emblem = BACKS[index - 1]
    inner = (5, 5, width - 10, height - 10)
    cx, cy = width / 2, height / 2
    if emblem == "star":
        mark = f'<polygon points="{_fmt(star_points(cx, cy + 1, 11, 5))}" fill="{colour}" stroke="{colour}" stroke-width="1.5" stroke-linejoin="round"/>'
    else:
        mark = f'<path d="{heart_path(cx, cy + 0.5, 21)}" fill="{colour}"/>'
    return (
        f'<defs><clipPath id="{clip_id}"><rect x="{inner[0]}" y="{inner[1]}" width="{inner[2]}" height="{inner[3]}" rx="5.5"/></clipPath></defs>'
        f'<rect x="1" y="1" width="{width - 2}" height="{height - 2}" rx="9" fill="#ffffff" stroke="{colour}" stroke-width="2"/>'
        f'<rect x="{inner[0]}" y="{inner[1]}" width="{inner[2]}" height="{inner[3]}" rx="5.5" fill="{colour}"/>'
        f'<g clip-path="url(#{clip_id})">{_pattern(kind, colour, light, width, height)}</g>'
        f'<circle cx="{cx}" cy="{cy}" r="17" fill="#ffffff"/>'
        f'<circle cx="{cx}" cy="{cy}" r="14.5" fill="none" stroke="{light}" stroke-width="1.5"/>'
        + mark)
