"""Colour check: every colour item (an item card named for its colour, such
as "yellowBus") mostly shows the colour of that colour's splat card, within
a CIE ΔE2000 of 20, and shows a thing no other item card shows, so that two
cards of different colours never look alike. Prints every figure."""
from common.colour import delta_e2000, dominant_colour, hex_rgb, lab
from common.emoji import EMOJI_SIZE
from common.measure import render_image
from common.raster import svg_document
from things import thing_body

MAX_DELTA_E = 20
PIXELS = 128


def colour_items(design):
    """[(item name, colour name, thing)] of the item cards named for a colour."""
    return [(name, colour, thing) for name, thing in design["itemCards"].items()
            for colour in design["colors"] if name.startswith(colour)
            and name[len(colour):][:1].isupper()]


def shown_colour(thing):
    body = svg_document(thing_body(thing), EMOJI_SIZE, EMOJI_SIZE)
    return dominant_colour(render_image(body, PIXELS, PIXELS))


def check(design):
    items = colour_items(design)
    failures = []
    for name, colour, thing in items:
        shown = shown_colour(thing)
        difference = delta_e2000(lab(shown), lab(hex_rgb(design["colors"][colour])))
        mark = "" if difference <= MAX_DELTA_E else "  too far"
        print(f"  {name:16} shows #{bytes(shown).hex()}, {colour} is"
              f" {design['colors'][colour]}: ΔE2000 {difference:5.1f}{mark}")
        if mark:
            failures.append(f"{name} ΔE2000 {difference:.1f}")
        sharing = sorted(other for other, t in design["itemCards"].items()
                         if t == thing and other != name)
        if sharing:
            failures.append(f"{name} shows the same {thing} as {', '.join(sharing)}")
    worst = max(delta_e2000(lab(shown_colour(t)), lab(hex_rgb(design["colors"][c])))
                for _, c, t in items)
    print(f"colour check: {len(items)} colour items, largest ΔE2000 {worst:.1f}"
          f" (limit {MAX_DELTA_E})")
    if failures:
        raise SystemExit("colour check failed: " + "; ".join(failures))
