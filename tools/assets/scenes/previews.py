"""Contact sheets and assembled previews, for checking the art by eye.

Everything here goes to the temporary contact folder only."""
import base64
import json
import os

from common.contact import contact_sheet
from common.paths import CONTACT_DIR, IMAGES_DIR, RESOURCES_DIR
from common.raster import render_single, svg_document

AREA = "scenes"
# The carousel's own record: which picture, eyelids and z start each character has.
CAROUSEL = os.path.join(RESOURCES_DIR, "content", "carousel.json")


def carousel_rows(names):
    """{name: (picture, (eyelid name, width, height, x, y), (z x, z y))} of
    the named characters' rows, as the game lays them out, relative to the
    picture's centre."""
    with open(CAROUSEL) as f:
        rows = json.load(f)["rows"]
    return {row["name"]: (row["picture"][len("Images/"):-len(".png")],
                          tuple(row["eyelids"][k] for k in ("image", "width", "height", "x", "y")),
                          (row["z"]["x"], row["z"]["y"]))
            for row in rows if row["name"] in names}


def png(name):
    return os.path.join(IMAGES_DIR, name + ".png")


def uri(name, retina=False):
    path = os.path.join(IMAGES_DIR, name + ("@2x" if retina else "") + ".png")
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def image(name, cx, cy, w, h, extra=""):
    """An image centred at (cx, cy), drawn w x h, from the @2x file."""
    return (f'<image x="{cx - w / 2:.2f}" y="{cy - h / 2:.2f}" width="{w}" '
            f'height="{h}" preserveAspectRatio="none" '
            f'xlink:href="{uri(name, True)}" {extra}/>')


def write_sheets(families, sizes):
    for family, all_names in families.items():
        big = [n for n in all_names if sizes[n][0] >= 200]
        small = [n for n in all_names if sizes[n][0] < 200]
        for suffix, names in (("", big), ("-small", small)):
            if names:
                sheet(f"{family}{suffix}", names, sizes)


def sheet(family, names, sizes):
    items = [(n.split("/")[-1], png(n), *sizes[n]) for n in names]
    cw = max(sizes[n][0] for n in names)
    ch = max(sizes[n][1] for n in names)
    scale = min(1.0, 420 / cw) if cw > 200 else (2.0 if cw < 60 else 1.0)
    contact_sheet(AREA, family, items, cw, ch, scale=scale)


def select_composite(placements, use_layout):
    """Every character asleep: picture, eyelids and the three z's, with the
    eyelids where the game's record puts them or where the drawing has them."""
    cell_w, cell_h, cols = 320, 270, 4
    parts = []
    rows = carousel_rows(placements)
    for i, (name, (picture, lids, (zx, zy))) in enumerate(rows.items()):
        lid, w, h, x, y = lids if use_layout else placements[name]
        ox = (i % cols) * cell_w + cell_w / 2
        oy = (i // cols) * cell_h + cell_h / 2
        for k, (scale, alpha) in enumerate([(0.4, 1), (0.7, 0.6), (1.0, 0.2)]):
            parts.append(image("UI/z", ox + zx, oy + zy - 30 * k, 28 * scale,
                               25 * scale, f'opacity="{alpha}"'))
        parts.append(image(picture, ox, oy, 308, 254))
        parts.append(image(f"UI/{lid}", ox + x, oy + y, w, h))
    width, height = cols * cell_w, (len(rows) + cols - 1) // cols * cell_h
    body = f'<rect width="{width}" height="{height}" fill="#9cc3e6"/>' + "".join(parts)
    suffix = "layout" if use_layout else "drawn"
    out = os.path.join(CONTACT_DIR, AREA, f"asleep-{suffix}.png")
    render_single(svg_document(body, width, height), out, width, height)


# The presenter's parts in drawing order: file, size, centre from the legs'
# centre, rotation, mirrored. The legs stand at (0, 526.08) in the figure.
PRESENTER = [
    ("UI/legs", 193, 309, 0, 0, 0, False),
    ("UI/leftArm", 62, 176, -62, -160.5, 0, False),
    ("UI/rightArm", 237, 303, 38, -230, 0, False),
    ("UI/torso", 116, 137, -2, -183, 0, False),
    ("UI/head", 256, 268, -19, -317, 4, False),
    ("UI/hat", 256, 268, -19, -317, 4, False),
]
RESTING_ARM = ("UI/leftArm", 62, 176, 60, -165.5, 0, True)
EYELIDS = ("UI/eyelids", 157, 49, -7, -317, 4, False)


def figure(parts, ox, oy):
    out = ""
    for name, w, h, x, y, angle, mirror in parts:
        cx, cy = ox + x, oy + y
        t = f"rotate({angle} {cx} {cy})"
        if mirror:
            t += f" translate({2 * cx} 0) scale(-1 1)"
        out += f'<g transform="{t}">{image(name, cx, cy, w, h)}</g>'
    return out


def presenter_composite():
    """The figure as the title screen and the level introduction show it:
    waving, resting with eyes shut, and at its rest height on the canvas."""
    waving = PRESENTER
    resting = [p for p in PRESENTER if p[0] != "UI/rightArm"]
    resting.insert(2, RESTING_ARM)
    resting.insert(6, EYELIDS)
    no_hat = [p for p in PRESENTER if p[0] != "UI/hat"]
    dropped = [p if p[0] != "UI/rightArm" else p[:5] + (89, False) for p in PRESENTER]
    width, height = 1300, 700
    body = f'<rect width="{width}" height="{height}" fill="#9cc3e6"/>'
    for i, parts in enumerate([waving, resting, no_hat, dropped]):
        body += figure(parts, 170 + i * 320, 500)
    out = os.path.join(CONTACT_DIR, AREA, "presenter-assembled.png")
    render_single(svg_document(body, width, height), out, width, height)


def title_composite():
    """The title screen at rest on a 4:3 screen: background, presenter
    without hat at its rest height, logo with play button, arrow, buttons."""
    width, height = 512, 384
    body = image("UI/bgWide", 256, 192, 800, 384)
    body += image("UI/bgSun", 135, 100, 115, 115)
    body += image("UI/bgCloud", 90, 80, 108, 56) + image("UI/bgCloud", 400, 60, 108, 56)
    no_hat = [p for p in PRESENTER if p[0] != "UI/hat" and p[0] != "UI/rightArm"]
    no_hat.insert(2, RESTING_ARM)
    body += figure(no_hat, 256, 526.08 - 43)
    body += image("UI/playButtonColorLogo", 250, 384 / 1.45, 700, 300)
    body += image("UI/playArrow", 512 - 60, 192, 18, 27)
    body += image("UI/forParentsButton", 512 - 65, 24, 115, 75)
    body += image("Promo/firstGradeMath", 38, 29, 73, 132)
    out = os.path.join(CONTACT_DIR, AREA, "title-screen.png")
    render_single(svg_document(body, width * 2, height * 2,
                               f"0 0 {width} {height}"), out, width * 2, height * 2)


def tinted(rgb, body, key):
    r, g, b = (c / 255 for c in rgb)
    return (f'<filter id="{key}"><feColorMatrix type="matrix" values="{r} 0 0 0 0 '
            f'0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter>'
            f'<g filter="url(#{key})">{body}</g>')


def on_picture(x, y):
    """A point of the middle 700 units of the level picture, where its paths
    lie, as the level run places it (the picture is centred on x 256 with
    its bottom edge at y 388)."""
    return x - 94, y + 152


def level_composite(picture, world, icon, lit):
    width, height = 512, 384
    body = image(world, 256, 192, 800, 384)
    body += image("UI/bgSun", 135, 100, 115, 115)
    body += image("UI/bgCloud", 420, 70, 108, 56)
    body += image(picture, 256, 270, 800, 236)
    stops = [(150, 188), (260, 194), (370, 184), (480, 190), (590, 181)]
    for i, (x, y) in enumerate(stops[:4], start=1):
        mark = image(f"UI/{i}", *on_picture(x, y - 2), 20, 15)
        body += tinted((254, 237, 44), mark, f"lit{i}") if i <= lit else mark
    body += image("UI/worldStar", *on_picture(590, 181 - 30), 15, 14)
    body += image(icon, *on_picture(*stops[lit]), 49, 50)
    body += image("UI/messageBG", 256, 92, 800, 110)
    for i, x in enumerate((176, 256, 336)):
        body += image("UI/blankCard", x, 92, 65, 79)
    body += image("UI/cardX", 336, 92, 59, 50)
    body += image("UI/cursorHand", 256 + 0.37 * 65, 92 + 0.5 * 79, 59, 59)
    body += tinted((64, 64, 64), image("UI/backButton", 27, 5 + 27, 64, 64), "back")
    body += image("UI/peekButton", 512 - 43, 36, 53, 59, 'transform="rotate(-15 469 36)"')
    return body


def celebration_composite():
    body = level_composite("UI/worldBG6", "UI/bgWide2", "UI/worldIcon11", 4)
    colours = [(230, 60, 60), (60, 140, 230), (250, 200, 40), (80, 190, 90),
               (170, 90, 210), (250, 130, 40)]
    for i, (x, y, d) in enumerate([(90, 300, 2), (170, 250, 1.7), (330, 280, 1.8),
                                   (420, 230, 2), (250, 330, 1.7), (470, 330, 1.8)]):
        b = image("balloon", x, y, 121 / d, 172 / d)
        body += tinted(colours[i], b, f"b{i}")
        body += image("reflection", x + 21 / d, y + 27 / d, 62 / d, 204 / d)
    body += image("UI/messageBG", 256, 192 + 100, 800, 72)
    body += image("UI/goodJob", 256, 192 + 100, 354, 95)
    body += image("UI/victoryStar", 256 - 8, 192 - 32, 336 * 0.5, 321 * 0.5)
    for i in range(12):
        body += image("confettiParticle", 120 + i * 25, 60 + (i * 37) % 90, 21, 21,
                      f'transform="rotate({i * 47} {120 + i * 25} {60 + (i * 37) % 90})"')
        body += tinted((252, 234, 27), image("starParticle", 140 + i * 22, 230 - (i * 53) % 80,
                                             32, 32), f"s{i}")
    return body


def write_screen(name, body):
    out = os.path.join(CONTACT_DIR, AREA, f"{name}.png")
    render_single(svg_document(body, 1024, 768, "0 0 512 384"), out, 1024, 768)


def write_all(families, sizes, placements):
    write_sheets(families, sizes)
    select_composite(placements, True)
    select_composite(placements, False)
    presenter_composite()
    title_composite()
    for picture, world, icon in (("UI/worldBG1", "UI/bgWide", "UI/worldIcon23"),
                                 ("UI/worldBG5", "UI/bgWide", "UI/worldIcon1"),
                                 ("UI/worldBG7", "UI/bgWide3", "UI/worldIcon14")):
        write_screen("level-" + picture[3:], level_composite(picture, world, icon, 1))
    write_screen("celebration", celebration_composite())
