"""Our own flat-style pictures for what the emoji set lacks or draws in the
wrong shape. Each is an SVG body in a 32 x 32 box, like an emoji, so that the
same placement code serves both."""
from geometry import _fmt, heart_path, regular_polygon, star_points


def xylophone():
    colours = ["#f8312f", "#ff822d", "#fcd53f", "#00d26a", "#1c9bf6", "#8d65c5"]
    parts = ['<path d="M16 3.5 L29.5 28 L27 28.5 L16 8 L5 28.5 L2.5 28 Z" fill="#a56953"/>']
    for i, colour in enumerate(colours):
        y = 7 + i * 3.7
        half = 2.6 + i * 2.15
        parts.append(f'<rect x="{16 - half:.2f}" y="{y:.2f}" width="{2 * half:.2f}" height="2.9" rx="1" fill="{colour}"/>')
        for x in (16 - half + 1.2, 16 + half - 1.2):
            parts.append(f'<circle cx="{x:.2f}" cy="{y + 1.45:.2f}" r="0.55" fill="#fff3d6"/>')
    return "".join(parts)


def wagon(body="#f8312f", shade="#ca0b4a"):
    return (
        '<path d="M3 9.5 L9.5 15" stroke="#6d4534" stroke-width="1.6" stroke-linecap="round"/>'
        '<rect x="1" y="7.5" width="5" height="3" rx="1.5" fill="#6d4534"/>'
        f'<path d="M7 13 H30 L28.5 22.5 H8.5 Z" fill="{body}"/>'
        f'<path d="M8.2 20 H29 L28.5 22.5 H8.5 Z" fill="{shade}"/>'
        '<rect x="7" y="12" width="23" height="2.2" rx="1.1" fill="#ff6d5a"/>'
        '<circle cx="12.5" cy="24.5" r="4.2" fill="#321b41"/><circle cx="12.5" cy="24.5" r="1.8" fill="#d3d3d3"/>'
        '<circle cx="24.5" cy="24.5" r="4.2" fill="#321b41"/><circle cx="24.5" cy="24.5" r="1.8" fill="#d3d3d3"/>')


def heart_pillow():
    return (
        f'<path d="{heart_path(16, 16.5, 31)}" fill="#e03a8a"/>'
        f'<path d="{heart_path(16, 16.3, 27)}" fill="#ff6dc6"/>'
        f'<path d="{heart_path(16, 16.1, 21.5)}" fill="none" stroke="#ffc2e6" stroke-width="0.8" stroke-dasharray="1.4 1.1"/>'
        '<circle cx="16" cy="14.8" r="2" fill="#e03a8a"/><circle cx="15.4" cy="14.3" r="0.6" fill="#ffc2e6"/>')


def pentagon_maze():
    outer = regular_polygon(16, 16.9, 15.3, 5)
    inner = regular_polygon(16, 16.9, 13, 5)
    walls = ("M16 6.5 V11 M9 13.5 H14 M18 13.5 H23.5 V17 M11.5 17 V21.5 H16 "
             "M20 19 V24.5 M14.5 24.5 H20 M8 19.5 H11.5 M16 17 H20")
    return (
        f'<polygon points="{_fmt(outer)}" fill="#4a9b2d" stroke-linejoin="round"/>'
        f'<polygon points="{_fmt(inner)}" fill="#fff1c8"/>'
        f'<polygon points="{_fmt(inner)}" fill="none" stroke="#86d72f" stroke-width="2"/>'
        f'<path d="{walls}" stroke="#86d72f" stroke-width="2" stroke-linecap="round" fill="none"/>'
        '<circle cx="13.5" cy="20" r="1.3" fill="#f8312f"/>')


def pumpkin():
    return (
        '<path d="M16 8.5 C15.5 5.5 16.5 3 18.5 2 L19.8 3.2 C18 4.5 17.6 6.3 18 8.5 Z" fill="#6d4534"/>'
        '<path d="M18.5 5.5 C21 3 25 3.5 26.5 5 C24 7 21 7 18.5 5.5 Z" fill="#44911b"/>'
        '<ellipse cx="9.5" cy="18.5" rx="7.5" ry="10" fill="#ea6b1a"/>'
        '<ellipse cx="22.5" cy="18.5" rx="7.5" ry="10" fill="#ea6b1a"/>'
        '<ellipse cx="16" cy="18.5" rx="7.5" ry="10.8" fill="#ff8c2e"/>'
        '<path d="M16 9 C13.5 13 13.5 24 16 29" stroke="#ea6b1a" stroke-width="1.2" fill="none"/>'
        '<path d="M16 9 C18.5 13 18.5 24 16 29" stroke="#ea6b1a" stroke-width="1.2" fill="none"/>'
        '<ellipse cx="12.5" cy="14" rx="1.2" ry="3" fill="#ffb26b"/>')


def sock():
    return (
        '<path d="M11 2 H22 V18.5 C22 21 21 22.5 19.5 24 L15.5 28 C13 30.5 9 30.5 6.5 28.5 C4 26.5 4 23 6 21 L11 16 Z" fill="#1c9bf6"/>'
        '<rect x="11" y="2" width="11" height="5" rx="1" fill="#f8312f"/>'
        '<rect x="11" y="3.4" width="11" height="1.1" fill="#ffffff" opacity="0.8"/>'
        '<path d="M15.5 28 C13 30.5 9 30.5 6.5 28.5 C4.3 26.7 4.1 23.6 5.6 21.5 C7 23.5 10 25.5 15.5 28 Z" fill="#f8312f"/>'
        '<path d="M22 16 V18.5 C22 21 21 22.5 19.5 24 L18.4 25.1 C17.5 21.8 18.5 18 22 16 Z" fill="#f8312f"/>'
        '<rect x="11" y="9" width="11" height="1.4" fill="#83cbff"/><rect x="11" y="12" width="11" height="1.4" fill="#83cbff"/>')


def pie_slice():
    return (
        '<path d="M16 30 L3 5 Q16 1 29 5 Z" fill="#f5c16b" stroke-linejoin="round"/>'
        '<path d="M16 27 L5.5 7.5 Q16 5 26.5 7.5 Z" fill="#e0353b"/>'
        '<path d="M8.5 11.5 L23.5 11.5 M11 16.5 L21 16.5 M13.5 21.5 L18.5 21.5 M12 8 L17.5 25 M20 8 L14.5 25" '
        'stroke="#f5c16b" stroke-width="1.6" stroke-linecap="round"/>'
        '<path d="M3 5 Q16 1 29 5 Q28.5 7.5 27 8 Q16 4.6 5 8 Q3.5 7.5 3 5 Z" fill="#d99a42"/>')


def octagon_pizza():
    crust = regular_polygon(16, 16, 15.5, 8, rotation=-90 + 22.5)
    cheese = regular_polygon(16, 16, 12.6, 8, rotation=-90 + 22.5)
    parts = [f'<polygon points="{_fmt(crust)}" fill="#e8a64a"/>',
             f'<polygon points="{_fmt(cheese)}" fill="#e0453b"/>',
             f'<polygon points="{_fmt(regular_polygon(16, 16, 11.2, 8, -67.5))}" fill="#fcd53f"/>']
    for x, y in [(11, 10.5), (20.5, 10), (16, 16), (10, 19.5), (21.5, 20), (15.5, 23.5)]:
        parts.append(f'<circle cx="{x}" cy="{y}" r="2.4" fill="#d0202e"/>'
                     f'<circle cx="{x - 0.7}" cy="{y - 0.7}" r="0.7" fill="#ff6b6b"/>')
    for x, y in [(14, 12.5), (18.5, 14), (13, 17.5), (19, 21.5)]:
        parts.append(f'<rect x="{x}" y="{y}" width="1.8" height="0.9" rx="0.4" fill="#44911b"/>')
    return "".join(parts)


def square_waffle():
    parts = ['<rect x="2" y="2" width="28" height="28" rx="2.5" fill="#d99a42"/>',
             '<rect x="3.5" y="3.5" width="25" height="25" rx="1.8" fill="#f5c16b"/>']
    for row in range(4):
        for col in range(4):
            parts.append(f'<rect x="{5 + col * 5.9:.2f}" y="{5 + row * 5.9:.2f}" width="4.1" height="4.1" rx="0.7" fill="#d99a42"/>')
    parts.append('<rect x="12.5" y="12.5" width="7" height="6" rx="1.2" fill="#fff3a6"/>'
                 '<rect x="12.5" y="17" width="7" height="1.5" rx="0.7" fill="#f0d96b"/>')
    return "".join(parts)


def star_cookie():
    outer = star_points(16, 17, 15.8, 7.6)
    inner = star_points(16, 17, 13.2, 6.3)
    parts = [f'<polygon points="{_fmt(outer)}" fill="#c27b35" stroke="#c27b35" stroke-width="1.5" stroke-linejoin="round"/>',
             f'<polygon points="{_fmt(inner)}" fill="#eab36a" stroke="#eab36a" stroke-width="1" stroke-linejoin="round"/>']
    for x, y in [(16, 10), (11.5, 16.5), (20, 16), (16, 21), (12, 23), (21, 23.5)]:
        parts.append(f'<circle cx="{x}" cy="{y}" r="1.35" fill="#5a3520"/>')
    return "".join(parts)


def heart_lollipop():
    return (
        '<rect x="15" y="18" width="2.2" height="13" rx="1.1" fill="#f4f4f4"/>'
        '<rect x="15" y="18" width="0.9" height="13" rx="0.45" fill="#d3d3d3"/>'
        f'<path d="{heart_path(16, 11, 24)}" fill="#f8312f"/>'
        f'<path d="{heart_path(16, 10.8, 18)}" fill="#ff6d78"/>'
        '<path d="M10 8.5 C11 6 14 5.5 15.5 8" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round" fill="none"/>'
        '<path d="M17 14.5 C19 13 21 12 22.5 9" stroke="#ffb3ba" stroke-width="1.2" stroke-linecap="round" fill="none"/>')


def rhombus_gem():
    top, right, bottom, left, mid = (16, 1), (27, 16), (16, 31), (5, 16), (16, 16)
    return (
        f'<polygon points="{_fmt([top, right, mid])}" fill="#4fd0ff"/>'
        f'<polygon points="{_fmt([top, mid, left])}" fill="#a8ecff"/>'
        f'<polygon points="{_fmt([left, mid, bottom])}" fill="#26a9e8"/>'
        f'<polygon points="{_fmt([mid, right, bottom])}" fill="#1183c9"/>'
        f'<polygon points="{_fmt([(16, 8), (20.5, 16), (16, 24), (11.5, 16)])}" fill="#7fe0ff" opacity="0.8"/>'
        '<path d="M10.5 11 L13 7" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round"/>')


def rhombus_tortilla():
    outer = [(16, 1.5), (29, 16), (16, 30.5), (3, 16)]
    inner = [(16, 4.5), (26.2, 16), (16, 27.5), (5.8, 16)]
    parts = [f'<polygon points="{_fmt(outer)}" fill="#d9a24e" stroke="#d9a24e" stroke-width="1.5" stroke-linejoin="round"/>',
             f'<polygon points="{_fmt(inner)}" fill="#f3d08c" stroke="#f3d08c" stroke-width="1" stroke-linejoin="round"/>']
    for x, y, r in [(16, 9, 1.4), (11, 15, 1.1), (20, 13.5, 1.6), (15, 19.5, 1.2), (20.5, 19.5, 1), (16, 24.5, 1.1), (12.5, 20, 0.7)]:
        parts.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#b97a32"/>')
    return "".join(parts)


def octagon_puzzle(clip_id="octpuzzle"):
    octagon = _fmt(regular_polygon(16, 16, 15.5, 8, rotation=-90 + 22.5))
    red, blue, green, yellow = "#f8312f", "#1c9bf6", "#00d26a", "#fcd53f"
    # Each knob pokes from its own piece into the next; a patch of its own
    # colour hides the seam across the knob's base.
    knobs = [(16, 9, red, "left"), (23, 16, blue, "up"),
             (16, 23, green, "right"), (9, 16, yellow, "down")]
    parts = []
    for x, y, colour, side in knobs:
        parts.append(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{colour}" stroke="#ffffff" stroke-width="0.9"/>')
        patch = {"left": (x - 3.2, y - 3.2, 3.2, 6.4), "right": (x, y - 3.2, 3.2, 6.4),
                 "up": (x - 3.2, y - 3.2, 6.4, 3.2), "down": (x - 3.2, y, 6.4, 3.2)}[side]
        parts.append(f'<rect x="{patch[0]}" y="{patch[1]}" width="{patch[2]}" height="{patch[3]}" fill="{colour}"/>')
    return (
        f'<defs><clipPath id="{clip_id}"><polygon points="{octagon}"/></clipPath></defs>'
        f'<g clip-path="url(#{clip_id})">'
        f'<rect x="0" y="0" width="16" height="16" fill="{red}"/>'
        f'<rect x="16" y="0" width="16" height="16" fill="{blue}"/>'
        f'<rect x="16" y="16" width="16" height="16" fill="{green}"/>'
        f'<rect x="0" y="16" width="16" height="16" fill="{yellow}"/>'
        '<path d="M16 0 V32 M0 16 H32" stroke="#ffffff" stroke-width="0.9"/>'
        + "".join(parts) +
        '</g>'
        f'<polygon points="{_fmt(regular_polygon(16, 16, 15.9, 8, rotation=-67.5))}" fill="none" stroke="#5a5a8a" stroke-width="0.8"/>')


def pentagon_toast():
    crust = regular_polygon(16, 17.2, 15.5, 5)
    bread = regular_polygon(16, 17.4, 12.6, 5)
    return (
        f'<polygon points="{_fmt(crust)}" fill="#b86b28" stroke="#b86b28" stroke-width="1.5" stroke-linejoin="round"/>'
        f'<polygon points="{_fmt(bread)}" fill="#f0c173" stroke="#f0c173" stroke-width="1" stroke-linejoin="round"/>'
        '<rect x="12" y="14" width="8" height="6.5" rx="1.3" fill="#fff3a6"/>'
        '<rect x="12" y="18.6" width="8" height="1.9" rx="0.9" fill="#f0d96b"/>')


def circle_train():
    return (
        '<rect x="12.5" y="0.8" width="7" height="6" rx="1" fill="#321b41"/>'
        '<rect x="11.5" y="0.5" width="9" height="2" rx="1" fill="#533566"/>'
        '<circle cx="16" cy="16" r="13" fill="#d0202e"/>'
        '<circle cx="16" cy="16" r="10.5" fill="#f8312f"/>'
        '<circle cx="16" cy="16" r="6.5" fill="#ff6d5a"/>'
        '<circle cx="16" cy="9.2" r="2.6" fill="#fcd53f"/><circle cx="16" cy="9.2" r="1.3" fill="#fff3a6"/>'
        '<circle cx="12.2" cy="16.5" r="1.4" fill="#321b41"/><circle cx="19.8" cy="16.5" r="1.4" fill="#321b41"/>'
        '<path d="M12.5 20 Q16 23 19.5 20" stroke="#321b41" stroke-width="1.3" fill="none" stroke-linecap="round"/>'
        '<path d="M4 27 H28 L30 31 H2 Z" fill="#533566"/>'
        '<circle cx="9" cy="29.5" r="2" fill="#9b9b9b"/><circle cx="23" cy="29.5" r="2" fill="#9b9b9b"/>')


def star_badge():
    outer = star_points(16, 16.8, 15.2, 7.2)
    tips = "".join(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="2" fill="#f9c23c"/>' for x, y in outer[0::2])
    return (
        f'<polygon points="{_fmt(outer)}" fill="#e8a010" stroke="#e8a010" stroke-width="1" stroke-linejoin="round"/>'
        f'{tips}'
        f'<polygon points="{_fmt(star_points(16, 16.8, 12, 5.6))}" fill="#f9c23c"/>'
        '<circle cx="16" cy="16.8" r="5.3" fill="#e8a010"/>'
        f'<polygon points="{_fmt(star_points(16, 17, 4.2, 1.9))}" fill="#fff3a6"/>')


DRAWINGS = {
    "xylophone": xylophone,
    "wagon": wagon,
    "heartPillow": heart_pillow,
    "pentagonMaze": pentagon_maze,
    "pumpkin": pumpkin,
    "sock": sock,
    "pieSlice": pie_slice,
    "octagonPizza": octagon_pizza,
    "squareWaffle": square_waffle,
    "starCookie": star_cookie,
    "heartLollipop": heart_lollipop,
    "rhombusGem": rhombus_gem,
    "rhombusTortilla": rhombus_tortilla,
    "octagonPuzzle": octagon_puzzle,
    "pentagonToast": pentagon_toast,
    "circleTrain": circle_train,
    "starBadge": star_badge,
}


def drawing(name):
    return DRAWINGS[name]()
